#pragma once
#include <string>

namespace korvel {

// The system's web browser, for the links of the settings.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}
