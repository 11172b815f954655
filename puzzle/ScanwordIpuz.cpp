/*
 * Turns a сканворд's layout into ipuz text and reads such a file back into a grid and layout.
 * Writing is one pass that joins JSON by hand, so the order of the appended pieces and their
 * commas matter. Reading goes through one short-lived reader object: it adds the pictures, gathers
 * the clues in a flat list, groups them by cell into the layout, and last finds arrows for the
 * clues the file gave none. What can't be kept is reported through the loss callback and reading
 * goes on, so there is no failure result.
 */
#include "puzzle/ScanwordIpuz.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "basics/Base64.h"
#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "grid/GridRules.h"
#include "basics/Letters.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/PuzzleView.h"

namespace {

// Written into each file; the reader takes this number or a lower one and ignores the extension of
// a higher one.
constexpr int kExtensionVersion = 1;

// Indexed by the numeric value of TScanArrow in both directions, so the names must stand in the
// order of the enum's values.
constexpr std::array<const char*, kScanArrowCount> kArrowNames = {"right",     "down",       "down-right",
                                                                  "up-right",  "right-down", "left-down"};

// An unknown name, or the empty string, gives none, and the clue's arrow is then guessed as if the
// file had none.
std::optional<TScanArrow> ArrowNamed(const std::string& name) {
    for (int a = 0; a < kScanArrowCount; ++a)
        if (name == kArrowNames[static_cast<std::size_t>(a)])
            return static_cast<TScanArrow>(a);
    return std::nullopt;
}

// Column first and counted from 1: column 0, row 2 gives "[1, 3]".
std::string Place(int col, int row) { return "[" + std::to_string(col + 1) + ", " + std::to_string(row + 1) + "]"; }

// Writes one grid as an array of rows. The same walk serves both grids, so their blocks always
// fall on the same cells; only the solution shows the letters.
void AppendRows(std::string& out, const char* name, const TGridCells& cells, const TScanwordLayout& layout, bool solution) {
    out += "  " + JsonString(name) + ": [\n";
    for (int r = 0; r < cells.RowCount(); ++r) {
        out += "    [";
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (c > 0)
                out += ", ";
            // Clue cells, picture cells and empty panels all become "#" here; only the clue list
            // and the extension tell them apart again.
            if (!layout.IsAnswerCell(cells, c, r))
                out += "\"#\"";
            else if (!solution)
                out += "0";
            else if (const std::string letter = CellLetter(cells, c, r); letter.empty())
                out += "null";
            else
                out += JsonString(letter);
        }
        // JSON allows no comma after the last element, so the last row closes without one.
        out += r + 1 < cells.RowCount() ? "],\n" : "]\n";
    }
    // The comma is unconditional: the caller must append another member after this grid.
    out += "  ],\n";
}

// ---- reading ----

std::string CellName(int col, int row) {
    // For messages to the user: row first, then column, both from 1, the reverse of the order in
    // Place.
    return "ряд " + std::to_string(row + 1) + ", столбец " + std::to_string(col + 1);
}

