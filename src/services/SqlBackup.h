#pragma once
#include "services/SqlDatabase.h"

#include <string>
#include <string_view>

struct sqlite3_backup;

namespace korvel {

// A page-by-page copy of one database into a schema of another connection, with the
// library's backup steps: a copy can be spread over many short steps while the source stays
// in use. A change to the source through another connection starts the copy over, so a copy
// that has ended holds the source as it was at its last step.
class SqlBackup {
public:
    // The two connections must differ and outlive the copy; `destinationSchema` is "main" or
    // the name of an attached database.
    SqlBackup(const SqlDatabase& destination, std::string_view destinationSchema, const SqlDatabase& source);
    SqlBackup(const SqlBackup&) = delete;
    SqlBackup& operator=(const SqlBackup&) = delete;
    ~SqlBackup();

    // Copies up to `pages` pages (all of them for a negative number); whether the copy has
    // ended. A source locked for the moment copies nothing and gives false. Throws SqlError
    // when the copy fails.
    bool Step(int pages);
    // Pages of the source, and those still to copy, as of the last step.
    int PageCount() const;
    int Remaining() const;

private:
    sqlite3_backup* _backup = nullptr;
    const SqlDatabase& _destination;
    std::string _sourceName;
};

}
