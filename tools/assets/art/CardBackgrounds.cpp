#include "art/CardBackgrounds.h"

#include "art/ArtCanvas.h"
#include "art/CardPainter.h"
#include "art/PlainName.h"

#include <map>
#include <stdexcept>

namespace korvel {

namespace {
void WritePair(const CardPainter& painter, const std::string& stem, const std::filesystem::path& cardsDir)
{
    ArtCanvas full(CardPainter::FULL_WIDTH, CardPainter::FULL_HEIGHT);
    painter.Paint(full);
    full.SavePng(cardsDir / (stem + "Full.png"));
    ArtCanvas small(CardPainter::FULL_WIDTH / 2, CardPainter::FULL_HEIGHT / 2);
    painter.Paint(small);
    small.SavePng(cardsDir / (stem + "Small.png"));
}
}

void WriteCardBackgrounds(const std::vector<CardArt>& qualities, const std::filesystem::path& cardsDir)
{
    // Qualities sharing a tier are told apart by their place in it: the first is the tier's
    // plain design, the next ones get richer variants.
    std::map<int, int> seenInTier;
    std::vector<CardPainter> painters;
    for (const auto& quality : qualities) {
        // The id becomes a file name the game loads by key: it must stay inside the folder
        // and give back the same key (the key is the name up to its first ".").
        if (!PlainName::IsPlain(quality.Id) || quality.Id.find('.') != std::string::npos)
            throw std::invalid_argument("quality \"" + quality.Id + "\": the id is not a plain file name");
        painters.emplace_back(quality, seenInTier[quality.SortQuality]++);
    }
    std::filesystem::create_directories(cardsDir);
    for (size_t i = 0; i < qualities.size(); ++i)
        WritePair(painters[i], qualities[i].Id, cardsDir);
    WritePair(CardPainter::Decoy(), "default", cardsDir);
}

}
