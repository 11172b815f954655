/*
 * Turns ipuz text into a grid, its clues and its details, in steps that build on each other: the
 * puzzle grid settles the blocks, the solution puts letters into the open cells, and only then can
 * the grid be numbered and clues matched to cells. Trouble takes one of two ways. Refuse throws,
 * and ParseIpuz turns that into an empty result with a reason; what can merely not be kept is
 * counted in a TLosses that the steps share, and reading goes on.
 */
#include "puzzle/IpuzImport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "grid/GridRules.h"
#include "basics/JsonReader.h"
#include "basics/Letters.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/Numbering.h"
#include "puzzle/ScanwordIpuz.h"

namespace {

// What the file held that Lexigrid cannot, counted per kind; the first cell or clue of each
// kind is named so the user can find it.
class TLosses {
public:
    // A kind met for the first time gets a new entry whose count starts at 0, so the
    // post-increment yields 0 just once and only the first place is kept.
    void Note(const std::string& kind, const std::string& where) {
        auto& entry = counts_[kind];
        if (entry.first++ == 0)
            entry.second = where;
    }
    // The lines follow the map's order, sorted by the bytes of the kind, not the order in which
    // losses were met. Three notes that began at column 2 of row 1 end as ": 3 (первое: ряд 1,
    // столбец 2)"; an empty place leaves the brackets out.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [kind, entry] : counts_) {
            std::string line = kind + ": " + std::to_string(entry.first);
            if (!entry.second.empty())
                line += " (первое: " + entry.second + ")";
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::map<std::string, std::pair<int, std::string>> counts_;
};

// Takes zero-based indices and shows them from one: column 1, row 0 reads "ряд 1, столбец 2".
std::string CellName(int col, int row) {
    return "ряд " + std::to_string(row + 1) + ", столбец " + std::to_string(col + 1);
}

// Not derived from std::exception, so a handler for that type would let it pass; ParseIpuz catches
// it by its own type.
struct TRefusal {
    std::string Reason;
};

[[noreturn]] void Refuse(const std::string& reason) { throw TRefusal{reason}; }

// The shift divides by 1048576 and drops the remainder, so a limit of 5242880 bytes shows as 5.
std::string TooLarge(std::size_t limit) { return "файл больше " + std::to_string(limit >> 20) + " МБ"; }

// The conventions the file declares for its grids.
struct TMarks {
    // Marks are kept as text, so that a 0 written as a number and one written as a string compare
    // alike.
    std::string Block = "#";
    std::string Empty = "0";
};

// Numbers and strings both give their text, so clue 5 matches cell label "5" whichever way the
// file wrote either. Null, true, lists and objects give an empty text.
std::string ScalarText(const TJsonValue& value) {
    return value.IsString() || value.IsNumber() ? value.Text : std::string();
}

bool IsCrosswordKind(const TJsonValue& root) {
    const TJsonValue* kind = root.Member("kind");
    if (kind == nullptr || !kind->IsArray())
        return false;
    // One matching entry in the list is enough. Only the beginning is compared, so a version or a
    // narrower kind written after it also passes, which arrowwords depend on.
    return std::any_of(kind->Items.begin(), kind->Items.end(), [](const TJsonValue& k) {
        return k.IsString() && k.Text.rfind("http://ipuz.org/crossword", 0) == 0;
    });
}

int Dimension(const TJsonValue& dimensions, const char* name) {
    const TJsonValue* value = dimensions.Member(name);
    if (value == nullptr || value->IsNull())
        Refuse(std::string("размеры сетки (dimensions.") + name + ") не указаны");
    const std::optional<long> side = value->Integer();
    if (!side || *side < 1) {
        // The value as the file wrote it, so that the user sees what to mend.
        std::size_t cut = std::min<std::size_t>(value->Text.size(), 40);
        // Steps back while the byte at the cut is a UTF-8 continuation byte, so that no character
        // is split. With one ASCII character followed by two-byte Cyrillic letters, byte 40 is the
        // second half of a letter, and the cut moves to 39.
        while (cut > 0 && cut < value->Text.size() && (static_cast<unsigned char>(value->Text[cut]) & 0xC0) == 0x80)
            --cut;
        const std::string text = value->Text.substr(0, cut);
        const std::string shown = value->IsString() ? "\"" + text + "\"" : value->IsNumber() ? text : std::string("не число");
        Refuse(std::string("размер сетки (dimensions.") + name + ") должен быть целым числом от 1, а не " + shown);
    }
    return static_cast<int>(*side);
}

// The rows of a grid, checked against the dimensions before any cell is read.
const std::vector<TJsonValue>& GridRows(const TJsonValue& grid, const char* name, int cols, int rows) {
    if (!grid.IsArray() || grid.Items.size() != static_cast<std::size_t>(rows))
        Refuse(std::string("сетка ") + name + " не совпадает с размерами");
    for (const TJsonValue& row : grid.Items)
        if (!row.IsArray() || row.Items.size() != static_cast<std::size_t>(cols))
            Refuse(std::string("сетка ") + name + " не совпадает с размерами");
    // From here on a caller may index any row and column within the dimensions without checking
    // again. The reference points into the parsed tree and lasts only as long as that does.
    return grid.Items;
}

// A cell's style: given in place or by the name of one of the file's styles.
const TJsonValue* CellStyle(const TJsonValue& cell, const TJsonValue* styles) {
    // A style name that the file does not define gives null. A name in a file without any styles
    // comes back as the string value itself, which the caller drops because it is not an object.
    const TJsonValue* style = cell.Member("style");
    if (style != nullptr && style->IsString() && styles != nullptr)
        return styles->Member(style->Text);
    return style;
}

void NoteStyle(const TJsonValue& style, const std::string& where, TLosses& losses) {
    for (const auto& [name, value] : style.Members) {
        // Null, false and an empty text leave a property switched off, so nothing is lost with
        // them. A cell with two active properties is noted for both.
        if (value.IsNull() || (value.Kind == TJsonValue::TKind::Bool && !value.Bool) ||
            (value.IsString() && value.Text.empty()))
            continue;
        if (name == "shapebg")
            losses.Note("кружки и фигуры в клетках", where);
        else if (name == "barred")
            losses.Note("черты между клетками", where);
        else if (name == "highlight" || name == "color" || name == "colortext" || name == "imagebg")
            losses.Note("закрашенные клетки", where);
        else
            losses.Note("прочее оформление клеток (" + name + ")", where);
    }
}

// Counts the bytes that are not continuation bytes, which gives the number of characters in valid
// UTF-8: "ЖУК" has six bytes and counts as 3.
std::size_t CodePointCount(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// The cell's letter in cp1251, capital; none (and the loss noted) for what a cell cannot hold.
std::optional<char> CellLetterOf(const std::string& utf8, const std::string& where, TLosses& losses) {
    // Tested before the conversion so that a cell with a whole syllable is reported as such and
    // not as a foreign sign. A letter followed by a combining accent is two code points and ends
    // here too. Callers pass only text that is not empty.
    if (CodePointCount(utf8) > 1) {
        losses.Note("клетки с несколькими буквами", where);
        return std::nullopt;
    }
    bool ok = false;
    const std::string cp1251 = Utf8ToCp1251(utf8, &ok);
    if (ok && cp1251.size() == 1 && Rus.contains(cp1251[0]))
        return UpperCase(cp1251[0]);
    // Only a single ASCII letter counts as Latin here. An accented one such as "é" takes two bytes
    // in UTF-8 and falls under the other signs.
    if (utf8.size() == 1 && std::isalpha(static_cast<unsigned char>(utf8[0])))
        losses.Note("латинские буквы", where);
    else
        losses.Note("знаки, которые не буквы русского алфавита", where);
    return std::nullopt;
}

struct TCellsRead {
    std::vector<std::string> Labels;  // row-major: the number or label the file shows in a cell
    // While this stays false the file shows no numbers, and LabelCells falls back on the usual
    // numbering.
    bool AnyNumber = false;
};

TCellsRead ReadPuzzleGrid(const TJsonValue& root, const TMarks& marks, TGridCells& cells, TLosses& losses) {
    const TJsonValue* puzzle = root.Member("puzzle");
    if (puzzle == nullptr)
        Refuse("нет сетки (puzzle)");
    const int cols = cells.ColCount();
    const int rows = cells.RowCount();
    const auto& gridRows = GridRows(*puzzle, "puzzle", cols, rows);
    const TJsonValue* styles = root.Member("styles");
    TCellsRead read;
    // An empty label means that the cell shows no number, so blocks and cells marked empty need no
    // entry of their own.
    read.Labels.resize(static_cast<std::size_t>(cols) * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const TJsonValue& cell = gridRows[r].Items[c];
            const std::string where = CellName(c, r);
            // A cell is either a bare value or an object that holds the value under "cell". An
            // object without that member leaves the pointer null and is read as an open cell
            // without a number, whereas a JSON null, bare or inside the object, is a hole in the
            // grid.
            const TJsonValue* label = cell.IsObject() ? cell.Member("cell") : &cell;
            if (cell.IsNull()) {
                losses.Note("клетки вне сетки, ставшие чёрными", where);
                cells.SetCell(c, r, BlockCell);
                continue;
            }
            const std::string text = label ? ScalarText(*label) : std::string();
            if (label != nullptr && label->IsNull()) {
                losses.Note("клетки вне сетки, ставшие чёрными", where);
                cells.SetCell(c, r, BlockCell);
                continue;
            }
            // Tested ahead of the empty mark, so a file that declares the same text for both gets
            // a block. Styles and given letters on a block are passed over.
            if (text == marks.Block) {
                cells.SetCell(c, r, BlockCell);
                continue;
            }
            cells.SetCell(c, r, EmptyCell);
            if (cell.IsObject()) {
                if (const TJsonValue* style = CellStyle(cell, styles); style && style->IsObject())
                    NoteStyle(*style, where, losses);
                // A letter printed in the puzzle for the solver becomes the cell's letter;
                // ReadSolution runs later and overwrites it where the solution has a usable one.
                if (const TJsonValue* given = cell.Member("value"); given && given->IsString() && !given->Text.empty())
                    if (const auto letter = CellLetterOf(given->Text, where, losses))
                        cells.SetCell(c, r, std::string(1, *letter));
            }
            // Zero means no number even when the file declares a different empty mark.
            if (!text.empty() && text != marks.Empty && text != "0") {
                read.Labels[static_cast<std::size_t>(r) * cols + c] = text;
                read.AnyNumber = true;
            }
        }
    }
    return read;
}

// Needs the blocks already set by ReadPuzzleGrid, whose word is final: a solution letter on a
// block is ignored, and a block mark on an open cell leaves it open. A file may lack a solution,
// but one whose size differs from the dimensions is refused.
void ReadSolution(const TJsonValue& root, const TMarks& marks, TGridCells& cells, TLosses& losses) {
    const TJsonValue* solution = root.Member("solution");
    if (solution == nullptr || solution->IsNull())
        return;
    const auto& gridRows = GridRows(*solution, "solution", cells.ColCount(), cells.RowCount());
    for (int r = 0; r < cells.RowCount(); ++r) {
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (IsBlockCell(cells.Cell(c, r)))
                continue;
            const TJsonValue& cell = gridRows[r].Items[c];
            const TJsonValue* value = cell.IsObject() ? cell.Member("value") : &cell;
            if (value == nullptr || !value->IsString() || value->Text.empty() || value->Text == marks.Block ||
                value->Text == marks.Empty)
                continue;
            if (const auto letter = CellLetterOf(value->Text, CellName(c, r), losses))
                cells.SetCell(c, r, std::string(1, *letter));
        }
    }
}

