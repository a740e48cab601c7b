#pragma once

namespace korvel {

// The shared colours of outlines and borders, by name; the screens map them onto WhiteColor,
// RedColor and GreenColor.
enum class OutlineColor { White, Red, Green };

}
