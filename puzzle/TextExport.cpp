/*
 * Builds the whole export in one string: the cleaned title, the grid by rows, then the two
 * numbered clue lists through AppendList and the unplaced clues in a loop of their own.
 */
#include "puzzle/TextExport.h"

#include "basics/CellKinds.h"
#include "puzzle/PlainText.h"

namespace {

void AppendList(std::string& out, const char* heading, const std::vector<TClueLine>& lines) {
    // The text before has ended its own line, so this break leaves an empty line above the
    // heading.
    out += "\n";
    out += heading;
    out += "\n";
    for (const TClueLine& line : lines)
        out += std::to_string(line.Number) + "." + (line.Text.empty() ? "" : " " + WithoutControls(line.Text)) + "\n";
}

}  // namespace

std::string TextImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8) {
    std::string out = WithoutControls(titleUtf8) + "\n\n";
    for (int r = 0; r < cells.RowCount(); ++r) {
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (c > 0)
                out += ' ';
            // Column first, then row. The block test comes before the letter, so a block gives "#"
            // whatever letter is found.
            const std::string letter = CellLetter(cells, c, r);
            out += IsBlockCell(cells.Cell(c, r)) ? "#" : letter.empty() ? "." : ShownLetter(letter);
        }
        out += '\n';
    }
    AppendList(out, kAcrossHeading, view.Across);
    AppendList(out, kDownHeading, view.Down);
    if (!view.Unplaced.empty()) {
        out += "\n";
        out += kUnplacedHeading;
        out += "\n";
        for (const TClue& clue : view.Unplaced)
            out += "- " + WithoutControls(clue.Text) + "\n";
    }
    return out;
}
