#pragma once

namespace korvel {

// The keys the game reacts to. Back is the phone's back key (Escape on a desktop).
enum class InputKey { Back, Backspace, Delete, Enter, Left, Right, Home, End };

}
