#pragma once
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvel {

// Content sources made by a test, built by the real korvel23-content-builder into a folder
// that lives as long as this object. Tables are keyed by source name, the file name without
// ".json" ("players", "PlayerQuality", "storePacks" ..., and "saved" for saved.json); every
// table not given is written as an empty array, and saved.json only when given.
class FixtureContent {
public:
    using Tables = std::map<std::string, nlohmann::json>;

    // The result of one run of the builder.
    struct Outcome {
        int ExitCode = -1;
        // What the builder printed on standard error (the refusal lines).
        std::string Errors;
    };

    // Writes the sources at once, so a test can still change a file in SourcesDir() by hand.
    explicit FixtureContent(const Tables& tables);
    FixtureContent(const FixtureContent&) = delete;
    FixtureContent& operator=(const FixtureContent&) = delete;

    // Builds into OutDir() and returns it; throws std::runtime_error with the builder's
    // messages when it does not succeed.
    std::filesystem::path Build(const std::vector<std::string>& extraArguments = {}) const;
    // Builds into OutDir() and reports how it went, for tests of refusals.
    Outcome Run(const std::vector<std::string>& extraArguments = {}) const;

    const std::filesystem::path& SourcesDir() const { return _sources; }
    const std::filesystem::path& OutDir() const { return _out; }

    // Reads a source folder (a tests/fixtures one, say) back into tables to start from.
    static Tables ReadSources(const std::filesystem::path& sourcesDir);
    // The sources of tests/fixtures/<name>.
    static Tables Fixture(const std::string& name);

private:
    TempFolder _folder;
    std::filesystem::path _sources;
    std::filesystem::path _out;
};

}
