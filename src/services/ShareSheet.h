#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// The phone's share sheet: hands a picture to whatever app the player picks.
class ShareSheet {
public:
    // A PNG picture and what goes with it.
    struct Picture {
        std::vector<std::uint8_t> Png;
        int Width = 0;
        int Height = 0;
        // The file's name without its extension.
        std::string FileName;
        std::string Message;
        std::string Subject;
    };

    virtual ~ShareSheet() = default;
    virtual void Share(const Picture& picture) = 0;
};

}
