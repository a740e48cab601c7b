#pragma once
#include "ContentTable.h"

#include <string_view>
#include <vector>

namespace korvel {

// What a source folder declares itself to be (content.json): the game's own content is held
// to the game-content rules; test fixtures, which leave out what their tests do not need,
// are not.
enum class ContentKind { Fixture, Game };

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

    ContentKind Kind() const { return _kind; }
    void SetKind(ContentKind kind) { _kind = kind; }

private:
    ContentKind _kind = ContentKind::Fixture;
    ContentTable _players;
    std::vector<ContentTable> _info;
    std::vector<ContentTable> _saved;
};

}
