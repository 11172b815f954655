/*
 * Builds the playable page by appending strings in page order. The puzzle itself travels as one
 * JSON object in a script element, while the grid and the clue lists in the markup are written
 * empty. Text is escaped by where it lands: HtmlEscaped for markup, JsonString and then ScriptSafe
 * for the data. The store name is a hash of the data, so it has to be the last member added.
 */
#include "puzzle/HtmlExport.h"

#include <cstdint>
#include <cstdio>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "puzzle/IpuzExport.h"

namespace {

// JSON placed inside a <script> element must not hold "</script>"; a "<" only occurs inside
// strings, where its escape means the same.
std::string ScriptSafe(const std::string& json) {
    std::string out;
    for (char ch : json) {
        if (ch == '<')
            out += "\\u003c";
        else
            out += ch;
    }
    return out;
}

void AppendSlots(std::string& out, const std::vector<TClueLine>& lines) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TClueLine& line = lines[i];
        // The comma goes before an item rather than after it, because JSON allows none after the
        // last. An empty list becomes "[]", and a slot without a clue stays in the list with an
        // empty text.
        if (i > 0)
            out += ',';
        out += "{\"n\":" + std::to_string(line.Number) + ",\"c\":" + std::to_string(line.Slot.Col) +
               ",\"r\":" + std::to_string(line.Slot.Row) + ",\"len\":" + std::to_string(line.Slot.Length) +
               ",\"clue\":" + JsonString(line.Text) + '}';
    }
    out += ']';
}

// The Latin keys that type a Cyrillic letter, by the same table the grid editor uses.
std::string KeyMap() {
    std::string out = "{";
    // The printable ASCII characters without the space, 0x21 to 0x7E.
    for (int code = 0x21; code < 0x7F; ++code) {
        const char key = static_cast<char>(code);
        const char letter = EngToRus(key);
        // A key that maps to itself, or to something outside Rus, gets no entry.
        if (letter == key || !Rus.contains(letter))
            continue;
        // The text begins as "{", so a size above 1 means an entry is already there. The loop
        // counter could not tell, as keys may have been skipped before the first entry.
        if (out.size() > 1)
            out += ',';
        out += JsonString(std::string(1, key)) + ':' + JsonString(Cp1251ToUtf8(std::string(1, UpperCase(letter))));
    }
    return out + '}';
}

// A name for the browser's store that differs between puzzles: FNV-1a of the puzzle's data.
std::string StoreKey(const std::string& data) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char ch : data) {
        // The cast keeps a byte of 0x80 or more from being sign-extended over the upper bits of
        // the hash. The multiplication is meant to wrap modulo 2^64, which unsigned arithmetic
        // guarantees.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ull;
    }
    char text[32];
    // Nine characters of prefix, sixteen hex digits and the terminator take 26 of the 32 bytes.
    std::snprintf(text, sizeof text, "lexigrid-%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string PuzzleData(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8,
                       const std::string& scanwordData) {
    std::string data = "{\"title\":" + JsonString(titleUtf8) + ",\"cols\":" + std::to_string(cells.ColCount()) +
                       ",\"rows\":" + std::to_string(cells.RowCount()) + ",\"cells\":[";
    // Cells and numbers are both flat lists, row by row, so column c of row r stands at r * cols +
    // c: with 5 columns, column 2 of row 1 is item 7. A block is "#" and an open cell without a
    // letter is an empty string.
    for (int r = 0; r < cells.RowCount(); ++r)
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (r + c > 0)
                data += ',';
            data += IsBlockCell(cells.Cell(c, r)) ? std::string("\"#\"") : JsonString(CellLetter(cells, c, r));
        }
    data += "],\"numbers\":[";
    for (int r = 0; r < cells.RowCount(); ++r)
        for (int c = 0; c < cells.ColCount(); ++c)
            data += (r + c > 0 ? "," : "") + std::to_string(view.Numbering.NumberAt(c, r));
    data += "],\"across\":";
    AppendSlots(data, view.Across);
    data += ",\"down\":";
    AppendSlots(data, view.Down);
    // Inserted as it stands, so the caller must pass finished JSON. An empty text leaves the
    // member out altogether.
    if (!scanwordData.empty())
        data += ",\"scan\":" + scanwordData;
    data += ",\"keys\":" + KeyMap();
    // The hash covers what has been appended so far, title, letters, clues and key map included,
    // so a changed clue or title gives the page another store name.
    return data + ",\"store\":" + JsonString(StoreKey(data)) + '}';
}

