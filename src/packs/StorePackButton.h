#pragma once
#include "engine/Node.h"
#include "packs/StorePackEntry.h"

namespace korvel {

class Box;
class Button;
class EllipsisText;
class PackController;
class RichText;
class Tweener;

// One entry of a pack store list: the pack's picture, name and description, and either its
// count badge (owned packs, promo packs left today) or its price tag. The whole entry is its
// _button; the store binds what a tap does. As tall as its list: the picture takes what the
// name, the description (two lines, cut with "…" when longer) and the price leave. A promo
// pack with none left today says "SOLD OUT" beside its badge.
class StorePackButton : public Node {
public:
    static constexpr float WIDTH = 300.0f;
    // The height on the shortest screen.
    static constexpr float HEIGHT = 400.0f;
    static constexpr const char* SOLD_OUT = "SOLD OUT";

    StorePackButton(std::string name, Tweener& tweens);

    // Shows the entry as the store made it.
    void SetStorePack(const StorePackEntry& entry);
    // The entry's pack.
    StorePack* Pack() const { return _entry.Pack; }
    // The tap on the entry.
    Button& GetButton() { return _button; }

private:
    StorePackEntry _entry;
    Button& _button;
    Box& _frame;
    PackController& _packController;
    RichText& _packNameText;
    EllipsisText& _packDescriptionText;
    RichText& _packCountText;
    RichText& _packCostText;
    Node& _packCount;
    Node& _packCost;
    Node& _soldOut;
};

}
