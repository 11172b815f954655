/*
 * Checks a scanword's grid against its clue cells and returns the faults found, grouped by kind.
 * The runs of answer cells are gathered first, then each clue is matched to the run its arrow
 * leads to, and only after that are the runs judged, since whether a run is unclued or clued twice
 * depends on the finished matching. Single cells and the links between answers come last. Grid and
 * layout are only read.
 */
#include "puzzle/ScanwordCheck.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

// Clues holds positions in the layout's list of clue cells and in that cell's own clues, so it
// means something only while the layout is unchanged.
struct TRun {
    TSlot Slot;
    std::vector<std::pair<int, int>> Clues;  // (clue cell index, clue index) pointing to it
};

// Every run of two or more letter cells, across row by row then down column by column.
std::vector<TRun> Runs(const TGridCells& cells, const TScanwordLayout& layout) {
    std::vector<TRun> runs;
    for (const TSlotDirection direction : {TSlotDirection::Across, TSlotDirection::Down}) {
        const bool across = direction == TSlotDirection::Across;
        const int lines = across ? cells.RowCount() : cells.ColCount();
        const int length = across ? cells.ColCount() : cells.RowCount();
        for (int line = 0; line < lines; ++line)
            for (int at = 0; at < length;) {
                const auto open = [&](int k) {
                    return across ? layout.IsAnswerCell(cells, k, line) : layout.IsAnswerCell(cells, line, k);
                };
                // With six cells and only cell 2 closed, this records 0 to 1 and 3 to 5. On a
                // closed cell end stays at at, so the step below must move on by at least one or
                // the loop would never finish.
                int end = at;
                while (end < length && open(end))
                    ++end;
                if (end - at >= 2)
                    runs.push_back({TSlot{direction, across ? at : line, across ? line : at, end - at}, {}});
                at = std::max(end, at + 1);
            }
    }
    return runs;
}

// An answer cell may still have no letter; such a run cannot be compared with an answer or with
// other words.
bool Complete(const TGridCells& cells, const TScanwordLayout& layout, const TSlot& slot) {
    for (int k = 0; k < slot.Length; ++k)
        if (layout.KindOf(cells, slot.CellCol(k), slot.CellRow(k)) != TScanCellKind::Letter)
            return false;
    return true;
}

// The root of x's group. Each step also hooks x to its grandparent, which shortens the path for
// later calls.
int Find(std::vector<int>& parent, int x) {
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

}  // namespace

