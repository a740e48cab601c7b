#pragma once
#include <string>

namespace korvel {

// The phone platform's game services: sign-in and achievements unlocked by name.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserName() const = 0;
    // Repeats are harmless: the platform ignores an achievement already unlocked.
    virtual void UnlockAchievement(const std::string& name) = 0;
};

}
