#pragma once
#include "core/Event.h"
#include "packs/PackPurchase.h"
#include "ui/Panel.h"

#include <optional>

namespace korvel {

class Button;
class DatabaseManager;
class EllipsisText;
class GameManager;
class PackController;
class PackOddsPanel;
class RichText;

// The buy panel: the pack with its whole description, how many packs of one kind to buy,
// between 1 and what the balance and the promo packs left today allow, and the purchase. A
// minus or plus that cannot change the count looks disabled and, tapped, says why in the line
// above the count. The odds button opens the pack's odds over the panel.
class PackBuyPanel : public Panel {
public:
    static constexpr const char* NAME = "PackBuyPanel";
    // The count text folds away and back in this long when the count changes.
    static constexpr double COUNT_FLIP_SECONDS = 0.1;
    static constexpr const char* HOW_MANY = "How many packs?";
    static constexpr const char* AT_LEAST_ONE = "One pack at least";
    static constexpr const char* NO_COINS_FOR_MORE = "Not enough coins for one more";
    static constexpr const char* NO_PROMO_LEFT = "No more of this promo pack today";
    static constexpr float DISABLED_OPACITY = 0.5f;
    static constexpr const char* ODDS = "ODDS";

    PackBuyPanel(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game);

    // Opens with one pack of this kind.
    void Show(StorePack& pack);

    // Fired after a purchase, before the panel closes.
    GameEvent PackBought;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ChangeCount(int step);
    void WriteTexts();
    // Draws minus and plus as enabled or not for the count as it is now.
    void DrawLimits();
    void ShowHowMany();
    void Buy();
    void ShowOdds();

    DatabaseManager& _database;
    GameManager& _game;
    std::optional<PackPurchase> _purchase;
    PackController& _packController;
    EllipsisText& _descriptionText;
    RichText& _howManyText;
    RichText& _packCountText;
    Button& _minusButton;
    Button& _plusButton;
    Button& _buyButton;
    RichText& _buyText;
    Button& _oddsButton;
};

}
