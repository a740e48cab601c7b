/*
 * Maps a record's Identifier to the source and key of its picture; other kinds give nullopt, which
 * SelectionController checks before loading.
 */
#include "club/RecordImage.h"

namespace korvel {

std::optional<RecordImage> RecordImage::For(const BaseClass& record)
{
    if (record.Identifier == "Cards")
        return RecordImage { Source::CardPictures, record.Id + "Small" };
    if (record.Identifier == "Nations" || record.Identifier == "Clubs" || record.Identifier == "Leagues"
        || record.Identifier == "Positions")
        return RecordImage { Source::Images, record.ImageKey() };
    return std::nullopt;
}

}
