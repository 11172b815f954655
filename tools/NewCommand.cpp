// lexidic new [--scanword] COLSxROWS [--picture COL,ROW,W,H]... [--force] OUT.crf
// Makes an empty crossword: every cell a blank letter cell. With --scanword it is a сканворд's
// frame, with picture blocks of W x H cells whose top-left cell is at column COL, row ROW
// (counted from 1, as lexidic names cells); `lexidic fill` then lays out its clue cells and
// fills it. OUT is written by the rule of every crossword write (puzzle/WriteTarget.h): never
// over a file that is no crossword file, never over a read-only file without --force.
// Exit 0 written; 1 OUT not written; 2 usage.
#include <string>
#include <vector>

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/WriteTarget.h"
#include "scanword/ScanwordFrame.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

namespace {

struct TNewOptions {
    bool scanword = false;
    int cols = 0;
    int rows = 0;
    std::vector<TPictureRect> pictures;
    std::string out;
    bool force = false;
};

// Numbers of at most four digits, separated as `separator` says ("x" or ","), all of them.
bool ParseNumbers(const std::string& text, char separator, std::size_t count, std::vector<int>& numbers) {
    numbers.clear();
    std::size_t start = 0;
    while (numbers.size() < count) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        numbers.push_back(std::stoi(part));
        start = end + 1;
        if (end == text.size())
            break;
    }
    return numbers.size() == count && start == text.size() + 1;
}

bool ParseOptions(const TArgs& args, TNewOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::vector<int> numbers;
        if (args[i] == "--scanword") {
            options.scanword = true;
        } else if (args[i] == "--picture" && i + 1 < args.size()) {
            if (!ParseNumbers(args[++i], ',', 4, numbers) || numbers[0] < 1 || numbers[1] < 1) {
                ReportError("lexidic new: --picture " + args[i] + ": not COL,ROW,WIDTH,HEIGHT (COL and ROW from 1)");
                return false;
            }
            options.pictures.push_back({numbers[0] - 1, numbers[1] - 1, numbers[2], numbers[3]});
        } else if (args[i] == "--force") {
            options.force = true;
        } else if (!args[i].empty() && args[i][0] != '-') {
            rest.push_back(args[i]);
        } else {
            return false;
        }
    }
    std::vector<int> size;
    if (rest.size() != 2 || !ParseNumbers(rest[0], 'x', 2, size))
        return false;
    if (!options.pictures.empty() && !options.scanword) {
        ReportError("lexidic new: --picture is for a сканворд (--scanword)");
        return false;
    }
    options.cols = size[0];
    options.rows = size[1];
    options.out = rest[1];
    return true;
}

}  // namespace

int NewCommand(const TArgs& args) {
    TNewOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    TCrosswordDocument document;
    if (options.scanword) {
        TGridCells cells;
        TScanwordLayout layout;
        std::string error;
        if (!MakeScanwordFrame(options.cols, options.rows, options.pictures, cells, layout, error)) {
            ReportError("lexidic new: " + error);
            return ExitFailure;
        }
        document.NewScanword(std::move(cells), std::move(layout));
    } else {
        if (options.cols < 1 || options.rows < 1 || options.cols > kMaxGridSide || options.rows > kMaxGridSide) {
            ReportError("lexidic new: the size must be 1 to " + std::to_string(kMaxGridSide) + " cells each way");
            return ExitFailure;
        }
        TGridCells cells(options.cols, options.rows);
        for (int c = 0; c < options.cols; ++c)
            for (int r = 0; r < options.rows; ++r)
                cells.SetCell(c, r, EmptyCell);
        document.New(std::move(cells));
    }
    const TTargetVerdict verdict = CheckWriteTarget({options.out, "", true, true, options.force});
    if (verdict != TTargetVerdict::Writable) {
        ReportError("lexidic new: " + options.out + ": " + WriteTargetReason(verdict));
        return ExitFailure;
    }
    if (!document.SaveAs(options.out)) {
        ReportError("lexidic new: " + options.out + ": cannot write the file");
        return ExitFailure;
    }
    return ExitOk;
}
