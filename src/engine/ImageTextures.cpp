#include "engine/ImageTextures.h"

#include "engine/ImageLibrary.h"
#include "engine/PictureScaler.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace korvel {

namespace {
// Frames a copy may go unused before it is dropped.
constexpr std::uint64_t UNUSED_FRAMES = 600;
}

ImageTextures::ImageTextures(Renderer& renderer, const ImageLibrary& images) : _renderer(renderer), _images(images) { }

std::shared_ptr<Texture> ImageTextures::Get(const std::string& key, int width, int height, SizedCopies::Policy policy)
{
    width = std::max(1, width);
    height = std::max(1, height);
    auto found = _pictures.find(key);
    if (found == _pictures.end()) {
        if (!_images.Has(key))
            return nullptr;
        found = _pictures.emplace(key, Picture {}).first;
    }
    Picture& picture = found->second;
    const std::uint32_t version = _images.Version(key);
    if (picture.version != version)
        picture = Picture { version, {} };
    if (auto exact = picture.copies.Find(width, height, _frame))
        return exact;
    if (!picture.copies.ShouldUpload(width, height, _frame, policy))
        return picture.copies.Nearest(width, height, _frame);

    SDL_Surface* source = _images.Picture(key);
    if (!source)
        return nullptr;
    std::shared_ptr<Texture> texture;
    if (source->w == width && source->h == height) {
        texture = _renderer.Upload(source);
    } else {
        SDL_Surface* scaled = PictureScaler::Resize(source, width, height);
        if (!scaled)
            return nullptr;
        texture = _renderer.Upload(scaled);
        SDL_FreeSurface(scaled);
    }
    picture.copies.Add(width, height, texture, _frame);
    return texture;
}

void ImageTextures::EndFrame()
{
    ++_frame;
    if (_frame % 60 == 0)
        for (auto& [key, picture] : _pictures)
            picture.copies.Evict(_frame, UNUSED_FRAMES);
}

}
