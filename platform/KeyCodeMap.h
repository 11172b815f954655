#pragma once
// Translates Qt's key numbers into the toolkit's virtual key codes (basics/KeyCodes.h)
// that the grid hands to its key-down handler.
#include <Qt>

// Keys without a virtual key of their own give UnmappedKey, which no handler acts on.
inline constexpr int UnmappedKey = 255;
int VirtualKeyOf(int qtKey);
