#pragma once
#include "core/Event.h"
#include "packs/PackPurchase.h"
#include "ui/Panel.h"

#include <optional>

namespace korvel {

class Button;
class DatabaseManager;
class GameManager;
class PackController;
class RichText;

// The buy panel: how many packs of one kind to buy, between 1 and what the balance and the
// promo packs left today allow, and the purchase.
class PackBuyPanel : public Panel {
public:
    static constexpr const char* NAME = "PackBuyPanel";
    // The count text folds away and back in this long when the count changes.
    static constexpr double COUNT_FLIP_SECONDS = 0.1;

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
    void Buy();

    DatabaseManager& _database;
    GameManager& _game;
    std::optional<PackPurchase> _purchase;
    PackController& _packController;
    RichText& _packCountText;
    Button& _minusButton;
    Button& _plusButton;
    Button& _buyButton;
    RichText& _buyText;
};

}
