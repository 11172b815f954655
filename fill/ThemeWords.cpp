#include "fill/ThemeWords.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <random>

#include "basics/CellKinds.h"
#include "basics/Letters.h"
#include "fill/FillLetters.h"
#include "fill/FillLimits.h"
#include "fill/FillSearch.h"
#include "fill/ScoreFloors.h"
#include "fill/WordIndex.h"
#include "search/core/SearchLimits.h"

TSlot HalfTurnSlot(const TGridCells& grid, const TSlot& slot) {
    TSlot turned = slot;
    if (slot.Direction == TSlotDirection::Across) {
        turned.Col = grid.ColCount() - slot.Col - slot.Length;
        turned.Row = grid.RowCount() - 1 - slot.Row;
    } else {
        turned.Col = grid.ColCount() - 1 - slot.Col;
        turned.Row = grid.RowCount() - slot.Row - slot.Length;
    }
    return turned;
}

namespace {

using TClock = std::chrono::steady_clock;

// Whether the word may go into the slot: every letter agrees with the grid's, and the slot
// has an empty cell the fill may write.
bool Fits(const TGridCells& grid, const TFillRegion& region, const TSlot& slot, const std::string& word) {
    if (static_cast<int>(word.size()) != slot.Length)
        return false;
    bool open = false;
    for (int k = 0; k < slot.Length; ++k) {
        const std::string& text = grid.Cell(slot.CellCol(k), slot.CellRow(k));
        const char c = text.empty() ? EmptyChar : text[0];
        if (c == EmptyChar)
            open = open || InFillRegion(region, slot.CellCol(k), slot.CellRow(k));
        else if (UpperCase(c) != word[k])
            return false;
    }
    return open;
}

bool IsThemeWord(const std::string& word) {
    return static_cast<int>(word.size()) >= kMinWordLength && static_cast<int>(word.size()) <= kMaxWordLength &&
           std::all_of(word.begin(), word.end(), [](char c) { return FillLetterCode(c) >= 0; });
}

class TPlacer {
public:
    TPlacer(const TGridCells& grid, const TFillRegion& region, const std::vector<TScoredWord>& words,
            const TScorePolicy& policy, const TFillOptions& options, TClock::time_point deadline);
    // Starts again from the grid as given, with slots tried in another order.
    void Reset(const TGridCells& grid, std::uint64_t seed);
    bool TryPair(const std::string& a, const std::string& b);
    bool TrySingle(const std::string& word);
    TThemePlacement& Placement() { return placement_; }

private:
    double Left() const { return std::chrono::duration<double>(deadline_ - TClock::now()).count(); }
    std::vector<TSlot> Candidates(int length, bool selfTurnedFirst);
    bool StillFills(const std::vector<std::pair<TSlot, std::string>>& places, bool atMinimum);
    bool TryAt(const std::vector<std::pair<TSlot, std::string>>& places, bool atMinimum);

