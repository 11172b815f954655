/*
 * Fills a grid by trying layouts until one can be filled with words or the time runs out.
 * MakeFrame turns the job into fixed and free cells; then each round of FillScanword proposes a
 * layout, checks that every run gets a clue, has MakeProblem translate it into a letter-filling
 * problem and passes that to SearchBestFill. WriteFill copies the first success into the result,
 * which until then holds the job's own grid. Runs are matched by position across the assignment,
 * SlotOfRun and the clue texts, so their order must not change within a round.
 */
#include "scanword/ScanwordFill.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <bit>
#include <random>

#include "basics/CellKinds.h"
#include "fill/FillLetters.h"
#include "fill/ImprovingFill.h"
#include "puzzle/ScanwordCheck.h"
#include "scanword/LayoutPlan.h"

namespace {

using TClock = std::chrono::steady_clock;

// The frame as the layout step sees it, with the letters of the fixed answers written in.
struct TFrame {
    TGridCells Cells;
    TLayoutFrame Layout{TLayoutPlan(1, 1), {}};
    int Unfixed = 0;
};

// Open and Empty cells are alike here: a fixed answer may write into either, and what is left goes
// to the search.
bool Free(const TGridCells& cells, const TScanwordLayout& layout, int col, int row) {
    const TScanCellKind kind = layout.KindOf(cells, col, row);
    return kind == TScanCellKind::Open || kind == TScanCellKind::Empty;
}

TFrame MakeFrame(const TScanwordFillJob& job) {
    TFrame frame{job.Cells, {TLayoutPlan(job.Cells.ColCount(), job.Cells.RowCount()), {}}, 0};
    TLayoutPlan& plan = frame.Layout.Start;
    std::vector<bool>& fixed = frame.Layout.Fixed;
    fixed.assign(static_cast<std::size_t>(plan.Cols()) * plan.Rows(), true);
    std::vector<bool> ends(fixed.size(), false);  // cells after a fixed answer: clue cells
    for (const TClueCell& cell : job.Layout.ClueCells())
        for (const TScanClue& clue : cell.Clues) {
            const TSlot start = AnswerStart(cell.Col, cell.Row, clue.Arrow);
            const int length = static_cast<int>(clue.Answer.size());
            // PlanRuns makes no run of one letter, so a shorter answer could not become a run and
            // is left out.
            bool fits = length >= 2;
            // The whole answer is checked before any of it is written, so a rejected one leaves no
            // letters behind. Letters of earlier answers are already in frame.Cells, so a crossing
            // must agree with them and the first answer in the layout's order wins.
            for (int k = 0; fits && k < length; ++k) {
                const int c = start.CellCol(k), r = start.CellRow(k);
                const std::string& text = frame.Cells.Cell(c, r);
                fits = frame.Cells.Contains(c, r) &&
                       (Free(frame.Cells, job.Layout, c, r) ||
                        (job.Layout.KindOf(frame.Cells, c, r) == TScanCellKind::Letter && text[0] == clue.Answer[k]));
            }
            const int endCol = start.CellCol(length), endRow = start.CellRow(length);
            // The cell after the answer must be able to stop it; a letter there would make the run
            // longer than the answer. The grid's edge stops it as well.
            if (fits && frame.Cells.Contains(endCol, endRow))
                fits = Free(frame.Cells, job.Layout, endCol, endRow) ||
                       job.Layout.KindOf(frame.Cells, endCol, endRow) == TScanCellKind::Clue ||
                       job.Layout.KindOf(frame.Cells, endCol, endRow) == TScanCellKind::Picture;
            if (!fits) {
                // A clue without an answer is no fixed answer left out, so it does not count.
                frame.Unfixed += !clue.Answer.empty();
                continue;
            }
            for (int k = 0; k < length; ++k)
                frame.Cells.SetCell(start.CellCol(k), start.CellRow(k), std::string(1, clue.Answer[k]));
            if (frame.Cells.Contains(endCol, endRow) && Free(frame.Cells, job.Layout, endCol, endRow))
                ends[plan.Index(endCol, endRow)] = true;
        }
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            const std::size_t at = plan.Index(c, r);
            switch (job.Layout.KindOf(frame.Cells, c, r)) {
            case TScanCellKind::Picture: plan.Set(c, r, TPlanCell::Picture); break;
            case TScanCellKind::Clue: plan.Set(c, r, TPlanCell::Clue); break;
            case TScanCellKind::Letter: plan.Set(c, r, TPlanCell::Letter); break;
            case TScanCellKind::Open:
            case TScanCellKind::Empty:
                plan.Set(c, r, ends[at] ? TPlanCell::Clue : TPlanCell::Letter);
                // A free cell that ends an answer becomes a fixed clue cell, since a flip to a
                // letter would lengthen that answer.
                fixed[at] = ends[at];
                break;
            }
        }
    return frame;
}

