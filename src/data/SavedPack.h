#pragma once
#include "services/RowMapping.h"

#include <array>
#include <string>

namespace korvel {

// A stored pack result of up to twelve card keys. Loaded with the save; no feature uses it.
struct SavedPack {
    static constexpr int CARD_COUNT = 12;

    std::string PackName;
    std::array<std::string, CARD_COUNT> Player;
    std::string SelectedPack;
    int Score = 0;

    std::string ToString() const { return "[Pack: Name=" + PackName + ", Score=" + std::to_string(Score) + "]"; }

    static const RowMapping<SavedPack>& Mapping()
    {
        static const RowMapping<SavedPack> mapping = [] {
            RowMapping<SavedPack> m;
            m.Text("PackName", &SavedPack::PackName);
            for (int i = 0; i < CARD_COUNT; ++i)
                m.TextAt<&SavedPack::Player>("Player" + std::to_string(i), static_cast<std::size_t>(i));
            m.Text("SelectedPack", &SavedPack::SelectedPack).Int("Score", &SavedPack::Score);
            return m;
        }();
        return mapping;
    }
};

}
