#pragma once
// Tests write Russian text as UTF-8 literals; the program works in Windows-1251 bytes.
#include <string>

#include "editor/core/Cp1251.h"

inline std::string W(const std::string& utf8) { return Utf8ToCp1251(utf8); }
inline std::string U(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }
