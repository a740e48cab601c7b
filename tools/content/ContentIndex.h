#pragma once
#include "ContentSources.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace korvel {

// Lookups from the keys by which content rows name one another to the row they name. As in
// the game's own lookups, the first row with a key wins.
class ContentIndex {
public:
    explicit ContentIndex(const ContentSources& sources);

    // A card by its key Id + ":" + ClassId.
    std::optional<std::size_t> Card(const std::string& key) const { return Find(_cards, key); }
    std::optional<std::size_t> Quality(const std::string& id) const { return Find(_qualities, id); }
    std::optional<std::size_t> Pack(const std::string& id) const { return Find(_packs, id); }
    std::optional<std::size_t> Position(const std::string& id) const { return Find(_positions, id); }
    // Squads, drafts and challenges name formations by Name.
    std::optional<std::size_t> Formation(const std::string& name) const { return Find(_formations, name); }
    std::optional<std::size_t> Sbc(const std::string& id) const { return Find(_sbc, id); }

    static std::string CardKey(const ContentTable& players, std::size_t row);

private:
    using Rows = std::unordered_map<std::string, std::size_t>;
    static std::optional<std::size_t> Find(const Rows& rows, const std::string& key);
    static Rows ByColumn(const ContentTable& table, const std::string& column);

    Rows _cards;
    Rows _qualities;
    Rows _packs;
    Rows _positions;
    Rows _formations;
    Rows _sbc;
};

}
