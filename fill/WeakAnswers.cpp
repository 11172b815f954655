/*
 * Complete slots are scored, sorted from the weakest up, and the list is then cut to the part
 * worth showing.
 */
#include "fill/WeakAnswers.h"

#include <algorithm>
#include <optional>

#include "basics/Letters.h"
#include "fill/GridFill.h"

std::vector<TWeakAnswer> WeakestAnswers(const TGridCells& grid, const TScoreOf& scoreOf, int minScore,
                                        std::size_t atLeast) {
    std::vector<TWeakAnswer> answers;
    if (!scoreOf)
        return answers;
    for (const TSlot& slot : GridSlots(grid)) {
        const std::string pattern = SlotPattern(grid, slot);
        if (pattern.find(' ') != std::string::npos)
            continue;
        std::string word = UpString(pattern);
        const std::optional<int> score = scoreOf(word);
        // BelowMinimum is settled here against the one minScore given, whatever the word's length.
        if (score)
            answers.push_back({slot, std::move(word), *score, *score < minScore});
    }
    std::stable_sort(answers.begin(), answers.end(),
                     [](const TWeakAnswer& a, const TWeakAnswer& b) { return a.Score < b.Score; });
    // The order is ascending, so the answers below the minimum stand together at the front and the
    // loop can stop at the first that is not. With atLeast 2, minimum 40 and scores 10, 20, 30,
    // 60, listed starts at 2 and ends at 3.
    std::size_t listed = std::min(atLeast, answers.size());
    while (listed < answers.size() && answers[listed].BelowMinimum)
        ++listed;
    answers.resize(listed);
    return answers;
}
