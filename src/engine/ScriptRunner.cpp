/*
 * Runs automation commands against the app and writes the answers to a stream. Run takes a whole
 * script, parsed before its first command, while RunLines parses and runs each line as it arrives.
 * Both go through RunCommand, which refreshes the layout, lets Execute do the work and turns a
 * quit request into an outcome. Paths are looked up by Resolve, first among the host's named roots
 * and then down the node tree, and PathOf goes the other way for the answers. The first failure
 * ends the run.
 */
#include "engine/ScriptRunner.h"

#include "engine/App.h"
#include "engine/AutomationHost.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "core/Log.h"
#include "engine/ScriptParser.h"
#include "engine/TextInput.h"

#include <charconv>
#include <cstdio>

namespace korvel {

namespace {
void TreeLines(const Node& node, int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node.Name();
    out += ' ';
    out += node.Kind();
    out += node.VisibleInHierarchy() ? " visible" : " hidden";
    out += node.TakesTouches() ? " touches" : " no-touches";
    // From 0.995 upwards two decimals would show 1.00, so such nodes count as fully opaque and get
    // no entry.
    if (const float opacity = node.EffectiveOpacity(); opacity < 0.995f) {
        char text[24];
        std::snprintf(text, sizeof text, " opacity=%.2f", opacity);
        out += text;
    }
    if (const auto text = node.RawText())
        out += " \"" + *text + "\"";
    out += '\n';
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.ChildAt(i);
        // Inactive and destroyed children are left out together with all below them. Active
        // children that are merely not visible are still listed, as "hidden".
        if (child.ActiveSelf() && !child.Destroyed())
            TreeLines(child, depth + 1, out);
    }
}

// Splits the next character (UTF-8) off a text.
std::string_view NextCharacter(std::string_view& text)
{
    // The first byte is taken whatever it is, then the continuation bytes (binary 10xxxxxx) after
    // it: "é" is C3 A9 and gives two bytes. The text must not be empty; the loop in Execute checks
    // that.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    const auto character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}
}

ScriptRunner::ScriptRunner(App& app, AutomationHost& host, std::ostream& out) : _app(app), _host(host), _out(out) { }

int ScriptRunner::Run(std::istream& script)
{
    auto parsed = ScriptParser::Parse(script);
    if (parsed.Error)
        return Malformed(*parsed.Error);
    return Run(parsed.Commands);
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands)
{
    for (const ScriptCommand& command : commands) {
        switch (RunCommand(command)) {
        case Outcome::Next:
            break;
        case Outcome::Failed:
            return FAILED;
        case Outcome::Quit:
            return COMPLETED;
        }
    }
    // Running out of commands leaves the app running, unlike the end of input in RunLines.
    return COMPLETED;
}

int ScriptRunner::RunLines(std::istream& lines)
{
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        const auto line = ScriptParser::ParseLine(raw, ++number);
        // Lines before this one have already run, since each is parsed only when it arrives.
        if (line.Error)
            return Malformed(*line.Error);
        if (!line.Command)
            continue;
        const Outcome outcome = RunCommand(*line.Command);
        // The driver waits for this answer before it sends the next line.
        _out.flush();
        if (outcome == Outcome::Failed)
            return FAILED;
        if (outcome == Outcome::Quit)
            return COMPLETED;
    }
    // The driver closing its end is its way of saying quit.
    _app.Quit();
    return COMPLETED;
}

ScriptRunner::Outcome ScriptRunner::RunCommand(const ScriptCommand& command)
{
    // The previous command may have changed the tree, and paths and tap points need up-to-date
    // positions.
    _app.Root().UpdateLayout();
    const Outcome outcome = Execute(command);
    if (outcome == Outcome::Quit)
        _app.Quit();
    // If the app was asked to quit during the command, the remaining commands are skipped and the
    // run counts as completed. A failure stays a failure even then.
    if (outcome == Outcome::Next && _app.QuitRequested())
        return Outcome::Quit;
    return outcome;
}

int ScriptRunner::Malformed(const std::string& error)
{
    _out << "malformed script: " << error << std::endl;
    Log::Error("Malformed script: " + error);
    return MALFORMED;
}

ScriptRunner::Outcome ScriptRunner::Fail(const ScriptCommand& command, const std::string& why)
{
    const std::string line = "line " + std::to_string(command.Line) + ": " + why;
    _out << "failed " << line << std::endl;
    Log::Error("Script failed at " + line);
    return Outcome::Failed;
}

// Follows the path one part at a time and returns null as soon as a part is missing or destroyed.
// In "Shop/[12]/Buy" the first part is a root's name, "[12]" goes to ItemAt and "Buy" to
// FindChild. ItemAt of a recycling grid scrolls the item into view, so a lookup can move the
// screen. An empty path gives null.
Node* ScriptRunner::Resolve(std::string_view path)
{
    Node* node = nullptr;
    bool first = true;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (first) {
            first = false;
            // The host's roots win over a child of the root node with the same name. The first
            // part is a name even when it looks like "[0]".
            node = _host.ResolveRoot(part);
            if (!node)
                node = _app.Root().FindChild(part);
        } else if (part.size() > 2 && part.front() == '[') {
            int index = 0;
            std::from_chars(part.data() + 1, part.data() + part.size() - 1, index);
            node = node->ItemAt(index);
        } else {
            node = node->FindChild(part);
        }
        if (!node || node->Destroyed())
            return nullptr;
    }
    return node;
}

