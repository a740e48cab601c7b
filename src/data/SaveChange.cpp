/*
 * Records a change of progress as steps in four lists, for cards, packs, settings and rows. Each
 * method appends and returns the object, so calls can be chained. Nothing is checked or merged
 * here: two additions of one card stay two steps. Order is kept within a list, not between lists.
 */
#include "data/SaveChange.h"

namespace korvel {

SaveChange& SaveChange::AddCard(const Player& player)
{
    _cards.push_back({ CardStep::Kind::AddOne, player.Id, player.ClassId });
    return *this;
}

SaveChange& SaveChange::AddCards(const std::vector<Player*>& players)
{
    for (const Player* player : players)
        AddCard(*player);
    return *this;
}

SaveChange& SaveChange::RemoveCard(const Player& player)
{
    _cards.push_back({ CardStep::Kind::RemoveOne, player.Id, player.ClassId });
    return *this;
}

SaveChange& SaveChange::SetCardCount(const Player& player, int count)
{
    _cards.push_back({ CardStep::Kind::SetCount, player.Id, player.ClassId, count });
    return *this;
}

SaveChange& SaveChange::AddPacks(const StorePack& pack, int count)
{
    // IsPromo is text; just the exact value "1" makes the step a promo one.
    _packs.push_back({ PackStep::Kind::Add, pack.Id, pack.IsPromo == "1", count });
    return *this;
}

SaveChange& SaveChange::UsePack(const std::string& packId)
{
    _packs.push_back({ PackStep::Kind::UseOne, packId });
    return *this;
}

SaveChange& SaveChange::AddCoins(int delta)
{
    return Add(SettingsKeys::COINS, delta);
}

SaveChange& SaveChange::Add(IntKey key, int delta)
{
    // The key's default travels with the delta, so that an absent key can be counted from it:
    // default 500 and delta -200 give 300.
    _settings.push_back({ SettingStep::Kind::Add, key.Name, delta, key.Default });
    return *this;
}

SaveChange& SaveChange::Set(IntKey key, int value)
{
    _settings.push_back({ SettingStep::Kind::Set, key.Name, value });
    return *this;
}

SaveChange& SaveChange::AddToCounter(const std::string& category, int increment, int holdAt)
{
    // The 0 fills Default, so an absent counter counts from zero.
    _settings.push_back({ SettingStep::Kind::Counter, category, increment, 0, holdAt });
    return *this;
}

SaveChange& SaveChange::InsertRow(SaveTable table, Row values)
{
    _rows.push_back({ RowStep::Kind::Insert, table, {}, std::move(values) });
    return *this;
}

SaveChange& SaveChange::ReplaceRow(SaveTable table, Row key, Row values)
{
    _rows.push_back({ RowStep::Kind::Replace, table, std::move(key), std::move(values) });
    return *this;
}

SaveChange& SaveChange::DeleteRows(SaveTable table, Row key)
{
    _rows.push_back({ RowStep::Kind::Delete, table, std::move(key), {} });
    return *this;
}

}
