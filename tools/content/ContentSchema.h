#pragma once
#include "TableSchema.h"

#include <string_view>
#include <vector>

namespace korvel {

// Every table the game reads, with its exact column names and SQL types, and how the content
// sources give each column.
class ContentSchema {
public:
    // The columns of every quality table of players23.db; the cards come from players.json.
    static const TableSchema& Players();
    // The tables of info23.db, each read from <Name>.json.
    static const std::vector<TableSchema>& InfoTables();
    // The measured pack odds the builder adds to info23.db (not read from a source).
    static const TableSchema& PackOdds();
    // The tables of saved23.db; their starting rows come from saved.json, keyed by table name.
    static const std::vector<TableSchema>& SaveTables();

    static constexpr const char* PLAYERS_DATABASE = "players23.db";
    static constexpr const char* INFO_DATABASE = "info23.db";
    static constexpr const char* SAVE_DATABASE = "saved23.db";
    static constexpr const char* PLAYERS_SOURCE = "players.json";
    static constexpr const char* SAVE_SOURCE = "saved.json";
    // {"kind": "game"} or {"kind": "fixture"}; a folder without it is a fixture.
    static constexpr const char* KIND_SOURCE = "content.json";
    // The rules the cards are generated from, in place of players.json.
    static constexpr const char* GENERATOR_FOLDER = "generator";
};

}
