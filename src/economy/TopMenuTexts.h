#pragma once
#include <string>

namespace korvel {

// Where the coin balance and the club name are shown: the top menu bar implements it.
class TopMenuTexts {
public:
    virtual ~TopMenuTexts() = default;
    virtual void SetCoinsText(const std::string& text) = 0;
    virtual void SetClubNameText(const std::string& text) = 0;
};

}
