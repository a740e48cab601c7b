#pragma once
#include "engine/Rect.h"

#include <string>

namespace korvel {

class Box;
class Node;

// The back of a card, face down: the game's navy with a gold frame and a question mark.
Box& AddCardBack(Node& parent, std::string name, const Rect& rect);

}