std::optional<TSlotDirection> DirectionOf(const std::string& key) {
    // A heading may follow the direction after a colon: "Down:По вертикали" gives "Down". Without
    // a colon, find returns npos and the whole key is taken.
    const std::string name = key.substr(0, key.find(':'));
    if (name == "Across" || name == "across")
        return TSlotDirection::Across;
    if (name == "Down" || name == "down")
        return TSlotDirection::Down;
    return std::nullopt;
}

// The number stays text because it is looked up among cell labels, which need not be numeric.
struct TClueEntry {
    std::string Number;
    std::string Text;
};

// The clue's text with its enumeration after it, as a printed clue shows it: "Столица (6)".
// A text that already ends with the enumeration in brackets keeps it once.
std::string WithEnumeration(const std::string& text, const std::string& enumeration) {
    // An enumeration without a text adds nothing, so that the clue stays empty and ReadClues skips
    // it.
    if (enumeration.empty() || text.empty())
        return text;
    const std::string shown = "(" + enumeration + ")";
    if (text.ends_with(shown))
        return text;
    return text + " " + shown;
}

// One clue of a list: [number, text], {"number": n, "clue": text, "enumeration": e}, or a
// bare text.
TClueEntry ClueEntryOf(const TJsonValue& entry) {
    // Items after the second are ignored. A shorter list falls through to the last return, where
    // it yields an empty text and is skipped by the caller.
    if (entry.IsArray() && entry.Items.size() >= 2)
        return {ScalarText(entry.Items[0]), ScalarText(entry.Items[1])};
    if (entry.IsObject()) {
        const TJsonValue* number = entry.Member("number");
        const TJsonValue* clue = entry.Member("clue");
        const TJsonValue* enumeration = entry.Member("enumeration");
        return {number ? ScalarText(*number) : std::string(),
                WithEnumeration(clue ? ScalarText(*clue) : std::string(),
                                enumeration ? ScalarText(*enumeration) : std::string())};
    }
    // A bare text carries no number, and LabelCells never stores an empty label, so ReadClues
    // finds no cell for it and counts it as lost.
    return {std::string(), ScalarText(entry)};
}

