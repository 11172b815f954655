/*
 * Builds the window title by cutting the path: LastPos's 1-based position of the last "/" is
 * already the 0-based index after it, and 0 keeps the whole name.
 */
#include "editor/core/Caption.h"

std::u32string MainCaption(std::u32string_view savedFileName) {
    const auto start = static_cast<std::size_t>(LastPos<char32_t>(U"/", savedFileName));
    return std::u32string(U"Lexigrid - ") +
           std::u32string(savedFileName.substr(start, MaxCaptionNameLength));
}
