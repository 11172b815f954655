#pragma once
// Tests write Russian text as UTF-8 literals; the program works in Windows-1251 bytes.
#include <initializer_list>
#include <string>
#include <vector>

#include "basics/Cp1251.h"

inline std::string W(const std::string& utf8) { return Utf8ToCp1251(utf8); }
inline std::string U(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

// A list of texts, each converted like W().
inline std::vector<std::string> Ws(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8)
        out.push_back(W(s));
    return out;
}
