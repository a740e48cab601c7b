/*
 * Sends each line to up to three outputs in turn: standard error unless quiet, the file if open,
 * the sink if set. All of them hang on one process-wide state that the setters change. LogCapture
 * puts itself in front of the current sink, passes lines on to it and restores it at the end.
 */
#include "core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace korvel {

namespace {
struct LogState {
    std::ofstream file;
    Log::Sink sink;
    bool quiet = false;
};

LogState& State()
{
    // Built on first use, so other static initialisers can log too.
    static LogState state;
    return state;
}

void Write(Log::Level level, std::string_view text)
{
    auto& state = State();
    if (!state.quiet)
        std::cerr << text << '\n';
    if (state.file.is_open())
        state.file << text << '\n' << std::flush;
    if (state.sink)
        state.sink(level, text);
}
}

void Log::Line(std::string_view text)
{
    Write(Level::Ordinary, text);
}
void Log::Error(std::string_view text)
{
    Write(Level::Error, text);
}

void Log::SetFile(const std::string& path)
{
    auto& state = State();
    // Opening a stream that is still open fails, hence the close first.
    state.file.close();
    if (!path.empty())
        state.file.open(path, std::ios::app);
}

Log::Sink Log::SetSink(Sink sink)
{
    auto previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet)
{
    State().quiet = quiet;
}

LogCapture::LogCapture()
{
    // The sink holds `this`, so nested captures must end in reverse order, or a finished one would
    // be put back.
    _previous = Log::SetSink([this](Log::Level level, std::string_view text) {
        _lines.emplace_back(text);
        if (_previous)
            _previous(level, text);
    });
}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}
