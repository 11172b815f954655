#pragma once
// The main window's caption: "Lexigrid - " followed by the crossword's file name after its
// last path separator "/", at most 1024 characters of it.
#include <string>
#include <string_view>

// 1-based position of the last occurrence of sub in s, 0 when there is none. Positions are
// tried from the end of s down to 1; near the end the piece compared is cut short by the
// end of s, so it can only match a sub that fits.
template <class Ch>
int LastPos(std::basic_string_view<Ch> sub, std::basic_string_view<Ch> s) {
    for (std::size_t pos = s.size(); pos >= 1; --pos)
        if (s.substr(pos - 1, sub.size()) == sub)
            return static_cast<int>(pos);
    return 0;
}

inline int LastPos(std::string_view sub, std::string_view s) { return LastPos<char>(sub, s); }

inline constexpr std::size_t MaxCaptionNameLength = 1024;

// Works on code points so that a file name of any script keeps its characters.
std::u32string MainCaption(std::u32string_view savedFileName);
