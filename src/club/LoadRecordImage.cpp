/*
 * Sets an image's key, first registering a card background the library does not hold yet from the
 * database's cards.
 */
#include "club/LoadRecordImage.h"

#include "data/DatabaseManager.h"
#include "engine/Image.h"
#include "engine/ImageLibrary.h"
#include "core/Log.h"

namespace korvel {

void LoadRecordImage(Image& image, const RecordImage& picture, ImageLibrary& images, const DatabaseManager& database)
{
    if (picture.From == RecordImage::Source::CardPictures && !images.Has(picture.Key)) {
        const auto& cards = database.Cards();
        if (auto found = cards.find(picture.Key); found != cards.end())
            images.Register(picture.Key, found->second);
        else
            Log::Error("ERROR:CardImageNotFound -> " + picture.Key);
    }
    // Set even when the card was not found; a later call with that key then searches and logs
    // again.
    image.SetKey(picture.Key);
}

}