// The runs of the plan, those a fixed clue points to taking that clue alone.
std::vector<TPlanRun> RunsWithFixedClues(const TLayoutPlan& plan, const TScanwordLayout& layout) {
    std::vector<TPlanRun> runs = PlanRuns(plan);
    for (TPlanRun& run : runs)
        for (const TClueCell& cell : layout.ClueCells())
            for (const TScanClue& clue : cell.Clues) {
                const TSlot start = AnswerStart(cell.Col, cell.Row, clue.Arrow);
                // Start and direction identify the run; the answer is not compared, so a clue
                // without one pins its run too. With one source left, AssignClues cannot give the
                // run to another cell.
                if (start.Col == run.Slot.Col && start.Row == run.Slot.Row && start.Direction == run.Slot.Direction)
                    run.Sources = {{cell.Col, cell.Row, clue.Arrow}};
            }
    return runs;
}

// Upper clues first, as magazines split a cell: an answer to the right above one going down.
int ArrowRank(TScanArrow arrow) {
    switch (arrow) {
    case TScanArrow::UpThenRight: return 0;
    case TScanArrow::Right: return 1;
    case TScanArrow::RightThenDown: return 2;
    case TScanArrow::LeftThenDown: return 3;
    case TScanArrow::Down: return 4;
    case TScanArrow::DownThenRight: return 5;
    }
    return 6;
}

// The characters of UTF-8 text.
std::size_t Utf8Length(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped: a Cyrillic word of three letters
    // is six bytes and counts 3.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct TAttempt {
    TFillProblem Problem;
    std::vector<int> SlotOfRun;  // -1: a run whose letters were all fixed
    std::vector<int> CellOf;     // plan index -> problem cell, -1 for none
};

TAttempt MakeProblem(const TLayoutPlan& plan, const TGridCells& cells, const std::vector<TPlanRun>& runs) {
    TAttempt attempt;
    attempt.CellOf.assign(static_cast<std::size_t>(plan.Cols()) * plan.Rows(), -1);
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            if (!plan.IsLetter(c, r))
                continue;
            const int code = FillLetterCode(cells.Cell(c, r).empty() ? ' ' : cells.Cell(c, r)[0]);
            attempt.CellOf[plan.Index(c, r)] = static_cast<int>(attempt.Problem.Cells.size());
            // A negative code leaves the cell open to all letters; otherwise the mask has the
            // single bit of the letter already there.
            attempt.Problem.Cells.push_back(code < 0 ? kAllLetters : TLetterMask{1} << code);
        }
    for (const TPlanRun& run : runs) {
        TFillProblemSlot slot;
        std::string word;
        for (int k = 0; k < run.Slot.Length; ++k) {
            const int cell = attempt.CellOf[plan.Index(run.Slot.CellCol(k), run.Slot.CellRow(k))];
            slot.Cells.push_back(cell);
            const TLetterMask mask = attempt.Problem.Cells[static_cast<std::size_t>(cell)];
            // A mask with one bit is a fixed letter, and word grows only while every letter so far
            // is fixed. In a run of four with the third open it stops at two letters, so the run
            // becomes a slot.
            if (word.size() == static_cast<std::size_t>(k) && std::popcount(mask) == 1)
                word += FillLetterChar(std::countr_zero(mask));
        }
        if (word.size() == static_cast<std::size_t>(run.Slot.Length)) {
            // A run with nothing left to choose is no slot, but its word is listed as used so that
            // the fill can avoid repeating it.
            attempt.Problem.UsedWords.push_back(word);
            attempt.SlotOfRun.push_back(-1);
            continue;
        }
        attempt.SlotOfRun.push_back(static_cast<int>(attempt.Problem.Slots.size()));
        attempt.Problem.Slots.push_back(std::move(slot));
    }
    return attempt;
}