    TThemePlacement placement_;
    TFillRegion region_;
    TScorePolicy policy_;
    TFillOptions options_;
    TWordIndex index_;
    TScoreFloors floors_;
    std::vector<TSlot> slots_;
    TClock::time_point deadline_;
    std::mt19937_64 random_;
};

std::vector<std::string> WordsOf(const std::vector<TScoredWord>& words) {
    std::vector<std::string> all;
    for (const TScoredWord& word : words)
        all.push_back(word.Word);
    return all;
}

TPlacer::TPlacer(const TGridCells& grid, const TFillRegion& region, const std::vector<TScoredWord>& words,
                 const TScorePolicy& policy, const TFillOptions& options, TClock::time_point deadline)
    : region_(region), policy_(policy), options_(options), index_(WordsOf(words)), floors_(index_, BestScores(words)),
      slots_(GridSlots(grid)), deadline_(deadline) {
    Reset(grid, options.Seed);
}

void TPlacer::Reset(const TGridCells& grid, std::uint64_t seed) {
    placement_ = {};
    placement_.Grid = grid;
    random_.seed(seed);
}

// The slots of the length in an order of the seed's; with `selfTurnedFirst`, those the half
// turn maps onto themselves come first.
std::vector<TSlot> TPlacer::Candidates(int length, bool selfTurnedFirst) {
    std::vector<TSlot> found;
    for (const TSlot& slot : slots_) {
        if (slot.Length == length)
            found.push_back(slot);
    }
    std::shuffle(found.begin(), found.end(), random_);
    if (selfTurnedFirst) {
        std::stable_partition(found.begin(), found.end(), [&](const TSlot& slot) {
            return SameSlot(HalfTurnSlot(placement_.Grid, slot), slot);
        });
    }
    return found;
}

// Whether the grid with the words placed so far still has a fill, as the search finds one in
// its short time; `atMinimum`: one whose words across the newly placed ones score at or above
// their lengths' minimum (elsewhere an earlier theme word may leave no such word).
bool TPlacer::StillFills(const std::vector<std::pair<TSlot, std::string>>& places, bool atMinimum) {
    TGridFillPlan plan = PlanGridFill(placement_.Grid, region_, placement_.Slots);
    for (std::size_t s = 0; s < plan.Slots.size() && atMinimum; ++s) {
        const TSlot& slot = plan.Slots[s];
        bool crosses = false;
        for (int k = 0; k < slot.Length && !crosses; ++k) {
            for (const auto& place : places) {
                const TSlot& placed = place.first;
                for (int j = 0; j < placed.Length && !crosses; ++j)
                    crosses = placed.CellCol(j) == slot.CellCol(k) && placed.CellRow(j) == slot.CellRow(k);
            }
        }
        if (crosses && plan.Problem.Slots[s].Variable)
            plan.Problem.Slots[s].Floor = policy_.MinimumFor(slot.Length);
    }
    TFillOptions options = options_;
    options.Seconds = std::max(0.0, std::min(kThemeCheckSeconds, Left()));
    options.Seed = random_();
    options.Filled = nullptr;
    return SearchFill(plan.Problem, index_, options, &floors_).Status == TFillStatus::Filled;
}

// Writes the words into their slots when each fits and the grid still fills; else leaves
// the grid as it was.
bool TPlacer::TryAt(const std::vector<std::pair<TSlot, std::string>>& places, bool atMinimum) {
    const TGridCells before = placement_.Grid;
    const std::size_t slotsBefore = placement_.Slots.size();
    for (const auto& [slot, word] : places) {
        if (!Fits(placement_.Grid, region_, slot, word)) {
            placement_.Grid = before;
            placement_.Slots.resize(slotsBefore);
            return false;
        }
        WriteSlot(placement_.Grid, slot, word);
        placement_.Slots.push_back(slot);
    }
    if (StillFills(places, atMinimum))
        return true;
    placement_.Grid = before;
    placement_.Slots.resize(slotsBefore);
    return false;
}

// A place where the rest still fills with words at the minimum first; only when there is
// none, one where it fills at all.
bool TPlacer::TryPair(const std::string& a, const std::string& b) {
    const std::vector<TSlot> candidates = Candidates(static_cast<int>(a.size()), false);
    for (const bool atMinimum : {true, false}) {
        int tried = 0;
        for (const TSlot& slot : candidates) {
            const TSlot turned = HalfTurnSlot(placement_.Grid, slot);
            const bool paired = !SameSlot(turned, slot) && std::any_of(slots_.begin(), slots_.end(), [&](const TSlot& s) {
                return SameSlot(s, turned);
            });
            if (!paired || !Fits(placement_.Grid, region_, slot, a) || !Fits(placement_.Grid, region_, turned, b))
                continue;
            if (tried++ >= kThemeSlotsTried || Left() <= 0)
                break;
            if (TryAt({{slot, a}, {turned, b}}, atMinimum))
                return true;
        }
    }
    return false;
}

bool TPlacer::TrySingle(const std::string& word) {
    const std::vector<TSlot> candidates = Candidates(static_cast<int>(word.size()), true);
    for (const bool atMinimum : {true, false}) {
        int tried = 0;
        for (const TSlot& slot : candidates) {
            if (!Fits(placement_.Grid, region_, slot, word))
                continue;
            if (tried++ >= kThemeSlotsTried || Left() <= 0)
                break;
            if (TryAt({{slot, word}}, atMinimum))
                return true;
        }
    }
    return false;
}

}  // namespace

TThemePlacement PlaceThemeWords(const TGridCells& grid, const TFillRegion& region, const std::vector<std::string>& theme,
                                const std::vector<TScoredWord>& words, const TScorePolicy& policy,
                                const TFillOptions& options) {
    const double seconds = std::max(0.0, std::min(options.Seconds * kThemeTimeShare, 1e7));
    const TClock::time_point deadline =
        TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(seconds));
    TPlacer placer(grid, region, words, policy, options, deadline);
    // The distinct words in capitals, in the order given.
    std::vector<std::string> given;
    for (const std::string& word : theme) {
        const std::string upper = UpString(word);
        if (std::find(given.begin(), given.end(), upper) == given.end())
            given.push_back(upper);
    }
    // Longest first: the long words have the fewest slots to go to.
    std::map<std::size_t, std::vector<std::size_t>, std::greater<>> byLength;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (IsThemeWord(given[i]))
            byLength[given[i].size()].push_back(i);
    }
    // The slots taken by the first words decide where the later ones can go: while some word
    // is left out and time remains, the words are placed again in another order of slots, and
    // the placement that holds the most is kept.
    TThemePlacement best;
    std::vector<char> bestPlaced;
    for (int attempt = 0; attempt < kThemeAttempts && (attempt == 0 || TClock::now() < deadline); ++attempt) {
        placer.Reset(grid, options.Seed + static_cast<std::uint64_t>(attempt));
        std::vector<char> placed(given.size(), 0);
        for (const auto& [length, indexes] : byLength) {
            std::size_t k = 0;
            for (; k + 1 < indexes.size(); k += 2) {
                const std::size_t a = indexes[k];
                const std::size_t b = indexes[k + 1];
                if (placer.TryPair(given[a], given[b])) {
                    placed[a] = placed[b] = 1;
                    continue;
                }
                placed[a] = placer.TrySingle(given[a]);
                placed[b] = placer.TrySingle(given[b]);
            }
            if (k < indexes.size())
                placed[indexes[k]] = placer.TrySingle(given[indexes[k]]);
        }
        const auto count = [](const std::vector<char>& marks) { return std::count(marks.begin(), marks.end(), 1); };
        if (attempt == 0 || count(placed) > count(bestPlaced)) {
            best = std::move(placer.Placement());
            bestPlaced = placed;
        }
        if (count(bestPlaced) == static_cast<long>(byLength.empty() ? 0 : given.size()) ||
            (options.Cancel && options.Cancel->load()))
            break;
    }
    for (std::size_t i = 0; i < given.size(); ++i)
        (bestPlaced.size() == given.size() && bestPlaced[i] ? best.Placed : best.Unplaced).push_back(given[i]);
    if (best.Grid.ColCount() == 0)
        best.Grid = grid;
    return best;
}
