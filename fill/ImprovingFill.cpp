#include "fill/ImprovingFill.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "fill/FillLimits.h"
#include "fill/FillSearch.h"
#include "fill/ScoreFloors.h"
#include "fill/WordIndex.h"

namespace {

using TClock = std::chrono::steady_clock;

std::vector<std::string> WordsOf(const std::vector<TScoredWord>& words) {
    std::vector<std::string> all;
    all.reserve(words.size());
    for (const TScoredWord& word : words)
        all.push_back(word.Word);
    return all;
}

class TImprover {
public:
    TImprover(const TFillProblem& problem, const std::vector<TScoredWord>& words, const TScorePolicy& policy,
              const TFillOptions& options, const TFillImproved& improved);
    TFillOutcome Run();

private:
    double Left() const;
    bool Stopped(const TFillOutcome& outcome) const;
    TFillOutcome Refill(const std::vector<char>& region, const std::vector<int>& floors, double seconds, double weight);
    void Keep(TFillOutcome outcome);
    std::vector<char> Around(const std::vector<int>& seeds, int radius, bool& whole) const;
    int KeptFloor(int slot, int floor) const;
    int FreeLowest(const TFillScores& scores) const;
    bool RaiseLowest();
    bool RaiseMean();

    const TFillProblem& problem_;
    TScorePolicy policy_;
    TFillOptions options_;
    const TFillImproved& improved_;
    TWordScores scores_;
    TWordIndex index_;
    TScoreFloors floors_;
    std::vector<std::vector<int>> crossings_;  // per slot, the variable slots sharing a cell with it
    std::vector<int> variables_;
    // The variable slots whose score the refills raise: not those the given letters spell out
    // whole (they hold their one word whatever the fill does), nor those the given letters
    // leave no word above the lowest (found when a refill of every slot has no candidate there).
    std::vector<int> free_;
    TClock::time_point deadline_;
    std::mt19937_64 random_;
    bool stop_ = false;        // cancelled or out of memory: the best so far is the answer
    TFillOutcome best_;
    TFillScores bestScores_;
    long bestSum_ = 0;
    long tried_ = 0, failures_ = 0, restarts_ = 0;
    // Where the search for a better fill stands: the radius of the next refill for the
    // lowest (0 once no refill can raise it), and for the mean the radius and the slots
    // already tried around since the best fill last changed.
    int lowestRadius_ = 1;
    int meanRadius_ = 1;
    std::vector<char> meanTried_;
};

TImprover::TImprover(const TFillProblem& problem, const std::vector<TScoredWord>& words, const TScorePolicy& policy,
                     const TFillOptions& options, const TFillImproved& improved)
    : problem_(problem), policy_(policy), options_(options), improved_(improved), scores_(BestScores(words)),
      index_(WordsOf(words)), floors_(index_, scores_), random_(options.Seed) {
    const double seconds = std::max(0.0, std::min(options.Seconds, 1e7));
    deadline_ = TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(seconds));
    // The slots of each cell, to find which variable slots cross.
    std::vector<std::vector<int>> slotsOfCell(problem.Cells.size());
    for (std::size_t s = 0; s < problem.Slots.size(); ++s) {
        if (!problem.Slots[s].Variable)
            continue;
        variables_.push_back(static_cast<int>(s));
        bool open = false;
        for (int c : problem.Slots[s].Cells) {
            if (c >= 0 && static_cast<std::size_t>(c) < slotsOfCell.size()) {
                slotsOfCell[c].push_back(static_cast<int>(s));
                open = open || (problem.Cells[c] & (problem.Cells[c] - 1)) != 0;
            }
        }
        if (open)
            free_.push_back(static_cast<int>(s));
    }
    crossings_.resize(problem.Slots.size());
    for (const std::vector<int>& slots : slotsOfCell) {
        for (int a : slots) {
            for (int b : slots) {
                if (a != b)
                    crossings_[a].push_back(b);
            }
        }
    }
}

double TImprover::Left() const {
    return std::chrono::duration<double>(deadline_ - TClock::now()).count();
}

bool TImprover::Stopped(const TFillOutcome& outcome) const {
    return outcome.Status == TFillStatus::Cancelled || outcome.Status == TFillStatus::MemoryLimit;
}

