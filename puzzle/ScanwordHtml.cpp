/*
 * Turns a сканворд into a web page by preparing two things for HtmlImage: a view listing the runs
 * the clues lead to, and a JSON object with the clue cells, pictures and arrow stem width. The two
 * are tied by numbers given out in ViewOf, so both must come from the same pass over the clues.
 * Pictures of a recognised type are embedded in the data itself.
 */
#include "puzzle/ScanwordHtml.h"

#include <cstdio>

#include "basics/Base64.h"
#include "puzzle/HtmlExport.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/PuzzleView.h"
#include "puzzle/RussianHyphenation.h"
#include "puzzle/ScanwordArrowShape.h"

namespace {

constexpr const char* kSoftHyphen = "\xC2\xAD";

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string Point(const TShapePoint& point) { return "[" + Number(point.X) + "," + Number(point.Y) + "]"; }

std::string ArrowData(const TArrowShape& shape) {
    std::string out = "{\"stem\":[";
    for (std::size_t k = 0; k < shape.Stem.size(); ++k)
        out += (k > 0 ? "," : "") + Point(shape.Stem[k]);
    out += "],\"head\":[" + Point(shape.Head[0]) + "," + Point(shape.Head[1]) + "," + Point(shape.Head[2]) + "]}";
    return out;
}

// The image's type from its first bytes; empty for one a browser is not sure to show.
std::string ImageType(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "image/png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "image/jpeg";
    if (bytes.starts_with("GIF8"))
        return "image/gif";
    // SVG is text with no fixed signature, and a prolog or comment may precede its root, so the
    // tag is looked for anywhere but must start within the first 1024 bytes.
    if (bytes.find("<svg") != std::string::npos && bytes.find("<svg") < 1024)
        return "image/svg+xml";
    return std::string();
}

// The view the page's script plays: no numbers, and per direction the runs the clues lead to,
// numbered in the order of the clues so that a clue cell names its word by that number.
struct TScanView {
    TPuzzleView View;
    std::string CellsData;
};

TScanView ViewOf(const TGridCells& cells, const TScanwordLayout& layout) {
    TScanView out;
    out.View.Numbering.Cols = cells.ColCount();
    out.View.Numbering.Rows = cells.RowCount();
    // Zero for every cell: the grid shows no numbers, and those given below serve only to link
    // clues to words.
    out.View.Numbering.Numbers.assign(static_cast<std::size_t>(cells.ColCount()) * cells.RowCount(), 0);
    int number = 0;
    std::string data = "[";
    for (const TClueCell& cell : layout.ClueCells()) {
        // Only the opening bracket so far means this is the first item, which takes no comma.
        if (data.size() > 1)
            data += ',';
        // The cell's index counts row by row: column 3 of row 2 in a grid 10 wide is 23.
        data += "{\"i\":" + std::to_string(cell.Row * cells.ColCount() + cell.Col) + ",\"clues\":[";
        for (std::size_t k = 0; k < cell.Clues.size(); ++k) {
            const TScanClue& clue = cell.Clues[k];
            const TSlot run = layout.AnswerRun(cells, cell.Col, cell.Row, clue.Arrow);
            std::string word = "null";
            // A clue that leads to no run of two cells keeps the word null and uses up no number,
            // but its text and arrow are still written.
            if (run.Length >= 2) {
                // One counter serves both directions, so a number is never repeated: a first cell
                // with a clue across and a clue down gives Across 1 and Down 2.
                ++number;
                const bool across = run.Direction == TSlotDirection::Across;
                (across ? out.View.Across : out.View.Down).push_back({number, run, std::string(), clue.Text});
                word = "{\"d\":" + std::string(across ? "0" : "1") + ",\"n\":" + std::to_string(number) + "}";
            }
            // The cell's text carries soft hyphens for narrow lines, while the view above gets the
            // text as written. The arrow's shape depends on the clue's place in the cell as well
            // as on its direction.
            data += (k > 0 ? "," : "") + std::string("{\"text\":") + JsonString(WithSoftHyphens(clue.Text)) +
                    ",\"arrow\":" + ArrowData(ArrowShapeOf(clue.Arrow, k, cell.Clues.size())) + ",\"word\":" + word +
                    "}";
        }
        data += "]}";
    }
    out.CellsData = data + "]";
    return out;
}

std::string PicturesData(const TScanwordLayout& layout) {
    std::string out = "[";
    for (const TPictureBlock& picture : layout.Pictures()) {
        if (out.size() > 1)
            out += ',';
        out += "{\"c\":" + std::to_string(picture.Col) + ",\"r\":" + std::to_string(picture.Row) +
               ",\"w\":" + std::to_string(picture.Width) + ",\"h\":" + std::to_string(picture.Height) +
               ",\"name\":" + JsonString(picture.ImageName);
        const std::string type = picture.ImageBytes ? ImageType(*picture.ImageBytes) : std::string();
        // Without bytes, or with a type not recognised, the picture keeps its place and name and
        // simply has no src.
        if (!type.empty())
            out += ",\"src\":" + JsonString("data:" + type + ";base64," + Base64Encoded(*picture.ImageBytes));
        out += '}';
    }
    return out + "]";
}

}  // namespace

// Splits at single spaces and puts each one back, so runs of spaces survive as empty words between
// them. A soft hyphen is invisible until a browser breaks the line there.
std::string WithSoftHyphens(const std::string& utf8) {
    std::string out;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = utf8.find(' ', start);
        if (end == std::string::npos)
            end = utf8.size();
        const std::string word = utf8.substr(start, end - start);
        std::size_t from = 0;
        for (const THyphenPlace& place : HyphenPlaces(word)) {
            // Offsets are bytes from the word's start and must ascend, since each piece runs from
            // the previous place to this one. With places at 4 and 8, a 12-byte word is copied as
            // three pieces of 4.
            out += word.substr(from, place.Offset - from);
            // A place that adds no hyphen gets no mark; the letters pass through unchanged.
            if (place.AddsHyphen)
                out += kSoftHyphen;
            from = place.Offset;
        }
        out += word.substr(from);
        if (end < utf8.size())
            out += ' ';
        // When no space was found, end is the text's size, so start passes it and the loop stops;
        // an empty text takes one turn and gives an empty result.
        start = end + 1;
    }
    return out;
}

std::string ScanwordHtmlImage(const TGridCells& cells, const TScanwordLayout& layout, const std::string& titleUtf8,
                              const TPuzzleDetails& details) {
    const TScanView scan = ViewOf(cells, layout);
    const std::string data = "{\"clueCells\":" + scan.CellsData + ",\"pictures\":" + PicturesData(layout) +
                             ",\"stem\":" + Number(kArrowStemWidth) + "}";
    return HtmlImage(cells, scan.View, titleUtf8, details, data);
}