// Takes a missing value too, so callers can pass the result of Member directly. The numbers come
// back as the file has them, neither shifted by the base nor checked against a grid.
std::optional<std::pair<long, long>> LocationOf(const TJsonValue* location) {
    if (location == nullptr || !location->IsArray() || location->Items.size() != 2)
        return std::nullopt;
    const std::optional<long> x = location->Items[0].Integer();
    const std::optional<long> y = location->Items[1].Integer();
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

// Numbers count as text because a file may give a clue or a name as a bare number; a missing or
// other value gives the empty string.
std::string TextOf(const TJsonValue* value) {
    return value != nullptr && (value->IsString() || value->IsNumber()) ? value->Text : std::string();
}

// The text cut to the file's limit at a character's start.
std::string Bounded(std::string text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // text[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx),
    // the cut would split a character, so it moves back. With a limit of 256 and a two-byte letter
    // at bytes 255 and 256, the cut moves to 255 and the whole letter goes.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

// A clue as the file gave it, its cell already counted from 0 and inside the grid.
struct TClueRead {
    int Col = 0;
    int Row = 0;
    TScanClue Clue;
    std::optional<TSlotDirection> Direction;  // the list's, when it is Across or Down
    // False means that Clue.Arrow is only the default and GuessArrows must choose one.
    bool ArrowKnown = false;
};

// Every ipuz place of the file counts from 1, but some writers count from 0: a place with a 0
// in it tells them.
int BaseOf(const TJsonValue* clues, const TJsonValue* extension) {
    // One zero anywhere decides for the whole file: with a [0, 4] present, [3, 4] means column 3,
    // row 4; without any zero it means column 2, row 3.
    bool zero = false;
    const auto look = [&](const TJsonValue* location) {
        if (const auto at = LocationOf(location); at && (at->first == 0 || at->second == 0))
            zero = true;
    };
    if (clues != nullptr && clues->IsObject())
        for (const auto& [key, list] : clues->Members)
            for (const TJsonValue& item : list.Items)
                look(item.Member("location"));
    if (extension != nullptr) {
        if (const TJsonValue* empty = extension->Member("empty"); empty && empty->IsArray())
            for (const TJsonValue& location : empty->Items)
                look(&location);
        if (const TJsonValue* pictures = extension->Member("pictures"); pictures && pictures->IsArray())
            for (const TJsonValue& picture : pictures->Items)
                look(picture.Member("location"));
    }
    return zero ? 0 : 1;
}

// Holds references to the caller's objects, so it must not outlive them. It is built for a single
// call of Read, since the lists it gathers are not cleared.
class TArrowwordReader {
public:
    TArrowwordReader(const TJsonValue& root, TGridCells& cells, TScanwordLayout& layout, const TIpuzLoss& loss)
        : root_(root), cells_(cells), layout_(layout), loss_(loss) {
        extension_ = root.Member(kScanwordIpuzKey);
        if (extension_ != nullptr) {
            const TJsonValue* version = extension_->Member("version");
            const std::optional<long> number = version ? version->Integer() : std::nullopt;
            // With no usable version the extension is dropped whole, and the file is read like
            // another program's: arrows guessed, no pictures and no clue cells without clues.
            if (!extension_->IsObject() || !number || *number > kExtensionVersion) {
                loss_("стрелки, деления клеток и картинки сканворда (неизвестная версия записи)", std::string());
                extension_ = nullptr;
            }
        }
        // Must follow the version check, because the places in a dropped extension must not decide
        // the base.
        base_ = BaseOf(root.Member("clues"), extension_);
    }

    // The order matters. Pictures go first, so that a clue lying in one is refused and reported;
    // added later, a picture would silently erase the clue cell. Arrows go last, because a run
    // ends at the next clue cell and its length is right only once all of them are blocks.
    void Read() {
        ReadPictures();
        ReadClues();
        ReadEmptyClueCells();
        PlaceClueCells();
        GuessArrows();
    }

private:
    // A place of the file as a cell of the grid; none (and the loss noted) outside it.
    std::optional<std::pair<int, int>> CellAt(const TJsonValue* location, const char* what) {
        const auto at = LocationOf(location);
        if (!at) {
            loss_(std::string(what) + " без клетки (location)", std::string());
            return std::nullopt;
        }
        // The arithmetic stays in long, and the narrowing to int below happens only after the
        // range check.
        const long col = at->first - base_;
        const long row = at->second - base_;
        if (col < 0 || row < 0 || col >= cells_.ColCount() || row >= cells_.RowCount()) {
            // The place is reported as the file wrote it, not shifted, so that it can be found
            // there.
            loss_(std::string(what) + " вне сетки", "[" + std::to_string(at->first) + ", " + std::to_string(at->second) + "]");
            return std::nullopt;
        }
        return std::pair{static_cast<int>(col), static_cast<int>(row)};
    }

    void ReadPictures() {
        const TJsonValue* pictures = extension_ ? extension_->Member("pictures") : nullptr;
        if (pictures == nullptr || !pictures->IsArray())
            return;
        for (const TJsonValue& item : pictures->Items) {
            const auto at = CellAt(item.Member("location"), "картинки");
            if (!at)
                continue;
            TPictureBlock picture;
            picture.Col = at->first;
            picture.Row = at->second;
            const TJsonValue* width = item.Member("width");
            const TJsonValue* height = item.Member("height");
            // A missing, non-integer or zero size becomes 1 and a huge one kMaxGridSide. The value
            // then fits an int, and AddPicture decides whether the block fits the grid.
            picture.Width = static_cast<int>(std::clamp<long>(width ? width->Integer().value_or(1) : 1, 1, kMaxGridSide));
            picture.Height = static_cast<int>(std::clamp<long>(height ? height->Integer().value_or(1) : 1, 1, kMaxGridSide));
            picture.ImageName = TextOf(item.Member("name"));
            // Without an image the block is still added, with null ImageBytes and its name only.
            // An image that can't be decoded loses the whole block instead.
            if (const TJsonValue* image = item.Member("image"); image && image->IsString()) {
                std::optional<std::string> bytes = Base64Decoded(image->Text);
                if (!bytes) {
                    loss_("картинки, испорченные в файле", CellName(picture.Col, picture.Row));
                    continue;
                }
                picture.ImageBytes = std::make_shared<const std::string>(std::move(*bytes));
            }
            // The picture has been moved away by the time a refusal is reported, so the message
            // takes the place from at.
            if (!layout_.AddPicture(cells_, std::move(picture)))
                loss_("картинки, которые не помещаются в сетку или слишком велики", CellName(at->first, at->second));
        }
    }

    void ReadClues() {
        const TJsonValue* clues = root_.Member("clues");
        if (clues == nullptr || !clues->IsObject())
            return;
        const TJsonValue* arrows = extension_ ? extension_->Member("arrows") : nullptr;
        for (const auto& [key, list] : clues->Members) {
            if (!list.IsArray())
                continue;
            // An ipuz list key may carry a label after a colon: "Across:По горизонтали" counts as
            // "Across". Without a colon, find gives npos and substr keeps the whole key.
            const std::string name = key.substr(0, key.find(':'));
            std::optional<TSlotDirection> direction;
            if (name == "Across" || name == "across")
                direction = TSlotDirection::Across;
            if (name == "Down" || name == "down")
                direction = TSlotDirection::Down;
            // The index counts skipped items too, so a clue with a bad location does not shift the
            // arrows of those after it.
            for (std::size_t i = 0; i < list.Items.size(); ++i) {
                const TJsonValue& item = list.Items[i];
                // An item that is no object has no location and is reported as such.
                const auto at = CellAt(item.IsObject() ? item.Member("location") : nullptr, "определения");
                if (!at)
                    continue;
                TClueRead read{at->first, at->second, {}, direction, false};
                read.Clue.Text = TextOf(item.Member("clue"));
                if (read.Clue.Text.size() > kMaxScanClueTextBytes) {
                    loss_("определения длиннее " + std::to_string(kMaxScanClueTextBytes) + " байт, сокращены",
                          CellName(read.Col, read.Row));
                    // Cut here because SetClueCell refuses the whole cell when one text is over
                    // the limit.
                    read.Clue.Text = Bounded(read.Clue.Text, kMaxScanClueTextBytes);
                }
                // A bad answer costs only the answer: the clue stays, and its arrow is guessed
                // without that help. UpString comes before the test because IsScanAnswer accepts
                // capitals only.
                if (const std::string answer = TextOf(item.Member("answer")); !answer.empty()) {
                    bool ok = false;
                    const std::string cp1251 = UpString(Utf8ToCp1251(answer, &ok));
                    if (ok && IsScanAnswer(cp1251))
                        read.Clue.Answer = cp1251;
                    else
                        loss_("ответы не из русских букв", CellName(read.Col, read.Row));
                }
                // The arrows run parallel to the list "Clues" alone; using them for "Across" or
                // "Down" would pair them with the wrong clues. A short arrows array leaves the
                // remaining clues to be guessed.
                if (name == "Clues" && arrows && arrows->IsArray() && i < arrows->Items.size())
                    if (const auto arrow = ArrowNamed(TextOf(&arrows->Items[i]))) {
                        read.Clue.Arrow = *arrow;
                        read.ArrowKnown = true;
                    }
                reads_.push_back(std::move(read));
            }
        }
    }

    void ReadEmptyClueCells() {
        const TJsonValue* empty = extension_ ? extension_->Member("empty") : nullptr;
        if (empty == nullptr || !empty->IsArray())
            return;
        for (const TJsonValue& location : empty->Items)
            if (const auto at = CellAt(&location, "клетки определений"))
                emptyCells_.push_back(*at);
    }

    void PlaceClueCells() {
        // The clues of each cell in the file's order, the upper first.
        std::map<std::pair<int, int>, std::vector<std::size_t>> byCell;
        for (std::size_t i = 0; i < reads_.size(); ++i)
            byCell[{reads_[i].Col, reads_[i].Row}].push_back(i);
        // try_emplace leaves a cell that already has clues as it is, so a cell listed as empty by
        // mistake, or twice, loses nothing.
        for (const auto& at : emptyCells_)
            byCell.try_emplace(at);
        for (auto& [at, indexes] : byCell) {
            // SetClueCell would refuse the whole cell, so the clues after the first
            // kMaxCluesPerCell are dropped beforehand.
            if (indexes.size() > kMaxCluesPerCell) {
                loss_("определения сверх трёх в одной клетке", CellName(at.first, at.second));
                indexes.resize(kMaxCluesPerCell);
            }
            std::vector<TScanClue> clues;
            for (std::size_t i : indexes)
                clues.push_back(reads_[i].Clue);
            // Only cells that the layout accepted enter placed_, with their indexes in the same
            // order as the cell's clues.
            if (layout_.SetClueCell(cells_, at.first, at.second, clues))
                placed_.emplace_back(at, indexes);
            else
                loss_("определения в клетках картинок", CellName(at.first, at.second));
        }
    }

    // The run an arrow leads to, when it is one of two letters or more.
    std::optional<TSlot> RunOf(int col, int row, TScanArrow arrow) const {
        // A single letter is not taken as an answer, so a run of length 1 counts as none.
        const TSlot run = layout_.AnswerRun(cells_, col, row, arrow);
        return run.Length >= 2 ? std::optional<TSlot>(run) : std::nullopt;
    }

    // Whether the answer could stand in the run: the lengths must agree and each filled cell must
    // hold the answer's letter, while a blank accepts any. A run К, blank, Т takes "КОТ" and "КИТ"
    // but not "РОТ".
    bool Reads(const TSlot& run, const std::string& answer) const {
        if (answer.empty())
            return true;
        // The answer is cp1251, one byte a letter, so its size is its count of letters.
        if (static_cast<std::size_t>(run.Length) != answer.size())
            return false;
        for (int k = 0; k < run.Length; ++k) {
            const int c = run.Col + (run.Direction == TSlotDirection::Across ? k : 0);
            const int r = run.Row + (run.Direction == TSlotDirection::Down ? k : 0);
            const std::string& cell = cells_.Cell(c, r);
            if (!cell.empty() && !IsEmptyCell(cell) && cell[0] != answer[static_cast<std::size_t>(k)])
                return false;
        }
        return true;
    }

    // Gives each placed clue without an arrow the first free run that suits it. The choice is
    // greedy and never taken back, so the result depends on the order of the cells (column, then
    // row) and of the clues in each.
    void GuessArrows() {
        using Key = std::tuple<int, int, TSlotDirection>;
        // A run is known by its first cell and direction, so an across and a down answer may start
        // in the same cell without conflict.
        std::set<Key> claimed;
        // Arrows named by the file claim their runs before any guess, or an earlier clue could
        // take a run that belongs to a later one.
        for (const TClueRead& read : reads_)
            if (read.ArrowKnown)
                if (const auto run = RunOf(read.Col, read.Row, read.Clue.Arrow))
                    claimed.insert({run->Col, run->Row, run->Direction});
        for (const auto& [at, indexes] : placed_) {
            const TClueCell* cell = layout_.ClueCellAt(at.first, at.second);
            if (cell == nullptr)
                continue;
            // A copy, since the layout gives only const access; the changed list goes back as a
            // whole through SetClueCell.
            std::vector<TScanClue> clues = cell->Clues;
            bool changed = false;
            for (std::size_t k = 0; k < indexes.size() && k < clues.size(); ++k) {
                const TClueRead& read = reads_[indexes[k]];
                if (read.ArrowKnown)
                    continue;
                std::optional<TScanArrow> chosen;
                // Tries the arrows in enum order. For an "Across" clue at column 2, row 3 (from 0)
                // the first cells tried are (3, 3), then (2, 4), then (2, 2).
                for (int a = 0; a < kScanArrowCount && !chosen; ++a) {
                    const auto arrow = static_cast<TScanArrow>(a);
                    if (read.Direction && StepOf(arrow).Direction != *read.Direction)
                        continue;
                    const auto run = RunOf(at.first, at.second, arrow);
                    if (run && !claimed.contains({run->Col, run->Row, run->Direction}) && Reads(*run, read.Clue.Answer)) {
                        chosen = arrow;
                        claimed.insert({run->Col, run->Row, run->Direction});
                    }
                }
                // The fallback arrow claims no run, so it does not keep a later clue from finding
                // its own.
                if (!chosen)
                    loss_("стрелки определений, которые не удалось найти (поставлены вправо)", CellName(at.first, at.second));
                clues[k].Arrow = chosen.value_or(TScanArrow::Right);
                changed = true;
            }
            // The cell is a block already, so this changes only its clues, and the runs found so
            // far stay true.
            if (changed)
                layout_.SetClueCell(cells_, at.first, at.second, std::move(clues));
        }
    }

    const TJsonValue& root_;
    TGridCells& cells_;
    TScanwordLayout& layout_;
    const TIpuzLoss& loss_;
    // Null when the file has no extension or one of an unusable version; each use must test it.
    const TJsonValue* extension_ = nullptr;
    // Subtracted from every place in the file to count from 0.
    int base_ = 1;
    // In the file's order. placed_ refers to these by index, so nothing may be reordered or
    // removed once the cells are placed.
    std::vector<TClueRead> reads_;
    std::vector<std::pair<int, int>> emptyCells_;
    std::vector<std::pair<std::pair<int, int>, std::vector<std::size_t>>> placed_;
};

}  // namespace

// Builds the whole file as one string. The pieces from AppendRows end in a comma, which is why the
// clues and the extension must follow them.
std::string ScanwordIpuzImage(const TGridCells& cells, const TScanwordLayout& layout, const std::string& titleUtf8,
                              const TPuzzleDetails& details) {
    std::string out = IpuzOpening(kArrowwordKind, titleUtf8, details, cells.ColCount(), cells.RowCount());
    out += "  \"clueplacement\": \"blocks\",\n";
    AppendRows(out, "puzzle", cells, layout, false);
    AppendRows(out, "solution", cells, layout, true);

    // Clues and arrows grow in the same loop, which keeps arrow number i with clue number i, as
    // the reader expects.
    std::string clues;
    std::string arrows;
    std::string empty;
    for (const TClueCell& cell : layout.ClueCells()) {
        // A clue cell without clues leaves no trace in the clue list and would come back as a
        // plain block, so its place is listed separately.
        if (cell.Clues.empty())
            empty += (empty.empty() ? "" : ", ") + Place(cell.Col, cell.Row);
        for (const TScanClue& clue : cell.Clues) {
            clues += clues.empty() ? "\n" : ",\n";
            clues += "      {\"location\": " + Place(cell.Col, cell.Row) + ", \"clue\": " + JsonString(clue.Text);
            if (!clue.Answer.empty())
                clues += ", \"answer\": " + JsonString(Cp1251ToUtf8(clue.Answer));
            clues += "}";
            // The index is held within the table: a value of 9 would give the last name, not a
            // read past the end.
            arrows += (arrows.empty() ? "" : ", ") +
                      JsonString(kArrowNames[std::min<std::size_t>(static_cast<std::size_t>(clue.Arrow), kScanArrowCount - 1)]);
        }
    }
    out += "  \"clues\": {\n    \"Clues\": [" + clues + (clues.empty() ? "]" : "\n    ]") + "\n  },\n";
    out += "  " + JsonString(kScanwordIpuzKey) + ": {\n    \"version\": " + std::to_string(kExtensionVersion) +
           ",\n    \"arrows\": [" + arrows + "],\n    \"empty\": [" + empty + "],\n    \"pictures\": [";
    const std::vector<TPictureBlock>& pictures = layout.Pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const TPictureBlock& picture = pictures[i];
        out += i == 0 ? "\n" : ",\n";
        out += "      {\"location\": " + Place(picture.Col, picture.Row) + ", \"width\": " + std::to_string(picture.Width) +
               ", \"height\": " + std::to_string(picture.Height) + ", \"name\": " + JsonString(picture.ImageName);
        // The key is left out, not written empty, when there is no embedded image. Base64 text has
        // no characters that JSON must escape.
        if (picture.ImageBytes)
            out += ", \"image\": \"" + Base64Encoded(*picture.ImageBytes) + "\"";
        out += "}";
    }
    // Pictures end the extension and the extension ends the file, so no comma follows any of these
    // brackets.
    out += pictures.empty() ? "]\n  }\n}\n" : "\n    ]\n  }\n}\n";
    return out;
}

// One matching kind among several is enough. Only the start is compared, so any version after the
// "#" is accepted.
bool IsArrowwordKind(const TJsonValue& root) {
    const TJsonValue* kind = root.Member("kind");
    if (kind == nullptr || !kind->IsArray())
        return false;
    return std::any_of(kind->Items.begin(), kind->Items.end(), [](const TJsonValue& k) {
        return k.IsString() && k.Text.rfind("http://ipuz.org/crossword/arrowword", 0) == 0;
    });
}

// Changes cells and layout in place, adding to what the layout already holds.
void ReadArrowword(const TJsonValue& root, TGridCells& cells, TScanwordLayout& layout, const TIpuzLoss& loss) {
    TArrowwordReader(root, cells, layout, loss).Read();
}
