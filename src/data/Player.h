#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// One card: a footballer in one quality. A footballer has one card per quality; the pair
// (Id, ClassId) identifies a card. SavedCount is filled from the save, not the content.
struct Player {
    std::string Id;
    std::string ClassId;
    std::string Name;
    int Rating = 0;
    std::string Position;
    std::string Pace;
    std::string Shoot;
    std::string Passing;
    std::string Dribbling;
    std::string Defending;
    std::string Physical;
    std::string Nation;
    std::string Club;
    std::string Face;
    std::string League;
    float Classworth = 0.0F;
    std::string InPacks;
    std::string IsNew;
    int Value = 0;
    int SavedCount = 0;

    // The card key, Id + ":" + ClassId, used wherever a card is stored or sent as text.
    std::string GetSaveId() const { return Id + ":" + ClassId; }
    // Copies every content property of `other`, keeping this card's owned count.
    void SetBrixPlayerValues(const Player& other);
    std::string ToString() const { return "[Player: Id=" + Id + ", Name=" + Name + "]"; }

    static const RowMapping<Player>& Mapping();
};

}
