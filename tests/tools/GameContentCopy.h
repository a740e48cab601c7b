#pragma once
#include "support/FixtureContent.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace korvel {

// A copy of the game's content sources (content/, generator rules included) for one test to
// change, built by the real korvel23-content-builder.
class GameContentCopy {
public:
    using json = nlohmann::json;

    static std::filesystem::path GameSources() { return std::filesystem::path(KORVEL_SOURCE_DIR) / "content"; }

    GameContentCopy() : _content(FixtureContent::Tables {})
    {
        // The fixture folder starts with an empty file per table; the game's sources replace
        // them, and the cards come from the generator rules instead of players.json.
        std::filesystem::copy(GameSources(), SourcesDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(SourcesDir() / "players.json");
    }

    const std::filesystem::path& SourcesDir() const { return _content.SourcesDir(); }
    const std::filesystem::path& OutDir() const { return _content.OutDir(); }

    // Reads one source file ("storePacks.json", "generator/squads.json"), changes it and
    // writes it back.
    void Edit(const std::string& file, const std::function<void(json&)>& change) const
    {
        json value;
        {
            std::ifstream in(SourcesDir() / file);
            value = json::parse(in);
        }
        change(value);
        std::ofstream(SourcesDir() / file) << value.dump(1);
    }

    FixtureContent::Outcome Run(const std::vector<std::string>& extraArguments = {}) const
    {
        return _content.Run(extraArguments);
    }
    std::filesystem::path Build(const std::vector<std::string>& extraArguments = {}) const
    {
        return _content.Build(extraArguments);
    }

private:
    FixtureContent _content;
};

}
