#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What a committed SaveChange left in the settings store, read inside its transaction.
struct SaveResult {
    // Every settings value the change wrote, as stored once it was committed.
    std::map<std::string, int, std::less<>> Settings;
    // The achievement counters it raised, each once, in the order of the change.
    std::vector<std::string> Counters;

    std::optional<int> Stored(std::string_view key) const
    {
        const auto found = Settings.find(key);
        return found == Settings.end() ? std::nullopt : std::optional<int>(found->second);
    }
};

}
