#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// The common base of the id-and-name records. Identifier is the record's kind and the folder
// of its pictures ("Nations/" + Id); the two counters are filled at load, not read.
struct BaseClass {
    std::string Id;
    std::string Name;
    std::string Identifier;
    int AllPlayerNum = 0;
    int SavedPlayerNum = 0;

    std::string ImageKey() const { return Identifier + "/" + Id; }
};

// The columns every BaseClass table has.
template <typename Record>
RowMapping<Record> BaseClassMapping()
{
    RowMapping<Record> mapping;
    mapping.Text("Id", &Record::Id).Text("Name", &Record::Name).Text("Identifier", &Record::Identifier);
    return mapping;
}

}
