/*
 * Holds the shared look of the interface as compile-time constants. The box looks are built from
 * the colours and the corner size above them, so a changed colour reaches the boxes that use it,
 * and the colours must stay declared first.
 */
#pragma once
#include "engine/BoxLook.h"
#include "engine/Color.h"

namespace korvel::UiLook {

// The fonts of the package: headings in Bebas Neue, everything else in Roboto.
inline constexpr const char* HEADING_FONT = "BebasNeue";
inline constexpr const char* TEXT_FONT = "Roboto";

// The game's palette: deep navy surfaces, gold accents, red for the brand.
inline constexpr Color BACKGROUND = Color::FromBytes(0x0B, 0x12, 0x20);
inline constexpr Color BACKDROP = Color::FromBytes(0x12, 0x1C, 0x30);
inline constexpr Color SURFACE = Color::FromBytes(0x1A, 0x26, 0x40);
inline constexpr Color SURFACE_RAISED = Color::FromBytes(0x23, 0x33, 0x55);
inline constexpr Color OUTLINE = Color::FromBytes(0x33, 0x47, 0x6E);
inline constexpr Color GOLD = Color::FromBytes(0xED, 0xBD, 0x4D);
inline constexpr Color GOLD_DARK = Color::FromBytes(0xB8, 0x86, 0x1F);
inline constexpr Color BRAND_RED = Color::FromBytes(0xD6, 0x34, 0x3A);
// Has the same bytes as UIManager::WhiteColor, which is a separate constant and does not follow a
// change here.
inline constexpr Color TEXT = Color::FromBytes(0xF4, 0xF6, 0xFA);
inline constexpr Color TEXT_MUTED = Color::FromBytes(0x8C, 0x9B, 0xB5);
inline constexpr Color SHADE = { 0.0f, 0.0f, 0.0f, 0.65f };

// Shared by the surface, raised and gold boxes; PANEL_BOX sets its own 40.
inline constexpr float CORNER = 28.0f;

inline constexpr BoxLook SURFACE_BOX { SURFACE, OUTLINE, 3.0f, CORNER };
inline constexpr BoxLook RAISED_BOX { SURFACE_RAISED, OUTLINE, 3.0f, CORNER };
inline constexpr BoxLook GOLD_BOX { GOLD, GOLD_DARK, 4.0f, CORNER };
inline constexpr BoxLook PANEL_BOX { SURFACE, GOLD, 4.0f, 40.0f };

}
