#pragma once
// The lines of the settings file "Lexigrid.ini" (UTF-8 text): "[section]" lines, "key=value"
// lines, and anything else (blank lines, ";" comments) passed over. Names match without regard
// to ASCII case; blanks around names and values are not part of them. The program's settings
// service and the command-line tool read the file by these same rules.
#include <optional>
#include <string>
#include <string_view>

// The name of a "[name]" line.
std::optional<std::string> IniSectionName(std::string_view line);

// The key and value of a "key=value" line with a non-empty key.
struct TIniKeyLine {
    std::string Key;
    std::string Value;
};
std::optional<TIniKeyLine> IniKeyLine(std::string_view line);

bool SameIniName(std::string_view a, std::string_view b);

// The value of the key in the section of a whole file's text (lines cut at LF, a CR before it
// dropped); nothing when the section or the key is missing.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

// The same for the file at path; nothing also when it cannot be read or is larger than
// maxBytes (a settings file is a few lines).
std::optional<std::string> IniFileValue(const std::string& path, std::string_view section, std::string_view key,
                                        std::size_t maxBytes = 16u << 20);
