/*
 * Finds single values in INI text by scanning it line by line, without building a model of the
 * file. IniFileValue loads the file and passes its text to IniValue, which tries each line first
 * as a section header and then, inside the wanted section, as a key line. The first section of
 * that name and the first matching key in it decide the result.
 */
#include "basics/IniLines.h"

#include <fstream>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z are returned unchanged, so non-ASCII letters in names must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> IniSectionName(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return std::string(Trimmed(t.substr(1, t.size() - 2)));
}

std::optional<TIniKeyLine> IniKeyLine(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.empty() || t.front() == ';')
        return std::nullopt;
    // The first '=' divides the line: "a = b=c" has the key "a" and the value "b=c".
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return std::nullopt;
    return TIniKeyLine{std::string(Trimmed(t.substr(0, eq))), std::string(Trimmed(t.substr(eq + 1)))};
}

bool SameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inside = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Moves past the line before looking at it, so each pass shortens the text. A last line
        // without LF uses up the rest.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (const auto name = IniSectionName(line)) {
            // The next header ends the search, so a later section of the same name is not
            // consulted.
            if (inside)
                return std::nullopt;
            inside = SameIniName(*name, section);
        } else if (inside) {
            const auto keyLine = IniKeyLine(line);
            if (keyLine && SameIniName(keyLine->Key, key))
                return keyLine->Value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFileValue(const std::string& path, std::string_view section, std::string_view key,
                                        std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // One byte of room beyond the limit tells a file of exactly maxBytes from a larger one. A
    // shorter file sets eof and fail on the stream but not bad, hence the test below.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad() || got > maxBytes)
        return std::nullopt;
    text.resize(got);
    return IniValue(text, section, key);
}
