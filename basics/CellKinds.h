#pragma once
// Every grid cell holds one cp1251 character, and the character decides its kind:
// the middle dot is a block cell, the blank an empty cell, anything else a letter cell.
#include <string>

inline constexpr char BlockChar = '\xB7';
inline constexpr char EmptyChar = ' ';
inline const std::string BlockCell(1, BlockChar);
inline const std::string EmptyCell(1, EmptyChar);

// A search pattern is a slot's text: a blank stands for a letter still to be found.
inline constexpr char kPatternBlank = EmptyChar;

inline bool IsBlockCell(const std::string& text) { return text == BlockCell; }
inline bool IsEmptyCell(const std::string& text) { return text == EmptyCell; }
