#pragma once
#include "data/Player.h"
#include "data/SaveTable.h"
#include "data/SettingsKeys.h"
#include "data/StorePack.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

// One change of the player's progress: cards, packs, settings values and rows of the other
// save tables that must be stored together or not at all. Building it writes nothing;
// DatabaseManager::Apply commits it in one transaction. Every count and balance is changed
// relative to what is stored when it is committed, never written from a value held in memory.
class SaveChange {
public:
    struct CardStep {
        enum class Kind { AddOne, RemoveOne, SetCount };
        Kind What;
        std::string Id;
        std::string ClassId;
        int Count = 0; // SetCount only
    };
    struct PackStep {
        enum class Kind { Add, UseOne };
        Kind What;
        std::string Id;
        bool IsPromo = false;
        int Count = 0; // Add only
    };
    struct SettingStep {
        enum class Kind { Set, Add, Counter };
        Kind What;
        std::string Key;
        int Value = 0; // the value set, or the amount added
        int Default = 0; // what an absent key counts as (Add, Counter)
        int HoldAt = 0; // Counter only
    };
    using RowValue = std::variant<int, std::string>;
    // Column names and values; the names come from the game's code, the values are bound.
    using Row = std::vector<std::pair<std::string, RowValue>>;
    struct RowStep {
        enum class Kind { Insert, Replace, Delete };
        Kind What;
        SaveTable Table;
        Row Key; // Replace and Delete: the rows whose columns all equal these (none: every row)
        Row Values; // Insert and Replace: the new row
    };

    // One more copy of the card: a new row with one copy, or one more on its row. A card
    // listed twice gets one row and two more copies.
    SaveChange& AddCard(const Player& player);
    SaveChange& AddCards(const std::vector<Player*>& players);
    // One copy less (quick-selling, handing in).
    SaveChange& RemoveCard(const Player& player);
    // Exactly `count` copies (selling every duplicate keeps one).
    SaveChange& SetCardCount(const Player& player, int count);

    // `count` more packs of the kind; a promo pack also counts them as bought today.
    SaveChange& AddPacks(const StorePack& pack, int count);
    // One owned pack of the kind used up.
    SaveChange& UsePack(const std::string& packId);

    // The stored balance plus `delta` (an absent balance counts as the starting coins).
    SaveChange& AddCoins(int delta);
    SaveChange& RemoveCoins(int amount) { return AddCoins(-amount); }
    // The stored value plus `delta`.
    SaveChange& Add(IntKey key, int delta);
    SaveChange& Set(IntKey key, int value);
    // An achievement counter: the stored count plus `increment` while it is at most `holdAt`,
    // otherwise `holdAt`. AchievementsManager adds these steps; it unlocks once committed.
    SaveChange& AddToCounter(const std::string& category, int increment, int holdAt);

    SaveChange& InsertRow(SaveTable table, Row values);
    // The rows matching `key` deleted and `values` inserted in their place.
    SaveChange& ReplaceRow(SaveTable table, Row key, Row values);
    // The rows matching `key`; every row of the table when `key` is empty.
    SaveChange& DeleteRows(SaveTable table, Row key);

    const std::vector<CardStep>& Cards() const { return _cards; }
    const std::vector<PackStep>& Packs() const { return _packs; }
    const std::vector<SettingStep>& Settings() const { return _settings; }
    const std::vector<RowStep>& Rows() const { return _rows; }
    bool Empty() const { return _cards.empty() && _packs.empty() && _settings.empty() && _rows.empty(); }

private:
    std::vector<CardStep> _cards;
    std::vector<PackStep> _packs;
    std::vector<SettingStep> _settings;
    std::vector<RowStep> _rows;
};

}
