/*
 * Brings up the SDL pieces the game needs in its constructor and shuts them down in its
 * destructor. Two flags record which optional subsystems started, so only those are stopped.
 * Missing video throws, while missing audio is just logged.
 */
#include "engine/SdlLibraries.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace korvel {

SdlLibraries::SdlLibraries(Devices devices)
{
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start the font engine: ") + TTF_GetError());
    // IMG_Init returns the set of formats that are ready, so the PNG bit is tested, not zero as
    // with the calls above.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        throw std::runtime_error(std::string("Cannot start PNG decoding: ") + IMG_GetError());
    if (devices == Devices::Video || devices == Devices::VideoAndAudio) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot start the video: ") + SDL_GetError());
        _video = true;
    }
    if (devices == Devices::Audio || devices == Devices::VideoAndAudio) {
        // Without a sound device the game still runs, silently.
        _audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!_audio)
            Log::Error(std::string("No sound: ") + SDL_GetError());
    }
}

SdlLibraries::~SdlLibraries()
{
    if (_audio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The libraries built on SDL close before its event subsystem does.
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}
