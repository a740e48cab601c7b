/*
 * Writes content tables as JSON source files, runs the content builder on them and hands back
 * either the built folder or the builder's exit code and messages. Build goes through Run and
 * turns a nonzero exit code into an exception, while Run returns it for the test to examine.
 * ReadSources and Fixture go the other way, loading JSON files into tables that can be passed to
 * the constructor.
 */
#include "support/FixtureContent.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace korvel {

namespace {
constexpr const char* BUILDER = KORVEL_BIN_DIR "/korvel23-content-builder";
constexpr const char* FIXTURE_ODDS_PACKS = "2000";

// Every table a content source folder holds, by source name.
constexpr const char* SOURCE_TABLES[] = { "PlayerQuality", "storePacks",     "Nations",      "Leagues", "Clubs",   "Positions",
                                          "formations",    "presavedsquads", "Achievements", "Sbc",     "SbcInfo", "players" };

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

FixtureContent::FixtureContent(const Tables& tables) : _sources(_folder.Path() / "sources"), _out(_folder.Path() / "out")
{
    std::filesystem::create_directories(_sources);
    Tables all = tables;
    // emplace leaves a table the test supplied as it is; only the absent ones become empty arrays.
    for (const char* table : SOURCE_TABLES)
        all.emplace(table, nlohmann::json::array());
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the builder can run.
    for (const auto& [name, rows] : all)
        std::ofstream(_sources / (name + ".json")) << rows.dump(1);
}

std::filesystem::path FixtureContent::Build(const std::vector<std::string>& extraArguments) const
{
    const auto outcome = Run(extraArguments);
    if (outcome.ExitCode != 0)
        throw std::runtime_error("the content builder refused the test content (exit code " + std::to_string(outcome.ExitCode)
                                 + "):\n" + outcome.Errors);
    return _out;
}

FixtureContent::Outcome FixtureContent::Run(const std::vector<std::string>& extraArguments) const
{
    std::vector<std::string> words { BUILDER, "--sources", _sources.string(), "--out", _out.string() };
    // Measuring the pack odds over a million packs of each kind is the game's build; tests
    // that need those figures ask for them.
    if (std::find(extraArguments.begin(), extraArguments.end(), "--odds-packs") == extraArguments.end())
        words.insert(words.end(), { "--odds-packs", FIXTURE_ODDS_PACKS });
    words.insert(words.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The builder's messages go to a file beside the sources: no pipe to keep drained.
    const auto errorsPath = _folder.Path() / "builder-errors.txt";
    // O_TRUNC empties the file, so a second Run on the same object reports only its own messages.
    const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errors < 0)
        throw std::runtime_error("cannot write " + errorsPath.string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, BUILDER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(errors);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + BUILDER);

    int status = 0;
    // A signal can interrupt the wait with EINTR, and then it is simply repeated. There is no time
    // limit: Run blocks until the builder ends.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("lost the content builder process");
    Outcome outcome;
    // A builder ended by SIGABRT (6) gives 134, so Build treats a crash as a refusal too.
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Read only after the builder has ended, when its messages are complete.
    outcome.Errors = ReadFile(errorsPath);
    return outcome;
}

FixtureContent::Tables FixtureContent::ReadSources(const std::filesystem::path& sourcesDir)
{
    Tables tables;
    // The file stem is the table name, matching how the constructor names its files: "Clubs.json"
    // becomes "Clubs". Files with other extensions are skipped, and malformed JSON makes parse
    // throw.
    for (const auto& entry : std::filesystem::directory_iterator(sourcesDir))
        if (entry.path().extension() == ".json")
            tables[entry.path().stem().string()] = nlohmann::json::parse(ReadFile(entry.path()));
    return tables;
}

FixtureContent::Tables FixtureContent::Fixture(const std::string& name)
{
    return ReadSources(std::filesystem::path(KORVEL_SOURCE_DIR) / "tests" / "fixtures" / name);
}

}
