/*
 * Pairs each hold given out with one Release to its library: moving empties the source, and a
 * released hold has no library left to tell twice.
 */
#include "ui/FaceHold.h"

#include "ui/FaceLibrary.h"

#include <utility>

namespace korvel {

FaceHold::FaceHold(std::weak_ptr<FaceLibrary*> library, std::string key) : _library(std::move(library)), _key(std::move(key)) { }

FaceHold::FaceHold(FaceHold&& other) noexcept : _library(std::move(other._library)), _key(std::move(other._key))
{
    other._library.reset();
    other._key.clear();
}

FaceHold& FaceHold::operator=(FaceHold&& other) noexcept
{
    if (this != &other) {
        // The face held until now is given back first, or its count would never fall.
        Release();
        _library = std::move(other._library);
        _key = std::move(other._key);
        other._library.reset();
        other._key.clear();
    }
    return *this;
}

FaceHold::~FaceHold()
{
    Release();
}

FaceHold::State FaceHold::Poll()
{
    auto library = _library.lock();
    return library ? (*library)->Poll(_key) : State::None;
}

void FaceHold::Release()
{
    // Both members are emptied before the library is called, so a repeated Release finds nothing.
    auto library = std::exchange(_library, {}).lock();
    const std::string key = std::exchange(_key, {});
    if (library)
        (*library)->Release(key);
}

}
