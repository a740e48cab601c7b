#pragma once
#include "progress/OutlineColor.h"
#include "ui/UIManager.h"

namespace korvel {

// The shared colour an outline or a border is drawn in.
inline Color OutlineTint(OutlineColor outline)
{
    switch (outline) {
    case OutlineColor::White:
        return UIManager::WhiteColor;
    case OutlineColor::Red:
        return UIManager::RedColor;
    case OutlineColor::Green:
        return UIManager::GreenColor;
    }
    return UIManager::WhiteColor;
}

}
