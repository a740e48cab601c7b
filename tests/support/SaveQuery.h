#pragma once
#include "config/BuildConfig.h"
#include "support/CommandOutcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace korvel {

// Runs SQL on one of the game's encrypted databases with the sqlcipher tool and returns its
// rows ("a|b"). The key goes in through a file only this user can read, never on a command
// line; `folder` holds that file for the moment.
inline std::vector<std::string> SaveQuery(const std::filesystem::path& folder, const std::filesystem::path& database,
                                          const std::string& sql)
{
    const auto file = folder / "query.sql";
    {
        std::ofstream out(file);
        out << "PRAGMA key = '" << config::DATABASE_KEY << "';\n" << sql << "\n";
    }
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
    const CommandOutcome run = RunCommand("sqlcipher -batch '" + database.string() + "' < '" + file.string() + "' 2>&1");
    std::filesystem::remove(file);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    std::vector<std::string> rows;
    std::istringstream in(run.Output);
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    // The key pragma answers "ok".
    if (!rows.empty() && rows.front() == "ok")
        rows.erase(rows.begin());
    return rows;
}

}
