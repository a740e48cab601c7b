#pragma once
#include "core/Event.h"
#include "core/Subscription.h"
#include "engine/Node.h"
#include "squads/SquadPitch.h"

#include <string>
#include <vector>

namespace korvel {

class Image;
class LineObjectController;
class SquadSlotController;
struct PlayerControllerContext;

// The pitch every squad screen is built on (the squads screen, a challenge, the draft, the
// match squads): a drawn pitch, the link lines under the cards, the eleven slots `slot0` to
// `slot10` where the formation puts them (the goalkeeper's at the bottom) and, for the draft,
// a strip of bench slots `bench0` ... under the pitch. It applies formations, keeps the cards
// on the pitch and refreshes rating, chemistry and line colours after every change (in its
// SquadPitch); what a tap on a slot does, and which cards a slot is offered, is the screen
// controller's that derives from it.
class SquadBaseController : public Node {
public:
    static constexpr const char* PITCH = "UI/squadPitch";
    // The bench strip's height under the pitch.
    static constexpr float BENCH_HEIGHT = 190.0f;

    // The creation step: the formation catalogue (its most links give the line widgets; a
    // formation with more, loaded later, adds them when applied) and how many bench slots
    // follow the eleven. Every derived controller calls SetupSlotClick once it is made.
    SquadBaseController(std::string name, PlayerControllerContext& cards, const std::vector<Formation>& formations,
                        int benchSlots = 0);
    ~SquadBaseController() override;

    // Raised after every refresh with the squad chemistry, then the squad rating.
    Event<float, float> SquadInfoUpdated;

    // Binds every slot's tap to OnSlotClicked with that slot.
    void SetupSlotClick();
    // The picked card into the slot tapped last, on the pitch; then UpdateSquadInfo.
    void SetPlayer(Player& choosenPlayer);
    // Slot i gets players[i] wherever that is a card; then UpdateSquadInfo.
    void SetAllPlayers(const std::vector<Player*>& players);
    // No selection, every slot empty.
    void RemoveAllPlayers();
    // No formation, no lines, no slot on the pitch.
    void ResetFormation();
    // The formation's slots (the cards move with them and get their fits again), its lines,
    // the locked slots ("n.anything" entries, "/" between them); then UpdateSquadInfo.
    void SetFormation(const Formation& formation, const std::string& locked = {});
    void SetCurrentSquadName(std::string name);
    // Lines, rating and chemistry worked out, every widget brought up to date, then
    // SquadInfoUpdated. A derived controller may add steps after these.
    virtual void UpdateSquadInfo();

    const Formation* SelectedFormation() const { return _pitch.SelectedFormation(); }
    const std::string& CurrentSquadName() const { return _pitch.CurrentSquadName(); }
    int SquadRating() const { return _pitch.SquadRating(); }
    int SquadChemistry() const { return _pitch.SquadChemistry(); }
    const std::vector<Player*>& CurrentSquadPlayers() const { return _pitch.CurrentSquadPlayers(); }
    // The slot tapped last, and the selected one; null when there is none.
    SquadSlotController* ClickedSquadSlot() const;
    SquadSlotController* SelectedSquadSlot() const;
    const SquadPitch& Pitch() const { return _pitch; }
    const std::vector<SquadSlotController*>& SquadSlotControllers() const { return _squadSlotControllers; }
    const std::vector<LineObjectController*>& LineObjectControllers() const { return _lineObjectControllers; }

    // Places the slots and lines in the room the screen gives: the pitch above, the bench
    // strip (if any) under it.
    void Layout(const Rect& rect) override;

protected:
    virtual void OnSlotClicked(SquadSlotController& slotController) = 0;
    // A derived controller's own changes go through here, then Refresh shows them.
    SquadPitch& EditPitch() { return _pitch; }
    // Every slot widget shown as the pitch has it.
    void Refresh();

private:
    // Line widgets enough for `count` links: the screens are built before the content is
    // loaded, so a formation may bring more links than the catalogue had then.
    void AddLines(std::size_t count);

    PlayerControllerContext& _cards;
    SquadPitch _pitch;
    Image& _pitchImage;
    std::vector<LineObjectController*> _lineObjectControllers;
    std::vector<SquadSlotController*> _squadSlotControllers;
    SubscriptionSet _slotClicks;
};

}