// Fills the region's slots again around the best fill's other words (all of them when there
// is no best fill yet); the outcome holds the words of every slot.
TFillOutcome TImprover::Refill(const std::vector<char>& region, const std::vector<int>& floors, double seconds,
                               double weight) {
    TFillProblem sub;
    sub.UsedWords = problem_.UsedWords;
    sub.Cells = problem_.Cells;
    const bool keeps = best_.Status == TFillStatus::Filled;
    for (int s : variables_) {
        if (region[s] || !keeps)
            continue;
        const std::string& word = best_.Words[s];
        sub.UsedWords.push_back(word);
        const std::vector<int>& cells = problem_.Slots[s].Cells;
        for (std::size_t p = 0; p < cells.size() && p < word.size(); ++p)
            sub.Cells[cells[p]] = TLetterMask{1} << FillLetterCode(word[p]);
    }
    std::vector<int> origin;
    for (std::size_t s = 0; s < problem_.Slots.size(); ++s) {
        if (problem_.Slots[s].Variable && !region[s] && keeps)
            continue;
        TFillProblemSlot slot = problem_.Slots[s];
        slot.Floor = floors[s];
        sub.Slots.push_back(std::move(slot));
        origin.push_back(static_cast<int>(s));
    }
    TFillOptions options = options_;
    options.Seconds = std::max(0.0, std::min(seconds, Left()));
    options.Seed = random_();
    options.ScoreWeight = weight;
    // Once there is a fill every slot holds a word, whatever a refill has put back so far.
    if (keeps)
        options.Filled = nullptr;
    TFillOutcome found = SearchFill(sub, index_, options, &floors_);
    tried_ += found.Tried;
    failures_ += found.Failures;
    restarts_ += found.Restarts;
    if (found.Status == TFillStatus::NoCandidate && found.Slot >= 0 && static_cast<std::size_t>(found.Slot) < origin.size())
        found.Slot = origin[found.Slot];
    if (found.Status != TFillStatus::Filled)
        return found;
    std::vector<std::string> words = keeps ? best_.Words : std::vector<std::string>(problem_.Slots.size());
    for (std::size_t k = 0; k < origin.size(); ++k) {
        if (problem_.Slots[origin[k]].Variable)
            words[origin[k]] = found.Words[k];
    }
    found.Words = std::move(words);
    return found;
}

// Makes the fill the best so far and tells of it.
void TImprover::Keep(TFillOutcome outcome) {
    best_ = std::move(outcome);
    bestScores_ = ScoreFill(problem_, best_, scores_, policy_);
    bestSum_ = 0;
    for (int score : bestScores_.SlotScores)
        bestSum_ += std::max(score, 0);
    meanRadius_ = 1;
    meanTried_.assign(problem_.Slots.size(), 0);
    if (improved_)
        improved_(best_, bestScores_);
}

// The seeds and the variable slots up to `radius` crossings away; `whole` tells whether that
// is every variable slot. A region that holds all the slots its crossings reach is every
// slot: apart from the rest of the grid, it is still bound to it by the words it may not repeat.
std::vector<char> TImprover::Around(const std::vector<int>& seeds, int radius, bool& whole) const {
    std::vector<char> region(problem_.Slots.size(), 0);
    std::vector<int> ring = seeds;
    std::size_t count = 0;
    for (int s : seeds)
        count += region[s] ? 0 : 1, region[s] = 1;
    for (int step = 0; step < radius && !ring.empty(); ++step) {
        std::vector<int> next;
        for (int s : ring) {
            for (int x : crossings_[s]) {
                if (!region[x]) {
                    region[x] = 1;
                    ++count;
                    next.push_back(x);
                }
            }
        }
        ring = std::move(next);
    }
    if (ring.empty()) {
        for (int s : variables_)
            region[s] = 1;
        count = variables_.size();
    }
    whole = count == variables_.size();
    return region;
}

// The floor a refill gives the slot: `floor`, and the minimum of its length besides where the
// best fill's word meets it.
int TImprover::KeptFloor(int slot, int floor) const {
    const int minimum = policy_.MinimumFor(static_cast<int>(problem_.Slots[slot].Cells.size()));
    return bestScores_.SlotScores[slot] >= minimum ? std::max(floor, minimum) : floor;
}

// The lowest score of the slots a refill can change (kMaxScore when there is none).
int TImprover::FreeLowest(const TFillScores& scores) const {
    int lowest = kMaxScore;
    for (int s : free_)
        lowest = std::min(lowest, scores.SlotScores[s]);
    return lowest;
}

