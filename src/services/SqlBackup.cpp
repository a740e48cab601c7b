#include "services/SqlBackup.h"
#include "services/SqlError.h"

#include <sqlite3.h>

namespace korvel {

SqlBackup::SqlBackup(const SqlDatabase& destination, std::string_view destinationSchema, const SqlDatabase& source)
    : _destination(destination), _sourceName(source._fileName)
{
    const std::string schema(destinationSchema);
    _backup = sqlite3_backup_init(destination._db, schema.c_str(), source._db, "main");
    if (!_backup)
        throw SqlError(source._fileName + ": cannot start a copy: " + sqlite3_errmsg(destination._db));
}

SqlBackup::~SqlBackup()
{
    sqlite3_backup_finish(_backup);
    // What the copy wrote still sits in the destination's page cache; dropping it makes the
    // next read of the copy (its check) come from the file.
    sqlite3_db_release_memory(_destination._db);
}

bool SqlBackup::Step(int pages)
{
    const int result = sqlite3_backup_step(_backup, pages);
    if (result == SQLITE_DONE)
        return true;
    if (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return false;
    throw SqlError(_sourceName + ": the copy failed: " + sqlite3_errstr(result));
}

int SqlBackup::PageCount() const
{
    return sqlite3_backup_pagecount(_backup);
}

int SqlBackup::Remaining() const
{
    return sqlite3_backup_remaining(_backup);
}

}
