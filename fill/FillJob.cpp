/*
 * Runs one fill from start to end and words its outcome for the user. RunFillJob plans the slots,
 * gathers and scores words for their lengths, places theme words if there are any and plans again
 * around them, then searches and writes the outcome into a copy of the job's grid. The text
 * functions work from the finished TFillJobResult, whose slot numbers refer to its final plan.
 * Their Russian text is in Cp1251, like the grid's letters.
 */
#include "fill/FillJob.h"

#include <algorithm>
#include <chrono>

#include "basics/Cp1251.h"
#include "fill/FillWords.h"
#include "fill/ImprovingFill.h"
#include "fill/OwnFillWords.h"
#include "fill/ThemeWords.h"

TFillJobResult RunFillJob(const TFillJob& job) {
    // Started before the words are gathered, so the time taken off for a theme covers the
    // gathering as well as the placing.
    const auto start = std::chrono::steady_clock::now();
    TFillJobResult result;
    result.Grid = job.Grid;
    result.Plan = PlanGridFill(job.Grid, job.Region);
    std::vector<int> lengths;
    for (const TSlot& slot : result.Plan.Slots)
        lengths.push_back(slot.Length);
    TClueCheck clues = job.Clues;
    // Runs up to and including kMaxWordLength, as the table is indexed by the length itself.
    for (int length = 0; length <= kMaxWordLength; ++length)
        clues.MinimumOfLength[length] = job.Scores.MinimumFor(length);
    std::vector<TScoredWord> words = GatherScoredFillWords(
        job.Dictionaries, lengths, [&](const std::string& text) { result.Messages.push_back(text); }, clues);
    ApplyOwnWords(job.Own, lengths, words);
    for (TScoredWord& word : words) {
        if (word.Clued)
            continue;
        // Keeps a word without a clue usable but under the minimum of its length. With a minimum
        // of 50, a score of 80 becomes 49 and one of 30 stays; with a minimum of 0 the cap would
        // be -1, and the outer max lifts it to 0.
        word.Score = std::max(0, std::min(word.Score, clues.MinimumOfLength[word.Word.size()] - 1));
        result.Unclued.push_back(word.Word);
    }
    // BelowMinimumText looks words up here by binary search, so the list must stay sorted.
    std::sort(result.Unclued.begin(), result.Unclued.end());
    result.Unclued.erase(std::unique(result.Unclued.begin(), result.Unclued.end()), result.Unclued.end());
    // Taken after the capping, so the final scoring sees the lowered scores too.
    const TWordScores scores = BestScores(words);
    result.Words = scores.size();
    TFillOptions options = job.Options;
    if (!job.Theme.empty()) {
        TThemePlacement theme = PlaceThemeWords(job.Grid, job.Region, job.Theme, words, job.Scores, job.Options);
        result.Grid = std::move(theme.Grid);
        // The first plan describes the grid without its theme words, so the search needs a new one
        // made from the changed grid.
        result.Plan = PlanGridFill(result.Grid, job.Region, theme.Slots);
        result.ThemePlaced = std::move(theme.Placed);
        result.ThemeUnplaced = std::move(theme.Unplaced);
        options.Seconds -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    result.Outcome = SearchBestFill(result.Plan.Problem, words, job.Scores, options, job.Improved);
    // Any other status leaves Scores as constructed, while the grid is written below whatever the
    // status.
    if (result.Outcome.Status == TFillStatus::Filled)
        result.Scores = ScoreFill(result.Plan.Problem, result.Outcome, scores, job.Scores);
    WriteGridFill(result.Grid, result.Plan, result.Outcome);
    return result;
}

std::string SlotDescription(const TGridCells& grid, const TSlot& slot, bool russian) {
    // A cell may hold any byte; a control character (a NUL among them) is shown by its code,
    // never sent raw to a terminal or a message box.
    std::string pattern;
    for (const char c : SlotPattern(grid, slot)) {
        // Where char is signed, a Cyrillic byte such as 0xC0 would be negative, pass the test for
        // control characters and index the hex digits below zero. Byte 0x1F is shown as \x1F.
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            pattern += '?';
        } else if (byte < 0x20 || byte == 0x7F) {
            const char* hex = "0123456789ABCDEF";
            pattern += std::string("\\x") + hex[byte >> 4] + hex[byte & 0x0F];
        } else {
            pattern += c;
        }
    }
    const bool across = slot.Direction == TSlotDirection::Across;
    const std::string col = std::to_string(slot.Col + 1);
    const std::string row = std::to_string(slot.Row + 1);
    if (!russian)
        return std::string(across ? "across" : "down") + " at column " + col + ", row " + row + ": " + pattern;
    // The source literals are UTF-8 and the pattern is Cp1251, so the labels are converted to keep
    // the string in one encoding.
    return Utf8ToCp1251(across ? "по горизонтали" : "по вертикали") + ", " + Utf8ToCp1251("столбец ") + col +
           ", " + Utf8ToCp1251("строка ") + row + ": " + pattern;
}

std::string BelowMinimumText(const TFillJobResult& result) {
    std::string text;
    for (int s : result.Scores.BelowMinimum) {
        const TSlot& slot = result.Plan.Slots.at(s);
        const std::string word = SlotPattern(result.Grid, slot);
        // A word without a clue is named as such instead of by its score, which was lowered by the
        // cap and would mislead.
        const bool unclued = std::binary_search(result.Unclued.begin(), result.Unclued.end(), word);
        text += SlotDescription(result.Grid, slot, true) +
                (unclued ? Utf8ToCp1251(" (нет определения)")
                         : Utf8ToCp1251(" (оценка ") + std::to_string(result.Scores.SlotScores.at(s)) + ")") +
                "\n";
    }
    return text;
}

std::string ThemeUnplacedText(const TFillJobResult& result) {
    std::string text;
    // The heading is added only before the first word, so an empty list gives an empty text and
    // two words give one heading and one comma.
    for (const std::string& word : result.ThemeUnplaced)
        text += (text.empty() ? Utf8ToCp1251("Не удалось поставить: ") : std::string(", ")) + word;
    return text;
}

std::string FillFailureText(const TFillJobResult& result, int seconds) {
    switch (result.Outcome.Status) {
    case TFillStatus::Filled:
        return {};
    case TFillStatus::NoCandidate:
        // Outcome.Slot must be a valid slot number with this status, as at() throws for any other.
        return Utf8ToCp1251("Заполнить нельзя: ни одно слово не подходит к слову ") +
               SlotDescription(result.Grid, result.Plan.Slots.at(result.Outcome.Slot), true);
    case TFillStatus::Exhausted:
        return Utf8ToCp1251("Заполнить нельзя: перебраны все варианты.");
    case TFillStatus::TimeLimit:
        // Prints the limit the caller passes in, not a measured time.
        return Utf8ToCp1251("Заполнение остановлено: прошло ") + std::to_string(seconds) + Utf8ToCp1251(" с.");
    case TFillStatus::MemoryLimit:
        return Utf8ToCp1251("Заполнение остановлено: не хватает памяти.");
    case TFillStatus::Cancelled:
        return Utf8ToCp1251("Заполнение остановлено.");
    }
    // The switch has no default label, so a compiler can warn about a status added later; until it
    // is given a case, such a status yields an empty text, the same as Filled.
    return {};
}