// What a clue object holds that Lexigrid cannot show: answers, hints, references, pictures.
void NoteClueExtras(const TJsonValue& entry, const std::string& where, TLosses& losses) {
    if (!entry.IsObject())
        return;
    // Null, an empty string and an empty list hold nothing and are not counted. A clue with both
    // hints and an image is noted under two kinds.
    for (const char* name : {"answer", "hints", "references", "see", "image", "explanation", "continued"})
        if (const TJsonValue* value = entry.Member(name);
            value && !value->IsNull() && !(value->IsString() && value->Text.empty()) &&
            !(value->IsArray() && value->Items.empty()))
            losses.Note(std::string("части определений (") + name + ")", where);
}

// Where each label stands: the file's own numbers, or the usual numbering when it shows none.
std::map<std::string, std::pair<int, int>> LabelCells(const TGridCells& cells, const TCellsRead& read,
                                                      const TNumbering& numbering) {
    std::map<std::string, std::pair<int, int>> at;
    for (int r = 0; r < cells.RowCount(); ++r)
        for (int c = 0; c < cells.ColCount(); ++c) {
            const std::string label = read.AnyNumber ? read.Labels[static_cast<std::size_t>(r) * cells.ColCount() + c]
                                                     : std::to_string(numbering.NumberAt(c, r));
            // When a label repeats, emplace keeps the first cell, counting row by row from the
            // top, and the later ones are ignored.
            if (!label.empty() && label != "0")
                at.emplace(label, std::make_pair(c, r));
        }
    return at;
}

