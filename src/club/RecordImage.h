#pragma once
#include "data/BaseClass.h"

#include <optional>
#include <string>

namespace korvel {

// The picture that stands for a quality, nation, league, club or position record in the
// collection and the filters.
struct RecordImage {
    enum class Source {
        CardPictures, // the card backgrounds loaded at start-up (DatabaseManager::Cards)
        Images, // the packaged images by key
    };

    Source From = Source::Images;
    std::string Key;

    // A quality ("Cards") shows its small card background (quality Id + "Small"); a nation,
    // league, club or position its image Identifier + "/" + Id. Nothing for any other kind.
    static std::optional<RecordImage> For(const BaseClass& record);
    // The "no filter" icon of a kind: kind + "/Default" ("Cards/Default" for qualities).
    static RecordImage Default(const std::string& kind) { return { Source::Images, kind + "/Default" }; }

    bool operator==(const RecordImage&) const = default;
};

}
