/*
 * Writes ipuz as JSON text, laid out by hand with line breaks and indents. IpuzImage joins the
 * shared opening, two grids written by AppendRows and the two clue lists. The opening and the
 * grids end in a comma, so another member has to follow them, and the clues, which close the
 * object, must come last.
 */
#include "puzzle/IpuzExport.h"

#include <cstdio>

#include "basics/CellKinds.h"

namespace {

void AppendClues(std::string& out, const char* name, const std::vector<TClueLine>& lines) {
    out += "    ";
    out += JsonString(name);
    out += ": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "      [" + std::to_string(lines[i].Number) + ", " + JsonString(lines[i].Text) + "]";
    }
    // The last entry is left without a line break, so the bracket brings its own; a list without
    // entries closes on the same line as "[]".
    out += lines.empty() ? "]" : "\n    ]";
}

template <class CellValue>
void AppendRows(std::string& out, const char* name, const TGridCells& cells, CellValue&& value) {
    out += "  ";
    out += JsonString(name);
    out += ": [\n";
    for (int r = 0; r < cells.RowCount(); ++r) {
        out += "    [";
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (c > 0)
                out += ", ";
            // Appended as it stands, so the callback must return finished JSON: a bare number,
            // null or a quoted string.
            out += value(c, r);
        }
        out += r + 1 < cells.RowCount() ? "],\n" : "]\n";
    }
    out += "  ],\n";
}

}  // namespace

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char ch : utf8) {
        // Where char is signed, the bytes of a Cyrillic letter are negative and would pass the
        // test for control characters below; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string IpuzOpening(const std::string& kindUrl, const std::string& titleUtf8, const TPuzzleDetails& details,
                        int cols, int rows) {
    std::string out = "{\n";
    out += "  \"version\": \"http://ipuz.org/v2\",\n";
    out += "  \"kind\": [" + JsonString(kindUrl) + "],\n";
    out += "  \"origin\": " + JsonString(kIpuzOrigin) + ",\n";
    out += "  \"title\": " + JsonString(titleUtf8) + ",\n";
    // Pointers spare a copy of the texts. A detail that is empty leaves no member behind.
    for (const auto& [name, text] : {std::pair{"author", &details.Author}, {"copyright", &details.Copyright},
                                     {"publisher", &details.Publisher}, {"date", &details.Date},
                                     {"notes", &details.Notes}})
        if (!text->empty())
            out += "  " + JsonString(name) + ": " + JsonString(*text) + ",\n";
    out += "  \"dimensions\": {\"width\": " + std::to_string(cols) + ", \"height\": " + std::to_string(rows) + "},\n";
    out += "  \"block\": \"#\",\n  \"empty\": 0,\n";
    return out;
}

std::string IpuzImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8,
                      const TPuzzleDetails& details) {
    std::string out = IpuzOpening("http://ipuz.org/crossword#1", titleUtf8, details, cells.ColCount(), cells.RowCount());
    AppendRows(out, "puzzle", cells, [&](int c, int r) {
        if (IsBlockCell(cells.Cell(c, r)))
            return std::string("\"#\"");
        // A cell that starts no word has number 0, which is the "empty" mark the opening declares.
        return std::to_string(view.Numbering.NumberAt(c, r));
    });
    AppendRows(out, "solution", cells, [&](int c, int r) {
        if (IsBlockCell(cells.Cell(c, r)))
            return std::string("\"#\"");
        const std::string letter = CellLetter(cells, c, r);
        // The null is written without quotes; in quotes it would be read as a text of four
        // letters.
        return letter.empty() ? std::string("null") : JsonString(letter);
    });
    out += "  \"clues\": {\n";
    AppendClues(out, "Across", view.Across);
    out += ",\n";
    AppendClues(out, "Down", view.Down);
    out += "\n  }\n}\n";
    return out;
}