// The filled grid: letters, the frame's fixed clues, and a short clue for every other answer.
void WriteFill(const TScanwordFillJob& job, const TFrame& frame, const TLayoutPlan& plan,
               const std::vector<TPlanRun>& runs, TPlanAssignment assignment, const TAttempt& attempt,
               const TFillOutcome& outcome, TScanwordFillResult& result) {
    result.Cells = frame.Cells;
    result.Layout = job.Layout;
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r)
            if (plan.IsLetter(c, r) && result.Layout.KindOf(result.Cells, c, r) == TScanCellKind::Clue)
                result.Layout.RemoveClueCell(result.Cells, c, r);
    // Letters go in first because the words are read back from the grid below, fixed letters
    // included.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int slot = attempt.SlotOfRun[i];
        if (slot >= 0)
            WriteSlot(result.Cells, runs[i].Slot, outcome.Words[static_cast<std::size_t>(slot)]);
    }
    std::vector<std::string> words;
    std::vector<std::string> texts;
    std::vector<bool> long_;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        words.push_back(SlotPattern(result.Cells, runs[i].Slot));
        texts.push_back(job.ShortClue(words.back()));
        for (const TPlanSource& source : runs[i].Sources)
            if (const TClueCell* fixed = job.Layout.ClueCellAt(source.Col, source.Row))
                for (const TScanClue& given : fixed->Clues)
                    if (given.Arrow == source.Arrow && !given.Text.empty())
                        texts.back() = given.Text;
        // Exactly 16 characters still count as short; 17 are long.
        long_.push_back(Utf8Length(texts.back()) > kHalfCellClueCharacters);
    }
    // Must run before the clues are gathered, as it changes assignment, which is this function's
    // own copy.
    result.LongCluesShared = RelieveLongClues(plan, runs, long_, assignment);
    std::map<std::pair<int, int>, std::vector<TScanClue>> clues;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The cast needs every run to have a source: FillScanword comes here only with Unassigned
        // at 0, and RelieveLongClues keeps it so.
        const TPlanSource& source = runs[i].Sources[static_cast<std::size_t>(assignment.Source[i])];
        clues[{source.Col, source.Row}].push_back({source.Arrow, texts[i], words[i]});
    }
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            if (plan.At(c, r) != TPlanCell::Clue)
                continue;
            std::vector<TScanClue>& cell = clues[{c, r}];
            std::stable_sort(cell.begin(), cell.end(),
                             [](const TScanClue& a, const TScanClue& b) { return ArrowRank(a.Arrow) < ArrowRank(b.Arrow); });
            result.Layout.SetClueCell(result.Cells, c, r, cell);
        }
    result.Answers = static_cast<int>(runs.size());
}

}  // namespace

int CountEmptyCells(const TGridCells& cells, const TScanwordLayout& layout) {
    int empty = 0;
    for (const TScanFaultAt& fault : CheckScanword(cells, layout))
        empty += fault.Fault == TScanFault::EmptyCell || fault.Fault == TScanFault::ClueCellWithoutClue;
    return empty;
}

TScanwordFillResult FillScanword(const TScanwordFillJob& job) {
    const auto start = TClock::now();
    const auto deadline = start + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(job.Seconds));
    TScanwordFillResult result;
    result.Cells = job.Cells;
    result.Layout = job.Layout;
    const TFrame frame = MakeFrame(job);
    result.Unfixed = frame.Unfixed;
    const TWordScores scores = BestScores(job.Words);
    std::mt19937_64 random(job.Seed);
    // The first layout's share of the time; each next one gets a quarter more.
    double share = std::max(1.0, job.Seconds / 5);
    const auto cancelled = [&job] { return job.Cancel && job.Cancel->load(); };
    while (TClock::now() < deadline && !cancelled()) {
        const TLayoutPlan plan = ProposeLayout(frame.Layout, job.Rules, random, deadline, job.Cancel);
        ++result.Layouts;
        // The annealing returns its best plan even if that still breaks a rule, for instance when
        // it was stopped early.
        if (!LayoutCost(plan, job.Rules).Sound())
            continue;
        const std::vector<TPlanRun> runs = RunsWithFixedClues(plan, job.Layout);
        const TPlanAssignment assignment = AssignClues(plan, runs);
        // LayoutCost matched the runs against all their possible clue cells. With the fixed clues
        // pinned to theirs, a sound plan can still come up short, so it is checked again.
        if (assignment.Unassigned > 0 || assignment.IdleClueCells > 0)
            continue;
        const TAttempt attempt = MakeProblem(plan, frame.Cells, runs);
        const double left = std::chrono::duration<double>(deadline - TClock::now()).count();
        TFillOptions options;
        // With 30 seconds the shares are 6, 7.5, 9.375 and so on, each cut to what remains before
        // the deadline. Layouts rejected above do not raise the share.
        options.Seconds = std::min(left, share);
        options.Seed = random();
        options.Cancel = job.Cancel;
        share *= 1.25;
        if (options.Seconds <= 0)
            break;
        const TFillOutcome outcome = SearchBestFill(attempt.Problem, job.Words, job.Scores, options);
        if (outcome.Status != TFillStatus::Filled)
            continue;
        WriteFill(job, frame, plan, runs, assignment, attempt, outcome, result);
        result.Scores = ScoreFill(attempt.Problem, outcome, scores, job.Scores);
        result.Filled = true;
        break;
    }
    // A cancel that arrives once a fill has been written does not turn it into a cancelled result.
    result.Cancelled = !result.Filled && cancelled();
    result.EmptyCells = CountEmptyCells(result.Cells, result.Layout);
    return result;
}
