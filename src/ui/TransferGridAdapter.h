#pragma once
#include "ui/GridAdapter.h"

#include <concepts>
#include <functional>
#include <string>

namespace korvel {

struct Player;

// What a transfer list entry (a small card with a price button) offers the grid.
template <typename Entry>
concept TransferGridEntry = std::derived_from<Entry, Node> && requires(Entry& entry, Player& player, const std::string& action,
                                                                       std::function<void(Entry&)> click)
{
    entry.SetTransferButton(player, action);
    entry.SetAction(click);
    entry.RemoveAction();
};

// The transfer market's lists: one entry per card, to buy or to sell. The entry's click hands
// the entry itself to the screen (the confirmation panel needs its price and its card).
template <TransferGridEntry Entry>
class TransferGridAdapter final : public GridAdapter<Player*, Entry> {
public:
    using typename GridAdapter<Player*, Entry>::MakeElement;

    TransferGridAdapter(RecyclingGrid& grid, MakeElement makeEntry) : GridAdapter<Player*, Entry>(grid, std::move(makeEntry)) { }

    // "buy", or the sell action.
    std::string TransferAction;
    std::function<void(Entry&)> OnTransferButtonClickAction;

protected:
    void Show(Entry& entry, Player*& player) override
    {
        entry.SetTransferButton(*player, TransferAction);
        if (OnTransferButtonClickAction)
            entry.SetAction(OnTransferButtonClickAction);
    }
    void Clear(Entry& entry) override { entry.RemoveAction(); }
};

}