// One refill for a higher lowest score; false when none is left to try.
bool TImprover::RaiseLowest() {
    const int lowest = FreeLowest(bestScores_);
    if (lowestRadius_ == 0 || lowest >= kMaxScore)
        return false;
    std::vector<int> weakest;
    for (int s : free_) {
        if (bestScores_.SlotScores[s] <= lowest)
            weakest.push_back(s);
    }
    bool whole = false;
    const std::vector<char> region = Around(weakest, lowestRadius_, whole);
    std::vector<int> floors(problem_.Slots.size(), 0);
    for (int s : free_) {
        if (region[s])
            floors[s] = lowest + 1;
    }
    const double seconds = whole ? Left() * kWholeRefillTimeShare : kRefillSecondsPerRadius * lowestRadius_;
    TFillOutcome found = Refill(region, floors, seconds, kRefillScoreWeight);
    if (found.Status == TFillStatus::Filled) {
        Keep(std::move(found));
        lowestRadius_ = 1;
    } else if (whole && found.Status == TFillStatus::NoCandidate && found.Slot >= 0 &&
               std::find(free_.begin(), free_.end(), found.Slot) != free_.end()) {
        free_.erase(std::find(free_.begin(), free_.end(), found.Slot));
        lowestRadius_ = 1;
    } else {
        stop_ = Stopped(found);
        lowestRadius_ = whole ? 0 : lowestRadius_ + 1;
    }
    return true;
}

// One refill for a higher mean; false when every region has been tried.
bool TImprover::RaiseMean() {
    // The weakest word not yet tried at this radius.
    int seed = -1;
    for (; meanRadius_ <= kMaxMeanRadius && seed < 0; ) {
        for (int s : free_) {
            if (!meanTried_[s] && bestScores_.SlotScores[s] < kMaxScore &&
                (seed < 0 || bestScores_.SlotScores[s] < bestScores_.SlotScores[seed]))
                seed = s;
        }
        if (seed < 0) {
            ++meanRadius_;
            std::fill(meanTried_.begin(), meanTried_.end(), 0);
        }
    }
    if (seed < 0)
        return false;
    meanTried_[seed] = 1;
    bool whole = false;
    const std::vector<char> region = Around({seed}, meanRadius_, whole);
    const int lowest = FreeLowest(bestScores_);
    std::vector<int> floors(problem_.Slots.size(), 0);
    for (int s : free_) {
        if (region[s])
            floors[s] = KeptFloor(s, lowest);
    }
    floors[seed] = KeptFloor(seed, bestScores_.SlotScores[seed] + 1);
    TFillOutcome found = Refill(region, floors, kRefillSecondsPerRadius * meanRadius_, kRefillScoreWeight);
    stop_ = Stopped(found);
    if (found.Status != TFillStatus::Filled)
        return true;
    const TFillScores scores = ScoreFill(problem_, found, scores_, policy_);
    long sum = 0;
    for (int score : scores.SlotScores)
        sum += std::max(score, 0);
    const int foundLowest = FreeLowest(scores);
    if (foundLowest > lowest || (foundLowest == lowest && sum > bestSum_))
        Keep(std::move(found));
    return true;
}

TFillOutcome TImprover::Run() {
    const std::vector<char> all(problem_.Slots.size(), 1);
    const std::vector<int> noFloors(problem_.Slots.size(), 0);
    TFillOutcome first = Refill(all, noFloors, Left(), kFirstFillScoreWeight);
    if (first.Status != TFillStatus::Filled) {
        first.Tried = tried_;
        first.Failures = failures_;
        first.Restarts = restarts_;
        return first;
    }
    Keep(std::move(first));
    if (options_.Filled)
        options_.Filled->store(static_cast<int>(variables_.size()), std::memory_order_relaxed);
    if (!options_.FirstOnly && !variables_.empty()) {
        while (!stop_ && Left() > 0) {
            if (!RaiseLowest() && !RaiseMean())
                break;
        }
    }
    best_.Tried = tried_;
    best_.Failures = failures_;
    best_.Restarts = restarts_;
    return best_;
}

}  // namespace

TFillOutcome SearchBestFill(const TFillProblem& problem, const std::vector<TScoredWord>& words,
                            const TScorePolicy& policy, const TFillOptions& options, const TFillImproved& improved) {
    return TImprover(problem, words, policy, options, improved).Run();
}