// Runs once the blocks are final, since both the numbering and the search for a clue's word work
// on the finished grid. A file without clues is not refused; the crossword simply has none.
void ReadClues(const TJsonValue& root, TIpuzImport& out, const TCellsRead& read, TLosses& losses) {
    const TJsonValue* clues = root.Member("clues");
    if (clues == nullptr || !clues->IsObject())
        return;
    const TNumbering numbering = NumberGrid(out.Cells);
    const auto at = LabelCells(out.Cells, read, numbering);
    for (const auto& [key, list] : clues->Members) {
        // A list under another heading is counted as a single loss, however many clues it holds.
        const std::optional<TSlotDirection> direction = DirectionOf(key);
        if (!direction || !list.IsArray()) {
            losses.Note("определения других направлений (" + key.substr(0, 40) + ")", std::string());
            continue;
        }
        for (const TJsonValue& item : list.Items) {
            const TClueEntry entry = ClueEntryOf(item);
            if (entry.Text.empty())
                continue;  // an empty clue, as our export writes one for each slot, keeps nothing
            const std::string where = key.substr(0, key.find(':')) + " " + entry.Number;
            NoteClueExtras(item, where, losses);
            const auto cell = at.find(entry.Number);
            if (cell == at.end()) {
                losses.Note("определения без клетки с их номером", where);
                continue;
            }
            const auto [c, r] = cell->second;
            // The first clue for a word wins; a later one with the same number and direction is
            // noted and dropped.
            if (!out.Clues.TextOf(out.Cells, c, r, *direction).empty()) {
                losses.Note("второе определение одного слова", where);
                continue;
            }
            // The limit is in bytes, and a Cyrillic letter takes two in UTF-8, so such a clue
            // reaches it at about half as many letters.
            if (entry.Text.size() > kMaxClueTextBytes)
                losses.Note("определения длиннее " + std::to_string(kMaxClueTextBytes) + " байт, сокращены", where);
            if (!out.Clues.SetText(out.Cells, c, r, *direction, entry.Text))
                losses.Note("определения, которым нет слова в сетке", where);
        }
    }
}