// Climbs to the nearest ancestor, or the node itself, that the host finds under its own name, so
// that Resolve can start from there. Pointers are compared because another node may bear the same
// name. If none is found, the path from the top of the tree is returned.
std::string ScriptRunner::PathOf(const Node& node) const
{
    for (const Node* above = &node; above; above = above->Parent())
        if (_host.ResolveRoot(above->Name()) == above) {
            const std::string below = node.PathFrom(above);
            return below.empty() ? above->Name() : above->Name() + "/" + below;
        }
    return node.PathFrom(nullptr);
}

std::string ScriptRunner::Tree(const Node& root)
{
    std::string out;
    TreeLines(root, 0, out);
    return out;
}

ScriptRunner::Outcome ScriptRunner::Execute(const ScriptCommand& command)
{
    using Kind = ScriptCommand::Kind;
    Input& input = _app.GetInput();
    switch (command.What) {
    case Kind::Tap: {
        Node* node = Resolve(command.Path);
        if (!node)
            return Fail(command, "tap " + command.Path + ": not found");
        const auto point = input.TapPoint(*node);
        // A blocked tap is reported but does not fail the script.
        if (!point) {
            _out << "tap " << command.Path << " -> blocked" << std::endl;
            return Outcome::Next;
        }
        // The receiver is looked up and its path written before the tap, because the tap may
        // change or remove nodes.
        const Node* receiver = input.PressReceiver(*point);
        _out << "tap " << command.Path << " -> " << (receiver ? PathOf(*receiver) : std::string("nothing")) << std::endl;
        input.TapAt(*point);
        return Outcome::Next;
    }
    case Kind::Type: {
        // The cast gives null both for a missing node and for one that is no text input, so one
        // check covers both.
        auto* field = dynamic_cast<TextInput*>(Resolve(command.Path));
        if (!field)
            return Fail(command, "type " + command.Path + ": no text input there");
        input.Focus(field);
        std::string_view text = command.Argument;
        // The field gets one character per call, each with all its UTF-8 bytes together.
        while (!text.empty())
            input.TypeText(NextCharacter(text));
        return Outcome::Next;
    }
    case Kind::KeyBack:
        input.PressKey(InputKey::Back);
        return Outcome::Next;
    case Kind::Wait:
        _app.Advance(command.Seconds);
        return Outcome::Next;
    case Kind::WaitFor: {
        const double until = _app.GetClock().Now() + command.Seconds;
        while (true) {
            _app.Root().UpdateLayout();
            // The node is checked before the time limit, so a limit of 0 still gets one look.
            // Being found is not enough: it also has to be active and visible along with its
            // ancestors.
            if (const Node* node = Resolve(command.Path); node && node->ActiveInHierarchy() && node->VisibleInHierarchy())
                return Outcome::Next;
            // The small margin keeps rounding in the clock from costing one more frame. A quit
            // while waiting is a failure, since the node was not shown.
            if (_app.GetClock().Now() >= until - 1e-9 || _app.QuitRequested())
                return Fail(command, "waitfor " + command.Path + ": not shown within " + std::to_string(command.Seconds) + " s");
            _app.StepFrame();
        }
    }
    case Kind::Text:
    case Kind::Expect: {
        const Node* node = Resolve(command.Path);
        if (!node)
            return Fail(command, command.Path + ": not found");
        const auto text = node->RawText();
        if (!text)
            return Fail(command, command.Path + ": has no text");
        if (command.What == Kind::Text) {
            _out << command.Path << " = \"" << *text << "\"" << std::endl;
            return Outcome::Next;
        }
        // The comparison is exact and uses the raw text, so tags in a marked-up text have to be
        // part of the expected one.
        if (*text != command.Argument)
            return Fail(command, "expect " + command.Path + ": \"" + *text + "\" is not \"" + command.Argument + "\"");
        return Outcome::Next;
    }
    case Kind::View:
        _out << "view " << _host.CurrentViewName() << std::endl;
        for (const auto& panel : _host.OpenPanelNames())
            _out << "panel " << panel << std::endl;
        return Outcome::Next;
    case Kind::Tree: {
        const Node* root = command.Path.empty() ? &_app.Root() : Resolve(command.Path);
        if (!root)
            return Fail(command, "tree " + command.Path + ": not found");
        _out << Tree(*root) << std::flush;
        return Outcome::Next;
    }
    case Kind::Shot:
        if (!_app.SaveShot(command.Argument))
            return Fail(command, "shot " + command.Argument + ": cannot write it");
        return Outcome::Next;
    case Kind::Quit:
        return Outcome::Quit;
    }
    return Outcome::Next;
}

}
