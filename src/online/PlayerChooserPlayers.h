#pragma once
#include <string>
#include <vector>

namespace korvel {

struct Player;
class Random;

// The pick game's shared cards: every card of the catalogue in a uniformly random order
// (`unseeded` is the unseeded generator), the first 25 card keys.
std::vector<std::string> GetPlayerChooserMultiplayerPlayers(const std::vector<Player>& catalogue, Random& unseeded);

}