// The usual numbering is what Lexigrid shows; a file numbered otherwise is renumbered.
void NoteRenumbering(const TIpuzImport& out, const TCellsRead& read, TLosses& losses) {
    // A file that shows no numbers loses none.
    if (!read.AnyNumber)
        return;
    const TNumbering numbering = NumberGrid(out.Cells);
    for (int r = 0; r < out.Cells.RowCount(); ++r)
        for (int c = 0; c < out.Cells.ColCount(); ++c) {
            const int number = numbering.NumberAt(c, r);
            const std::string& label = read.Labels[static_cast<std::size_t>(r) * out.Cells.ColCount() + c];
            // The comparison is of texts and works both ways: a label where the usual numbering
            // has nothing counts as a difference, and so does a numbered cell that the file left
            // without a label.
            if (label != (number == 0 ? std::string() : std::to_string(number))) {
                losses.Note("номера клеток, заменённые обычной нумерацией", CellName(c, r));
                // The first difference settles it, so this kind is noted once per file, with the
                // place where the numbering parts ways.
                return;
            }
        }
}

// A missing member, a null or a list gives an empty text, while a number, such as a year given as
// the date, gives its digits.
std::string DetailText(const TJsonValue& root, const char* name) {
    const TJsonValue* value = root.Member(name);
    return value ? ScalarText(*value) : std::string();
}

// The details Lexigrid keeps; the intro, shown above the puzzle, joins the notes. What is
// shown only after solving, or is no text, is named.
void ReadDetails(const TJsonValue& root, TPuzzleDetails& details, TLosses& losses) {
    details.Title = DetailText(root, "title");
    details.Author = DetailText(root, "author");
    details.Copyright = DetailText(root, "copyright");
    details.Publisher = DetailText(root, "publisher");
    details.Date = DetailText(root, "date");
    details.Notes = DetailText(root, "notes");
    // Joined before the length is measured, so the limit applies to both together: notes "A" and
    // intro "B" become two lines, "A" and then "B".
    if (const std::string intro = DetailText(root, "intro"); !intro.empty())
        details.Notes += (details.Notes.empty() ? "" : "\n") + intro;
    // The lengths must be compared before BoundedDetails runs, because afterwards nothing would
    // show that a text had been too long.
    for (const auto& [text, name] : {std::pair{&details.Title, "title"}, {&details.Author, "author"},
                                     {&details.Copyright, "copyright"}, {&details.Publisher, "publisher"},
                                     {&details.Date, "date"}})
        if (text->size() > kMaxDetailLineBytes)
            losses.Note(std::string("конец слишком длинных сведений (") + name + ")", std::string());
    if (details.Notes.size() > kMaxDetailNotesBytes)
        losses.Note("конец слишком длинных сведений (notes)", std::string());
    details = BoundedDetails(std::move(details));
    for (const char* name : {"explanation", "annotation", "difficulty", "url"})
        if (!DetailText(root, name).empty())
            losses.Note(std::string("сведения о кроссворде (") + name + ")", std::string());
}

