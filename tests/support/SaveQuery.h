#pragma once
#include "config/BuildConfig.h"
#include "support/CommandOutcome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvel {

// The lines of a text, without their ends.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs SQL on one of the game's encrypted databases with the sqlcipher tool and returns its
// rows ("a|b"). The key goes in through a file in `folder` that only this user can read,
// never on a command line.
inline std::vector<std::string> QuerySave(const std::filesystem::path& folder, const std::filesystem::path& database,
                                          const std::string& sql)
{
    const auto file = folder / "query.sql";
    const std::string text = "PRAGMA key = '" + std::string(config::DATABASE_KEY) + "';\n" + sql + "\n";
    // Made readable by this user alone before the key is written into it.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    EXPECT_GE(fd, 0) << file;
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
    const CommandOutcome run = RunCommand("sqlcipher -batch '" + database.string() + "' < '" + file.string() + "' 2>&1");
    std::filesystem::remove(file);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    std::vector<std::string> rows = SplitLines(run.Output);
    // The key pragma answers "ok".
    if (!rows.empty() && rows.front() == "ok")
        rows.erase(rows.begin());
    return rows;
}

}
