/*
 * Logs each link before handing it to SDL; a failure to open is only logged, so the caller does
 * not learn of it.
 */
#include "ui/SystemBrowser.h"

#include "core/Log.h"

#include <SDL.h>

namespace korvel {

void SystemBrowser::OpenUrl(const std::string& url)
{
    Log::Line("Opening link: " + url);
    if (_mode == Mode::LogOnly)
        return;
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error("Cannot open the link " + url + ": " + SDL_GetError());
}

}
