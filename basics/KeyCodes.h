#pragma once
// Key codes the grid reports to its key-down handler: the toolkit's virtual key numbers.
// The grid translates the keys of the window system into these before the handler sees
// them; a handler consumes a key by setting its code to 0.
namespace vk {
inline constexpr int None = 0;
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33;  // Page Up
inline constexpr int Next = 34;   // Page Down
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // '0' to '9' are 48 to 57
inline constexpr int LetterA = 65; // 'A' to 'Z' are 65 to 90
inline constexpr int F1 = 112;     // F1 to F12 are 112 to 123
}  // namespace vk
