#pragma once
#include "ContentTable.h"

#include <string_view>
#include <vector>

namespace korvel {

// Every table of a content source folder, checked for shape and types: the cards, the
// tables of info23.db and the starting rows of saved23.db.
class ContentSources {
public:
    ContentSources();

    ContentTable& Players() { return _players; }
    const ContentTable& Players() const { return _players; }
    std::vector<ContentTable>& InfoTables() { return _info; }
    const std::vector<ContentTable>& InfoTables() const { return _info; }
    const std::vector<ContentTable>& SaveTables() const { return _saved; }

    ContentTable& InfoTable(std::string_view name);
    const ContentTable& InfoTable(std::string_view name) const;
    ContentTable& SaveTable(std::string_view name);
    const ContentTable& SaveTable(std::string_view name) const;

private:
    ContentTable _players;
    std::vector<ContentTable> _info;
    std::vector<ContentTable> _saved;
};

}