// The author and the date under the title; empty when neither is given.
std::string Byline(const TPuzzleDetails& details) {
    std::string line = details.Author;
    // The separator stands only between two given parts: a date without an author is shown alone.
    if (!details.Date.empty())
        line += (line.empty() ? "" : " · ") + details.Date;
    return line;
}

// A text of several lines as paragraphs.
std::string Paragraphs(const std::string& text) {
    std::string out = "<p>";
    // Escaping comes first, so that the break tags added here stay markup while a "<" typed in the
    // notes is already an entity.
    for (char ch : HtmlEscaped(text))
        out += ch == '\n' ? std::string("<br>") : std::string(1, ch);
    return out + "</p>";
}

}  // namespace

std::string HtmlEscaped(const std::string& utf8) {
    std::string out;
    // One pass over the input means the ampersands of entities just written are not escaped again.
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none of them matches a
    // case.
    for (char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}

std::string HtmlImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8,
                      const TPuzzleDetails& details, const std::string& scanwordData) {
    // Used for both the page title and the heading. PuzzleData below takes the raw title instead,
    // since JSON has its own escaping and entities would show up as text there.
    const std::string title = HtmlEscaped(titleUtf8);
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // Nothing may be fetched: the page is one file that works offline and leaks no visit. A
    // сканворд's pictures are inside it as data.
    out += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:\">\n";
    out += "<title>" + title + "</title>\n<style>\n" + kSolverPageStyle + "</style>\n</head>\n<body>\n";
    out += "<header>\n<h1>" + title + "</h1>\n";
    if (const std::string byline = Byline(details); !byline.empty())
        out += "<p id=\"byline\">" + HtmlEscaped(byline) + "</p>\n";
    if (!details.Notes.empty())
        out += "<div id=\"notes\">" + Paragraphs(details.Notes) + "</div>\n";
    out += "</header>\n";
    out += "<main id=\"board\">\n<div id=\"play\">\n<div id=\"grid\" role=\"grid\" aria-label=\"Сетка\"></div>\n"
           "<input id=\"entry\" autocomplete=\"off\" autocapitalize=\"characters\" spellcheck=\"false\" "
           "aria-label=\"Буква\">\n</div>\n";
    out += "<div id=\"side\">\n<p id=\"current\"></p>\n<div class=\"tools\">"
           "<span>Проверить:</span> <button id=\"check-cell\">букву</button> <button id=\"check-word\">слово</button> "
           "<button id=\"check-grid\">сетку</button></div>\n<div class=\"tools\"><span>Показать:</span> "
           "<button id=\"reveal-cell\">букву</button> <button id=\"reveal-word\">слово</button> "
           "<button id=\"reveal-grid\">сетку</button></div>\n<p id=\"status\" role=\"status\"></p>\n";
    out += "<section><h2>" + std::string(kAcrossHeading) + "</h2><ol id=\"across\"></ol></section>\n";
    out += "<section><h2>" + std::string(kDownHeading) + "</h2><ol id=\"down\"></ol></section>\n</div>\n</main>\n";
    std::string foot = details.Copyright;
    if (!details.Publisher.empty())
        foot += (foot.empty() ? "" : " · ") + details.Publisher;
    if (!foot.empty())
        out += "<footer>" + HtmlEscaped(foot) + "</footer>\n";
    // The data element comes before the script, so it is already in the document when the script
    // runs; its type keeps the browser from executing it. ScriptSafe is applied to the finished
    // object, so it also covers the scanword data, and the store name is hashed from the form
    // before that replacement.
    out += "<script type=\"application/json\" id=\"puzzle\">" + ScriptSafe(PuzzleData(cells, view, titleUtf8, scanwordData)) +
           "</script>\n";
    out += "<script>\n" + std::string(kSolverPageScript) + "</script>\n</body>\n</html>\n";
    return out;
}
