#pragma once

namespace korvel {

// Content ids with a fixed role in the game.
namespace SpecialIds {
// Ids that cards name without the content tables listing them: the lookups make these
// records on the fly.
inline constexpr const char* ICON_LEAGUE = "2118";
inline constexpr const char* ICON_CLUB = "112658";
inline constexpr const char* HERO_CLUB = "114605";
// The nation and the club whose pictures stand in for a missing flag or badge.
inline constexpr const char* DEFAULT_NATION = "1";
inline constexpr const char* DEFAULT_CLUB = "1";
// The free pack (2500 coins with every opening, never used up) and the advertisement pack.
inline constexpr const char* FREE_PACK = "1";
inline constexpr const char* AD_PACK = "70";
}

}
