#pragma once
#include "services/Browser.h"

namespace korvel {

// Opens links in the desktop's browser (SDL_OpenURL). Headless runs only log the link, so
// tests and scripts never leave the machine.
class SystemBrowser final : public Browser {
public:
    enum class Mode { Open, LogOnly };

    explicit SystemBrowser(Mode mode) : _mode(mode) { }
    void OpenUrl(const std::string& url) override;

private:
    Mode _mode;
};

}
