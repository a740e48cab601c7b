#include "engine/ImageTextures.h"

#include "engine/PictureScaler.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace korvel {

namespace {
// Frames a copy may go unused before it is dropped.
constexpr std::uint64_t UNUSED_FRAMES = 600;
}

ImageTextures::ImageTextures(Renderer& renderer, ImageLibrary& images) : _renderer(renderer), _images(images) { }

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
    if (picture.version != version) {
        _pixels -= picture.copies.Evict(_frame + 1, 0);
        picture = Picture { version, {} };
    }
    if (auto exact = picture.copies.Find(width, height, _frame))
        return exact;

    // A prepared size is uploaded at once. While one waits, the picture is on its way there (a
    // scale tween): the nearest copy serves it, the nearest prepared one when there is no copy
    // yet. Another size waits until SizedCopies finds it worth a copy.
    OwnedSurface sized = _images.TakePrepared(key, width, height);
    if (!sized && _images.Prepared(key)) {
        if (!picture.copies.Empty())
            return picture.copies.Nearest(width, height, _frame);
        sized = _images.TakeNearestPrepared(key, width, height);
    }
    SDL_Surface* upload = sized.get();
    if (!upload) {
        if (!picture.copies.ShouldUpload(width, height, _frame, policy))
            return picture.copies.Nearest(width, height, _frame);
        auto decoded = _decoded.find(key);
        if (decoded == _decoded.end())
            decoded = _decoded.emplace(key, _images.Decode(key)).first;
        upload = decoded->second.get();
        if (upload && (upload->w != width || upload->h != height)) {
            sized.reset(PictureScaler::Resize(upload, width, height));
            ++_renderer.Stats().PictureResizes;
            upload = sized.get();
        }
    }
    if (!upload)
        return nullptr;
    auto texture = _renderer.Upload(upload);
    _pixels += static_cast<std::size_t>(upload->w) * static_cast<std::size_t>(upload->h);
    picture.copies.Add(upload->w, upload->h, texture, _frame);
    return texture;
}

void ImageTextures::EndFrame()
{
    _decoded.clear();
    ++_frame;
    const bool overBudget = _pixels * 4 > BUDGET_BYTES;
    if (_frame % 60 != 0 && !overBudget)
        return;
    const std::uint64_t unused = overBudget ? 2 : UNUSED_FRAMES;
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        _pixels -= it->second.copies.Evict(_frame, unused);
        it = it->second.copies.Empty() ? _pictures.erase(it) : std::next(it);
    }
}

}
