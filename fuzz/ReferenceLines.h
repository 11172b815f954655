#pragma once
// The lines of a dictionary text, cut here independently of the program's own line cutter so
// that the fuzz targets can check it: a line ends at CR, LF or CR LF, a NUL ends the text, a
// final break makes no empty last line.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> ReferenceLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}
