#pragma once
#include "club/RecordImage.h"

namespace korvel {

class DatabaseManager;
class Image;
class ImageLibrary;

// Puts a record's picture on an image: a packaged image by its key, or a card background from
// the Cards/ folder, registered with the pictures on first use.
void LoadRecordImage(Image& image, const RecordImage& picture, ImageLibrary& images, const DatabaseManager& database);

}
