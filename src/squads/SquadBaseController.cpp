/*
 * Keeps the widgets of a squad's pitch in step with the SquadPitch that holds its data. A change
 * goes to the pitch first; UpdateSquadInfo then recalculates, has Refresh bring the widgets up to
 * date and fires SquadInfoUpdated, while removing all cards or resetting the formation stops at
 * Refresh. Layout sets positions and scales separately. Slot widgets share their index with the
 * pitch's slots, and line widgets with its lines.
 */
#include "squads/SquadBaseController.h"

#include "core/PitchPerspective.h"
#include "data/DatabaseManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "squads/LineObjectController.h"
#include "squads/SquadSlotController.h"
#include "squads/ChemistryPalette.h"
#include "ui/PlayerControllerContext.h"

#include <algorithm>

namespace korvel {

namespace {
// The formations' slot texts count 0 to 100 across the pitch and along it from the near goal.
constexpr float SLOT_UNITS = 100.0f;
constexpr float BENCH_GAP = 6.0f;
// The room the squads screen's pitch has on the shortest canvas: its cards at full size fit it
// without overlapping in any formation; a smaller pitch shrinks them alike.
constexpr Vec2 FULL_PITCH { 1080.0f, 1640.0f };

// Gives 0 for an empty catalogue; line widgets are then first added by SetFormation.
std::size_t MostLinks(const std::vector<Formation>& formations)
{
    std::size_t most = 0;
    for (const Formation& formation : formations)
        most = std::max(most, ParseLinks(formation.Lines).size());
    return most;
}

// Called from the initialiser list, so the image becomes a child before any line or slot; AddLines
// relies on that when it counts sibling positions.
Image& AddPitch(Node& base)
{
    auto& pitch = base.Add<Image>("pitch", SquadBaseController::PITCH);
    pitch.SetBlocksTouches(false);
    return pitch;
}
}

SquadBaseController::SquadBaseController(std::string name, PlayerControllerContext& cards,
                                         const std::vector<Formation>& formations, int benchSlots)
    : Node(std::move(name)),
      _cards(cards),
      _pitch([&database = cards.Database](const std::string& id) { return database.GetPlayerQuality(id); }, benchSlots),
      _pitchImage(AddPitch(*this))
{
    AddLines(MostLinks(formations));
    for (int i = 0; i < static_cast<int>(_pitch.Slots().size()); ++i) {
        // Indices from PITCH_SLOTS on are bench slots, and their names count from 0 again: the
        // first one is bench0.
        const bool bench = i >= SquadPitch::PITCH_SLOTS;
        const std::string slotName = bench ? "bench" + std::to_string(i - SquadPitch::PITCH_SLOTS) : "slot" + std::to_string(i);
        _squadSlotControllers.push_back(&Add<SquadSlotController>(slotName, cards, _pitch, i));
    }
}

SquadBaseController::~SquadBaseController() = default;

void SquadBaseController::SetupSlotClick()
{
    // Dropping the old subscriptions first keeps a second call from making one tap run
    // OnSlotClicked twice.
    _slotClicks.Clear();
    for (SquadSlotController* slot : _squadSlotControllers)
        _slotClicks += slot->SquadSlotButton().Clicked.Subscribe([this, slot] { OnSlotClicked(*slot); });
}

void SquadBaseController::SetPlayer(Player& choosenPlayer)
{
    _pitch.SetPlayer(choosenPlayer);
    UpdateSquadInfo();
}

void SquadBaseController::SetAllPlayers(const std::vector<Player*>& players)
{
    _pitch.SetAllPlayers(players);
    UpdateSquadInfo();
}

void SquadBaseController::RemoveAllPlayers()
{
    _pitch.RemoveAllPlayers();
    Refresh();
}

void SquadBaseController::ResetFormation()
{
    _pitch.ResetFormation();
    Refresh();
}

void SquadBaseController::SetFormation(const Formation& formation, const std::string& locked)
{
    _pitch.SetFormation(formation, locked);
    // Comes after the pitch has the new formation, whose line count it needs, and before
    // UpdateSquadInfo, so that Refresh finds a widget for each line.
    AddLines(_pitch.Lines().size());
    UpdateSquadInfo();
}

void SquadBaseController::AddLines(std::size_t count)
{
    // Under the slots, in the order of the formation's links.
    while (_lineObjectControllers.size() < count) {
        auto& line = Add<LineObjectController>("line" + std::to_string(_lineObjectControllers.size()));
        line.SetSiblingIndex(1 + _lineObjectControllers.size());
        _lineObjectControllers.push_back(&line);
    }
}

void SquadBaseController::SetCurrentSquadName(std::string name)
{
    _pitch.SetCurrentSquadName(std::move(name));
}

void SquadBaseController::UpdateSquadInfo()
{
    _pitch.UpdateSquadInfo();
    Refresh();
    // Fired last, so a listener that reads the pitch or the widgets finds them already updated.
    SquadInfoUpdated.Fire(static_cast<float>(_pitch.SquadChemistry()), static_cast<float>(_pitch.SquadRating()));
}

SquadSlotController* SquadBaseController::ClickedSquadSlot() const
{
    const int slot = _pitch.ClickedSlot();
    return slot == SquadPitch::NO_SLOT ? nullptr : _squadSlotControllers[static_cast<std::size_t>(slot)];
}

SquadSlotController* SquadBaseController::SelectedSquadSlot() const
{
    const int slot = _pitch.SelectedSlot();
    return slot == SquadPitch::NO_SLOT ? nullptr : _squadSlotControllers[static_cast<std::size_t>(slot)];
}

void SquadBaseController::Refresh()
{
    for (SquadSlotController* slot : _squadSlotControllers)
        slot->Refresh();
    const auto& lines = _pitch.Lines();
    // The scheme is read anew on each refresh, so a changed setting shows from the next one on.
    const ChemistryPalette::Scheme scheme = ChemistryPalette::Chosen(_cards.Settings);
    for (std::size_t k = 0; k < _lineObjectControllers.size(); ++k) {
        LineObjectController& line = *_lineObjectControllers[k];
        // Widgets beyond the current formation's lines are hidden and kept for a later formation
        // with more links.
        line.SetActive(k < lines.size());
        if (k < lines.size())
            line.UpdateLineColor(lines[k].LinkStrength, scheme);
    }
}

void SquadBaseController::Layout(const Rect& rect)
{
    const int benchSlots = static_cast<int>(_pitch.Slots().size()) - SquadPitch::PITCH_SLOTS;
    // The bench strip takes its fixed height off the room, and a room lower than the strip leaves
    // a pitch of height 0. With a bench, a height of 1830 leaves 1640 for the pitch, a share of
    // about 0.9.
    const float pitchHeight = benchSlots > 0 ? std::max(0.0f, rect.Height - BENCH_HEIGHT) : rect.Height;
    const float pitchShare = rect.Height > 0.0f ? pitchHeight / rect.Height : 1.0f;
    // The tighter direction decides, and cards never grow past full size: a pitch of 1080 by 1230
    // gives 1230 / 1640 = 0.75.
    const float cardScale = std::min({ 1.0f, rect.Width / FULL_PITCH.X, pitchHeight / FULL_PITCH.Y });
    _pitchImage.SetAnchors({ 0.0f, 0.0f }, { 1.0f, pitchShare });
    _pitchImage.SetPivot({ 0.5f, 0.5f });
    _pitchImage.SetPosition({});
    _pitchImage.SetSize({});

    std::vector<Vec2> anchors;
    for (int i = 0; i < static_cast<int>(_pitch.Slots().size()); ++i) {
        const PitchSlot& slot = _pitch.Slot(i);
        SquadSlotController& widget = *_squadSlotControllers[static_cast<std::size_t>(i)];
        Vec2 anchor;
        if (slot.Bench) {
            const int bench = i - SquadPitch::PITCH_SLOTS;
            // Each bench card stands in the middle of an equal share of the width: four slots give
            // 0.125, 0.375, 0.625 and 0.875. Down the screen it is centred in the strip.
            anchor = { (static_cast<float>(bench) + 0.5f) / static_cast<float>(benchSlots),
                       rect.Height > 0.0f ? (pitchHeight + BENCH_HEIGHT * 0.5f) / rect.Height : 1.0f };
            // The card shrinks to its share of the width less the gap, or to the strip's height
            // less the gap, whichever is tighter.
            const float room = rect.Width / static_cast<float>(benchSlots) - BENCH_GAP;
            widget.SetScale(std::min({ 1.0f, room / SquadSlotController::CARD_SIZE.X,
                                       (BENCH_HEIGHT - BENCH_GAP) / SquadSlotController::CARD_SIZE.Y }));
        } else {
            const PitchPoint point = PitchPerspective::Project(slot.Place.X / SLOT_UNITS, slot.Place.Y / SLOT_UNITS);
            // The projected point is relative to the pitch alone, while anchors count over the
            // whole room, so y is scaled by the pitch's share.
            anchor = { point.X, point.Y * pitchShare };
            widget.SetScale(cardScale);
        }
        widget.SetAnchor(anchor);
        widget.SetPosition({});
        // Added for every slot in index order, bench included, so that a line's Obj1 and Obj2 can
        // index the list directly.
        anchors.push_back(anchor);
    }
    const auto& lines = _pitch.Lines();
    const ChemistryPalette::Scheme scheme = ChemistryPalette::Chosen(_cards.Settings);
    for (std::size_t k = 0; k < lines.size() && k < _lineObjectControllers.size(); ++k) {
        const Vec2 from = anchors[static_cast<std::size_t>(lines[k].Obj1)];
        const Vec2 to = anchors[static_cast<std::size_t>(lines[k].Obj2)];
        // The start is passed twice: as an anchor that pins the line, and as a point in the room
        // that, with the end point, gives its length and angle.
        _lineObjectControllers[k]->SetLineObject(lines[k].Obj1, lines[k].Obj2, from, rect.At(from), rect.At(to));
    }
}

}