// Fills the result step by step and marks it loaded at the very end. A refusal on the way leaves
// it half filled, so the caller must discard it.
void Parse(std::string_view text, TIpuzImport& out) {
    // Editors on some systems begin a UTF-8 file with a byte order mark; JSON has no place for it.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Some sites serve ipuz wrapped as a script call; the JSON is inside.
    const std::size_t open = text.find_first_not_of(" \t\r\n");
    if (open != std::string_view::npos && text.substr(open, 5) == "ipuz(") {
        // The last bracket is the one that counts, since clue texts may hold brackets of their
        // own; a semicolon after it is dropped as well.
        const std::size_t close = text.find_last_of(')');
        // Five is the length of "ipuz(". For ipuz({"a":1}); the last bracket is at 12, so 12 - 0 -
        // 5 = 7 characters remain, the object itself. Without a closing bracket the text becomes
        // empty, which is no JSON.
        text = text.substr(open + 5, close == std::string_view::npos || close < open + 5 ? 0 : close - open - 5);
    }
    if (!IsValidUtf8(text))
        Refuse("файл не в кодировке UTF-8");
    TJsonValue root;
    try {
        root = ParseJson(text);
    } catch (const EJsonError& error) {
        // Turned into a refusal here, so that the parser's message reaches the user by the same
        // path as the other reasons.
        Refuse(std::string("это не JSON (") + error.what() + ")");
    }
    if (!root.IsObject() || root.Member("version") == nullptr || !IsCrosswordKind(root))
        Refuse("это не кроссворд в формате ipuz");
    // Only an arrowword may be longer, by its pictures.
    const bool arrowword = IsArrowwordKind(root);
    // The kind is known only after parsing, so this lower limit cannot be applied earlier;
    // ReadIpuzFile lets through anything up to the arrowword limit.
    if (!arrowword && text.size() > kMaxIpuzFileBytes)
        Refuse(TooLarge(kMaxIpuzFileBytes));
    const TJsonValue* dimensions = root.Member("dimensions");
    if (dimensions == nullptr)
        Refuse("размеры сетки (dimensions) не указаны");
    const int cols = Dimension(*dimensions, "width");
    const int rows = Dimension(*dimensions, "height");
    if (cols > kMaxGridSide || rows > kMaxGridSide)
        Refuse("сетка " + std::to_string(cols) + "×" + std::to_string(rows) + " больше наибольшей, " +
               std::to_string(kMaxGridSide) + "×" + std::to_string(kMaxGridSide));
    // A mark that is no string or number (null, a list) names nothing: the usual one stands, so
    // that it cannot turn cells of no text into blocks.
    TMarks marks;
    if (const TJsonValue* block = root.Member("block"); block && (block->IsString() || block->IsNumber()))
        marks.Block = block->Text;
    if (const TJsonValue* empty = root.Member("empty"); empty && (empty->IsString() || empty->IsNumber()))
        marks.Empty = empty->Text;

    TLosses losses;
    out.Cells = TGridCells(cols, rows);
    const TCellsRead read = ReadPuzzleGrid(root, marks, out.Cells, losses);
    ReadSolution(root, marks, out.Cells, losses);
    if (arrowword) {
        out.Scanword.emplace();
        // An arrowword takes this path instead of the clue lists and the numbering check. Its
        // reader reports through a callback, so its losses land in the same list as those of the
        // grid.
        ReadArrowword(root, out.Cells, *out.Scanword,
                      [&](const std::string& kind, const std::string& where) { losses.Note(kind, where); });
    } else {
        ReadClues(root, out, read, losses);
        NoteRenumbering(out, read, losses);
    }
    ReadDetails(root, out.Details, losses);
    out.Lost = losses.Lines();
    out.Read = TIpuzRead::Loaded;
}

}  // namespace

TIpuzImport ParseIpuz(std::string_view text) {
    TIpuzImport out;
    try {
        Parse(text, out);
    } catch (const TRefusal& refusal) {
        // Replaces whatever was read before the refusal, so that a caller never sees half a
        // crossword beside the reason.
        out = TIpuzImport();
        out.Read = TIpuzRead::Refused;
        out.Reason = refusal.Reason;
    }
    return out;
}

TIpuzImport ReadIpuzFile(const std::string& path) {
    std::string text;
    // Asking for one byte beyond the limit tells a file of exactly the permitted size from a
    // longer one without reading the rest.
    if (!ReadFileHead(path, kMaxArrowwordIpuzBytes + 1, text))
        return TIpuzImport();
    if (text.size() > kMaxArrowwordIpuzBytes) {
        TIpuzImport out;
        out.Read = TIpuzRead::Refused;
        out.Reason = TooLarge(kMaxArrowwordIpuzBytes);
        return out;
    }
    return ParseIpuz(text);
}

bool IsIpuzFileName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".ipuz";
    // A name that is nothing but the extension is turned down, and the subtraction below cannot
    // wrap around for a shorter one.
    if (fileName.size() <= kExtension.size())
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - kExtension.size());
    // Only the file name's side is lowered, as the constant is in small letters already; "A.IPUZ"
    // matches.
    return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string LostMessage(const std::vector<std::string>& lost) {
    // An empty message tells the caller that there is nothing to report.
    if (lost.empty())
        return std::string();
    std::string message = "Lexigrid не может сохранить в кроссворде всё, что было в файле ipuz; не вошли:";
    for (const std::string& line : lost)
        message += "\n— " + line;
    return message;
}
