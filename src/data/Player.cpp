/*
 * Copies one card's content into another and maps content columns to card fields. SavedCount stays
 * out of both, since it comes from the save.
 */
#include "data/Player.h"

namespace korvel {

void Player::SetBrixPlayerValues(const Player& other)
{
    // The assignment overwrites this field too: a card owned 3 times would drop to 0 when the
    // other holds 0.
    const int savedCount = SavedCount;
    *this = other;
    SavedCount = savedCount;
}

const RowMapping<Player>& Player::Mapping()
{
    static const RowMapping<Player> mapping = [] {
        // Player does not derive from BaseClass, so Id and Name are listed here as well.
        RowMapping<Player> m;
        m.Text("Id", &Player::Id)
            .Text("ClassId", &Player::ClassId)
            .Text("Name", &Player::Name)
            .Int("Rating", &Player::Rating)
            .Text("Position", &Player::Position)
            .Text("Pace", &Player::Pace)
            .Text("Shoot", &Player::Shoot)
            .Text("Passing", &Player::Passing)
            .Text("Dribbling", &Player::Dribbling)
            .Text("Defending", &Player::Defending)
            .Text("Physical", &Player::Physical)
            .Text("Nation", &Player::Nation)
            .Text("Club", &Player::Club)
            .Text("Face", &Player::Face)
            .Text("League", &Player::League)
            .Real("Classworth", &Player::Classworth)
            .Text("InPacks", &Player::InPacks)
            .Text("IsNew", &Player::IsNew)
            .Int("Value", &Player::Value);
        return m;
    }();
    return mapping;
}

}