std::vector<TScanFaultAt> CheckScanword(const TGridCells& cells, const TScanwordLayout& layout) {
    std::vector<TScanFaultAt> faults;
    std::vector<TRun> runs = Runs(cells, layout);
    // Runs of one direction never overlap, so a start cell and direction name a single run.
    std::map<std::tuple<int, int, TSlotDirection>, std::size_t> runAt;
    for (std::size_t i = 0; i < runs.size(); ++i)
        runAt[{runs[i].Slot.Col, runs[i].Slot.Row, runs[i].Slot.Direction}] = i;

    // Kept apart until the end, but filled first, because this pass also records in each run the
    // clues leading to it. An index of -1 marks a fault that belongs to no single clue.
    std::vector<TScanFaultAt> clueFaults;
    const std::vector<TClueCell>& clueCells = layout.ClueCells();
    for (std::size_t c = 0; c < clueCells.size(); ++c) {
        const TClueCell& cell = clueCells[c];
        if (cell.Clues.size() > 2)
            clueFaults.push_back({TScanFault::ThreeClues, cell.Col, cell.Row, -1});
        if (cell.Clues.empty())
            clueFaults.push_back({TScanFault::ClueCellWithoutClue, cell.Col, cell.Row, -1});
        for (std::size_t k = 0; k < cell.Clues.size(); ++k) {
            const TScanClue& clue = cell.Clues[k];
            const int index = static_cast<int>(k);
            if (clue.Text.empty())
                clueFaults.push_back({TScanFault::ClueWithoutText, cell.Col, cell.Row, index});
            const TSlot slot = layout.AnswerRun(cells, cell.Col, cell.Row, clue.Arrow);
            const auto run = runAt.find({slot.Col, slot.Row, slot.Direction});
            if (run == runAt.end()) {
                clueFaults.push_back({TScanFault::ClueNowhere, cell.Col, cell.Row, index});
                continue;
            }
            // Recorded even when the clue has no text, so its run is not also reported as unclued.
            runs[run->second].Clues.emplace_back(static_cast<int>(c), index);
            if (clue.Answer.empty() || !Complete(cells, layout, slot))
                continue;
            const std::string letters = SlotPattern(cells, slot);
            if (letters == clue.Answer)
                continue;
            // Finds the first differing cell. If the cells read ABC and the answer is ABCD, the
            // limit of Length - 1 stops at the last cell, 2; if the cells read ABCD and the answer
            // is ABC, the count stops at 3, the first extra letter. The fault is placed on that
            // cell, not on the clue's.
            int differs = 0;
            while (differs < slot.Length - 1 && static_cast<std::size_t>(differs) < clue.Answer.size() &&
                   letters[static_cast<std::size_t>(differs)] == clue.Answer[static_cast<std::size_t>(differs)])
                ++differs;
            clueFaults.push_back({TScanFault::LettersDisagree, slot.CellCol(differs), slot.CellRow(differs), index});
        }
    }

    // Runs: unclued, clued twice, repeated.
    std::set<std::pair<int, int>> inRun;
    std::map<std::string, int> seen;
    for (const TRun& run : runs) {
        // Done before the unclued runs are skipped, so a letter in an unclued run is not called an
        // orphan as well.
        for (int k = 0; k < run.Slot.Length; ++k)
            inRun.insert({run.Slot.CellCol(k), run.Slot.CellRow(k)});
        if (run.Clues.empty()) {
            faults.push_back({TScanFault::StrayRun, run.Slot.Col, run.Slot.Row, -1});
            continue;
        }
        // Starts from the second clue: three clues to one run give two faults, each at the extra
        // clue's own cell.
        for (std::size_t k = 1; k < run.Clues.size(); ++k) {
            const TClueCell& cell = clueCells[static_cast<std::size_t>(run.Clues[k].first)];
            faults.push_back({TScanFault::RunCluedTwice, cell.Col, cell.Row, run.Clues[k].second});
        }
        // The first occurrence passes and each later one is reported. Unclued runs never get here,
        // so they do not count as an occurrence.
        if (Complete(cells, layout, run.Slot) && seen[SlotPattern(cells, run.Slot)]++ > 0)
            faults.push_back({TScanFault::RepeatedAnswer, run.Slot.Col, run.Slot.Row, -1});
    }
    for (int c = 0; c < cells.ColCount(); ++c)
        for (int r = 0; r < cells.RowCount(); ++r) {
            const TScanCellKind kind = layout.KindOf(cells, c, r);
            if (kind == TScanCellKind::Letter && !inRun.count({c, r}))
                faults.push_back({TScanFault::OrphanLetter, c, r, -1});
            if (kind == TScanCellKind::Empty || kind == TScanCellKind::Open)
                faults.push_back({TScanFault::EmptyCell, c, r, -1});
        }

    // The answers' groups, joined where they share a cell; all but the largest are named.
    std::vector<std::size_t> answers;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (!runs[i].Clues.empty())
            answers.push_back(i);
    // Union-find over the clued runs only; each answer starts as its own group.
    std::vector<int> parent(answers.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::map<std::pair<int, int>, int> owner;
    for (std::size_t a = 0; a < answers.size(); ++a) {
        const TSlot& slot = runs[answers[a]].Slot;
        for (int k = 0; k < slot.Length; ++k) {
            // The first answer to cover a cell owns it, and a later one joins the owner's group.
            // If answers 0 and 1 cross and answer 2 touches neither, the groups have sizes 2 and
            // 1, and answer 2 is reported.
            const auto [it, added] = owner.try_emplace({slot.CellCol(k), slot.CellRow(k)}, static_cast<int>(a));
            if (!added)
                parent[Find(parent, static_cast<int>(a))] = Find(parent, it->second);
        }
    }
    std::map<int, int> groupSize;
    for (std::size_t a = 0; a < answers.size(); ++a)
        ++groupSize[Find(parent, static_cast<int>(a))];
    // Size counts answers, not cells. On a tie the group with the lower root stays the largest, so
    // the result is the same on each run.
    int largest = -1;
    for (const auto& [group, size] : groupSize)
        if (largest < 0 || size > groupSize[largest])
            largest = group;
    // Each smaller group is reported once, at the start of its first answer.
    std::set<int> named;
    for (std::size_t a = 0; a < answers.size(); ++a) {
        const int group = Find(parent, static_cast<int>(a));
        if (group != largest && named.insert(group).second) {
            const TSlot& slot = runs[answers[a]].Slot;
            faults.push_back({TScanFault::Disconnected, slot.Col, slot.Row, -1});
        }
    }

    faults.insert(faults.end(), clueFaults.begin(), clueFaults.end());
    // Kinds follow the order of the TScanFault values, so reordering that enum reorders the
    // report; within a kind the order of discovery is kept.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const TScanFaultAt& a, const TScanFaultAt& b) { return a.Fault < b.Fault; });
    return faults;
}

// There is no default case, so a compiler can warn when a new fault has no message. The strings
// are literals, and the caller must not free them.
const char* ScanFaultText(TScanFault fault) {
    switch (fault) {
    case TScanFault::StrayRun: return "Слово без определения: на его первую букву не указывает ни одна стрелка.";
    case TScanFault::OrphanLetter: return "Буква не входит ни в одно слово.";
    case TScanFault::ClueNowhere: return "Стрелка определения не указывает на первую букву слова.";
    case TScanFault::ThreeClues: return "В клетке больше двух определений.";
    case TScanFault::ClueCellWithoutClue: return "Клетка для определений пуста.";
    case TScanFault::ClueWithoutText: return "Определение не написано.";
    case TScanFault::RunCluedTwice: return "На одно слово указывают два определения.";
    case TScanFault::RepeatedAnswer: return "Слово повторяется.";
    case TScanFault::Disconnected: return "Эти слова не связаны с остальной сеткой.";
    case TScanFault::EmptyCell: return "Пустая клетка вне картинки.";
    case TScanFault::LettersDisagree: return "Буквы в клетках не совпадают с ответом определения.";
    }
    return "";
}
