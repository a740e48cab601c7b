#pragma once
#include "art/CardArt.h"

#include <filesystem>
#include <vector>

namespace korvel {

// Writes <Id>Full.png (540 x 756) and <Id>Small.png (270 x 378) for every quality, and the
// neutral decoy pair defaultFull.png and defaultSmall.png, into cardsDir. Throws
// std::invalid_argument naming the quality when an id is not a plain file name or a colour
// cannot be read, and std::runtime_error when a file cannot be written.
void WriteCardBackgrounds(const std::vector<CardArt>& qualities, const std::filesystem::path& cardsDir);

}
