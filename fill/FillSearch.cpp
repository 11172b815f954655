#include "fill/FillSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "fill/BitBlocks.h"
#include "fill/FillLimits.h"

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

struct TSlotState {
    const TWordList* Words = nullptr;
    std::vector<int> Cells;
    bool Variable = true;
    TBlocks Domain;
    // Every candidate lies in blocks [Lo, Hi) of Domain. The words are in alphabetical
    // order, so a slot whose first letters are settled keeps its candidates in a few blocks,
    // and narrowing it looks at those alone.
    std::size_t Lo = 0;
    std::size_t Hi = 0;
    std::size_t Count = 0;
    TBlocks Reasons;        // the decisions the narrowing of Domain depends on
    int Depth = 0;          // the decision that put a word here; 0 while it holds none
    std::size_t Word = npos;
    std::size_t SavedIn = npos;  // the segment whose trail holds this slot's earlier state
    bool Queued = false;
    long Weight = 0;             // how often no other word of its length was left for it
    // Per position and letter, the block where a candidate with that letter was last found:
    // looked at first, it mostly answers at once, and a stale one only costs a full look.
    std::vector<std::uint32_t> Residues;
};

struct TCellState {
    TLetterMask Mask = kAllLetters;
    int Slots[2] = {-1, -1};
    int Positions[2] = {0, 0};
    std::size_t SavedIn = npos;
    long Weight = 1;  // one more each time narrowing through this crossing left a slot empty
};

struct TTrailEntry {
    int Slot = -1;  // -1: a cell's letters
    int Cell = -1;
    TBlocks Domain;
    TBlocks Reasons;
    std::size_t Lo = 0;
    std::size_t Hi = 0;
    std::size_t Count = 0;
    TLetterMask Mask = 0;
    std::size_t SavedIn = npos;
};

// What an entry holds, as the memory bound counts it.
std::size_t TrailBytes(const TTrailEntry& entry) {
    return (entry.Domain.size() + entry.Reasons.size()) * 8 + sizeof(TTrailEntry);
}

// A word the no-repeat rule took out of another slot of its length. A decision takes its word
// out of every slot of that length, which on a large grid are hundreds; recording the word
// alone, instead of a copy of each slot's candidates, keeps the trail small and the step fast.
struct TTakenWord {
    int Slot = -1;
    std::uint32_t Word = 0;
    bool ReasonWasSet = false;  // the decision's bit in the slot's reasons, before
};

// One decision: its slot and word, and where its trail and its taken words begin. Segment 0
// is the root.
struct TSegment {
    std::size_t Id = 0;
    std::size_t TrailStart = 0;
    std::size_t TakenStart = 0;
    int Slot = -1;
    std::size_t Word = npos;
};

class TSearch {
public:
    TSearch(const TFillProblem& problem, const TWordIndex& index, const TFillOptions& options,
            const TScoreFloors* floors);
    TFillOutcome Run();

private:
    enum class TStep { Consistent, Wiped, Stop };

    bool Build();
    TStep RootPropagation();
    TStep Propagate(int& wiped);
    TStep Decide();
    TStep Refute(TBlocks conflict);
    void Undo(std::size_t depth);
    void Restart();
    std::size_t ChooseSlot();
    std::size_t ChooseWord(const TSlotState& slot);
    void PositionLetters(TSlotState& slot, int slotIndex, std::vector<TLetterMask>& letters);
    bool HasCandidateWith(TSlotState& slot, int position, int letter);
    bool LettersOutlive(TSlotState& slot, int slotIndex, std::size_t word);
    bool Crossed(int cell, int slotIndex) const;
    bool Narrow(TSlotState& slot, int position, TLetterMask removed, TLetterMask kept);
    std::size_t SavingSegment(std::size_t savedIn) const;
    void Charge(std::size_t bytes);
    void PushTrail(TTrailEntry entry);
    void GiveBackTakenWords(const TSegment& segment, std::size_t depth);
    void ShrinkLiveBlocks(TSlotState& slot);
    void Save(int slotIndex);
    void SaveCell(int cell);
    void Enqueue(int slotIndex);
    bool RemoveWordElsewhere(int slotIndex, std::size_t word, std::size_t depth, int& wiped);
    bool OutOfTime();

    const TFillProblem& problem_;
    const TWordIndex& index_;
    const TScoreFloors* floors_;
    TFillOptions options_;
    std::vector<TSlotState> slots_;
    std::vector<TCellState> cells_;
    std::vector<std::vector<int>> slotsOfLength_;
    std::vector<TSegment> segments_;
    std::vector<TTrailEntry> trail_;
    std::vector<TTakenWord> taken_;
    std::vector<int> queue_;
    TBlocks scratch_;          // the letter sets one narrowing keeps
    std::vector<int> open_;    // the positions whose letters PositionLetters looks for
    std::size_t nextSegmentId_ = 1;
    std::size_t reasonBlocks_ = 1;
    std::size_t memory_ = 0;
    int variables_ = 0;
    int filled_ = 0;
    bool memoryExceeded_ = false;
    std::mt19937_64 random_;
    std::chrono::steady_clock::time_point deadline_;
    long restartAfter_ = kFirstRestartFailures;
    long failuresSinceRestart_ = 0;
    TFillOutcome outcome_;
};

TSearch::TSearch(const TFillProblem& problem, const TWordIndex& index, const TFillOptions& options,
                 const TScoreFloors* floors)
    : problem_(problem), index_(index), floors_(floors), options_(options), random_(options.Seed) {
    const double seconds = std::max(0.0, std::min(options.Seconds, 1e7));
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

bool TSearch::OutOfTime() {
    if (options_.Cancel && options_.Cancel->load(std::memory_order_relaxed)) {
        outcome_.Status = TFillStatus::Cancelled;
        return true;
    }
    if (memoryExceeded_) {
        outcome_.Status = TFillStatus::MemoryLimit;
        return true;
    }
    if (std::chrono::steady_clock::now() >= deadline_) {
        outcome_.Status = TFillStatus::TimeLimit;
        return true;
    }
    return false;
}

// Sets up slots and cells with the given letters; false when a slot has no candidate.
bool TSearch::Build() {
    cells_.resize(problem_.Cells.size());
    for (std::size_t c = 0; c < cells_.size(); ++c)
        cells_[c].Mask = problem_.Cells[c];
    for (const TFillProblemSlot& slot : problem_.Slots)
        variables_ += slot.Variable ? 1 : 0;
    reasonBlocks_ = static_cast<std::size_t>(variables_) / 64 + 1;
    restartAfter_ = std::max(kFirstRestartFailures, kFirstRestartFailuresPerSlot * variables_);
    slotsOfLength_.resize(31);
    slots_.resize(problem_.Slots.size());
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const TFillProblemSlot& given = problem_.Slots[s];
        TSlotState& slot = slots_[s];
        slot.Words = &index_.OfLength(static_cast<int>(given.Cells.size()));
        slot.Cells = given.Cells;
        slot.Variable = given.Variable;
        slot.Reasons.assign(reasonBlocks_, 0);
        slot.Domain.assign(slot.Words->Blocks(), ~std::uint64_t{0});
        if (slot.Words->Count() % 64)
            slot.Domain.back() = (std::uint64_t{1} << (slot.Words->Count() % 64)) - 1;
        if (floors_ && given.Floor > 0) {
            if (const std::uint64_t* atLeast = floors_->AtLeast(slot.Words->Length(), given.Floor)) {
                for (std::size_t b = 0; b < slot.Domain.size(); ++b)
                    slot.Domain[b] &= atLeast[b];
            }
        }
        slot.Hi = slot.Domain.size();
        if (floors_ && given.Floor > 0)
            ShrinkLiveBlocks(slot);
        Charge((slot.Domain.size() + slot.Reasons.size()) * 8);
        for (int p = 0; p < static_cast<int>(slot.Cells.size()); ++p) {
            const int c = slot.Cells[p];
            if (c < 0 || static_cast<std::size_t>(c) >= cells_.size())
                throw std::out_of_range("slot cell outside the problem");
            TCellState& cell = cells_[c];
            const int k = cell.Slots[0] < 0 ? 0 : 1;
            if (cell.Slots[k] >= 0)
                throw std::invalid_argument("a cell in more than two slots");
            cell.Slots[k] = static_cast<int>(s);
            cell.Positions[k] = p;
            if (cell.Mask != kAllLetters)
                Narrow(slot, p, kAllLetters & ~cell.Mask, cell.Mask);
        }
        slot.Count = CountBits(slot.Domain);
        if (slot.Words->Length() <= 30)
            slotsOfLength_[slot.Words->Length()].push_back(static_cast<int>(s));
        if (slot.Count == 0 && outcome_.Slot < 0)
            outcome_.Slot = static_cast<int>(s);
    }
    return outcome_.Slot < 0;
}

// Removes from the slot's candidates the words with a removed letter at the position, by
// whichever is fewer: the letters kept, or the letters removed. Updates the count and the
// live blocks; true when a word went.
bool TSearch::Narrow(TSlotState& slot, int position, TLetterMask removed, TLetterMask kept) {
    if (slot.Lo >= slot.Hi)
        return false;
    const bool byKept = std::popcount(kept) <= std::popcount(removed);
    const TLetterMask letters = byKept ? kept : removed;
    const std::size_t lo = slot.Lo;
    const std::size_t n = slot.Hi - slot.Lo;
    scratch_.assign(n, 0);
    for (int l = 0; l < kFillLetterCount; ++l) {
        if (!((letters >> l) & 1u))
            continue;
        const std::uint64_t* with = slot.Words->With(position, l) + lo;
        for (std::size_t b = 0; b < n; ++b)
            scratch_[b] |= with[b];
    }
    bool changed = false;
    slot.Count = byKept ? KeepBits(slot.Domain.data() + lo, scratch_.data(), n, changed)
                        : DropBits(slot.Domain.data() + lo, scratch_.data(), n, changed);
    ShrinkLiveBlocks(slot);
    return changed;
}

// Moves the live blocks' bounds past the empty blocks at either end.
void TSearch::ShrinkLiveBlocks(TSlotState& slot) {
    while (slot.Lo < slot.Hi && slot.Domain[slot.Lo] == 0)
        ++slot.Lo;
    while (slot.Hi > slot.Lo && slot.Domain[slot.Hi - 1] == 0)
        --slot.Hi;
}

// The decision a state saved now is kept under, or 0 when it needs no saving: at the root
// nothing is ever undone, and a state saved once in a decision keeps its first copy.
std::size_t TSearch::SavingSegment(std::size_t savedIn) const {
    const std::size_t top = segments_.back().Id;
    return top == 0 || savedIn == top ? 0 : top;
}

// Counts bytes toward the search's memory bound; past it the search stops at its next step.
void TSearch::Charge(std::size_t bytes) {
    memory_ += bytes;
    if (memory_ > kMaxFillMemoryBytes)
        memoryExceeded_ = true;
}

void TSearch::PushTrail(TTrailEntry entry) {
    Charge(TrailBytes(entry));
    trail_.push_back(std::move(entry));
}

// Keeps the slot's state in the trail of the current decision, once per decision.
void TSearch::Save(int slotIndex) {
    TSlotState& slot = slots_[slotIndex];
    const std::size_t segment = SavingSegment(slot.SavedIn);
    if (segment == 0)
        return;
    PushTrail({slotIndex, -1, slot.Domain, slot.Reasons, slot.Lo, slot.Hi, slot.Count, 0, slot.SavedIn});
    slot.SavedIn = segment;
}

void TSearch::SaveCell(int cell) {
    TCellState& state = cells_[cell];
    const std::size_t segment = SavingSegment(state.SavedIn);
    if (segment == 0)
        return;
    PushTrail({-1, cell, {}, {}, 0, 0, 0, state.Mask, state.SavedIn});
    state.SavedIn = segment;
}

void TSearch::Enqueue(int slotIndex) {
    TSlotState& slot = slots_[slotIndex];
    if (!slot.Queued) {
        slot.Queued = true;
        queue_.push_back(slotIndex);
    }
}

// Whether the cell is shared with another slot: only there do the slot's letters matter.
bool TSearch::Crossed(int cell, int slotIndex) const {
    const TCellState& state = cells_[cell];
    return (state.Slots[0] >= 0 && state.Slots[0] != slotIndex) || (state.Slots[1] >= 0 && state.Slots[1] != slotIndex);
}

// The letters the slot's candidates hold at each position. Only a cell shared with another
// slot and still open to several letters can lose one; every other position keeps its
// cell's letters. The rest come from the words themselves when they are few (stopping once
// every such cell's letters are all seen), else by testing the index's letter sets against
// the candidates.
void TSearch::PositionLetters(TSlotState& slot, int slotIndex, std::vector<TLetterMask>& letters) {
    const int length = slot.Words->Length();
    letters.resize(length);
    open_.clear();
    for (int p = 0; p < length; ++p) {
        const TLetterMask mask = cells_[slot.Cells[p]].Mask;
        const bool several = (mask & (mask - 1)) != 0;
        letters[p] = several && Crossed(slot.Cells[p], slotIndex) ? 0 : mask;
        if (letters[p] == 0)
            open_.push_back(p);
    }
    if (open_.empty())
        return;
    if (slot.Count <= (slot.Hi - slot.Lo) * kWordScanPerBlock) {
        for (std::size_t b = slot.Lo; b < slot.Hi; ++b) {
            for (std::uint64_t bits = slot.Domain[b]; bits; bits &= bits - 1) {
                const std::uint8_t* word = slot.Words->LettersOf(b * 64 + std::countr_zero(bits));
                bool complete = true;
                for (int p : open_) {
                    letters[p] |= TLetterMask{1} << word[p];
                    complete = complete && letters[p] == cells_[slot.Cells[p]].Mask;
                }
                if (complete)
                    return;
            }
        }
        return;
    }
    for (int p : open_) {
        const TLetterMask allowed = cells_[slot.Cells[p]].Mask;
        for (int l = 0; l < kFillLetterCount; ++l) {
            if (((allowed >> l) & 1u) && HasCandidateWith(slot, p, l))
                letters[p] |= TLetterMask{1} << l;
        }
    }
}

// Whether a candidate of the slot has the letter at the position (the slot's residue block
// for it first).
bool TSearch::HasCandidateWith(TSlotState& slot, int position, int letter) {
    if (slot.Residues.empty()) {
        slot.Residues.assign(static_cast<std::size_t>(slot.Words->Length()) * kFillLetterCount, 0);
        Charge(slot.Residues.size() * sizeof(std::uint32_t));
    }
    const std::uint64_t* with = slot.Words->With(position, letter);
    std::uint32_t& residue = slot.Residues[static_cast<std::size_t>(position) * kFillLetterCount + letter];
    if (residue >= slot.Lo && residue < slot.Hi && (slot.Domain[residue] & with[residue]))
        return true;
    for (std::size_t b = slot.Lo; b < slot.Hi; ++b) {
        if (slot.Domain[b] & with[b]) {
            residue = static_cast<std::uint32_t>(b);
            return true;
        }
    }
    return false;
}

// Whether, with one word gone from the slot, every letter it had in a cell that a crossing
// shares and that is still open to several letters stands in another candidate. Then the
// crossings lose nothing, and the slot needs no propagation: on a large grid a placed word
// leaves hundreds of slots of its length, and nearly all of them keep every letter.
bool TSearch::LettersOutlive(TSlotState& slot, int slotIndex, std::size_t word) {
    const std::uint8_t* letters = slot.Words->LettersOf(word);
    for (int p = 0; p < slot.Words->Length(); ++p) {
        const int cell = slot.Cells[p];
        const TLetterMask mask = cells_[cell].Mask;
        if ((mask & (mask - 1)) != 0 && Crossed(cell, slotIndex) && !HasCandidateWith(slot, p, letters[p]))
            return false;
    }
    return true;
}

// Narrows the queued slots' crossings until nothing changes. Wiped: `wiped` is a slot
// without candidates.
TSearch::TStep TSearch::Propagate(int& wiped) {
    std::vector<TLetterMask> letters;
    std::size_t head = 0;
    TStep step = TStep::Consistent;
    while (head < queue_.size() && step == TStep::Consistent) {
        const int y = queue_[head++];
        slots_[y].Queued = false;
        PositionLetters(slots_[y], y, letters);
        for (std::size_t p = 0; p < letters.size() && step == TStep::Consistent; ++p) {
            const int c = slots_[y].Cells[p];
            TCellState& cell = cells_[c];
            const TLetterMask kept = cell.Mask & letters[p];
            if (kept == cell.Mask)
                continue;
            const TLetterMask removed = cell.Mask & ~kept;
            SaveCell(c);
            cell.Mask = kept;
            for (int k = 0; k < 2; ++k) {
                const int x = cell.Slots[k];
                if (x < 0 || x == y)
                    continue;
                Save(x);
                TSlotState& other = slots_[x];
                if (!Narrow(other, cell.Positions[k], removed, kept))
                    continue;
                Unite(other.Reasons, slots_[y].Reasons);
                if (other.Count == 0) {
                    ++cell.Weight;
                    wiped = x;
                    step = TStep::Wiped;
                    break;
                }
                Enqueue(x);
            }
        }
    }
    for (std::size_t i = head; i < queue_.size(); ++i)
        slots_[queue_[i]].Queued = false;
    queue_.clear();
    return step;
}

// Takes the word out of every other slot of its length; false when one is left without
// candidates.
bool TSearch::RemoveWordElsewhere(int slotIndex, std::size_t word, std::size_t depth, int& wiped) {
    const int length = slots_[slotIndex].Words->Length();
    for (int z : slotsOfLength_[length]) {
        if (z == slotIndex || !TestBit(slots_[z].Domain, word))
            continue;
        TSlotState& other = slots_[z];
        // A slot already saved in this decision comes back from its copy; at the root
        // nothing is undone.
        if (SavingSegment(other.SavedIn) != 0) {
            taken_.push_back({z, static_cast<std::uint32_t>(word), depth > 0 && TestBit(other.Reasons, depth)});
            Charge(sizeof(TTakenWord));
        }
        ClearBit(other.Domain, word);
        --other.Count;
        if (depth > 0)
            SetBit(other.Reasons, depth);
        if (other.Count == 0) {
            ++other.Weight;
            wiped = z;
            return false;
        }
        if (!LettersOutlive(other, z, word))
            Enqueue(z);
    }
    return true;
}

// The slot with the fewest candidates for the weight of the failures it took part in
// (domain over weighted degree): the crossings that keep emptying slots are decided first,
// which is what shortens a proof that a grid has no fill.
std::size_t TSearch::ChooseSlot() {
    std::size_t best = npos;
    double bestScore = std::numeric_limits<double>::infinity();
    std::size_t ties = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const TSlotState& slot = slots_[s];
        if (!slot.Variable || slot.Depth > 0)
            continue;
        long weight = slot.Weight;
        for (std::size_t p = 0; p < slot.Cells.size(); ++p) {
            const TCellState& cell = cells_[slot.Cells[p]];
            const int x = cell.Slots[cell.Slots[0] == static_cast<int>(s) ? 1 : 0];
            if (x >= 0 && slots_[x].Variable && slots_[x].Depth == 0)
                weight += cell.Weight;
        }
        const double score = static_cast<double>(slot.Count) / static_cast<double>(weight + 1);
        if (score < bestScore) {
            best = s;
            bestScore = score;
            ties = 1;
        } else if (score == bestScore && random_() % ++ties == 0) {
            best = s;
        }
    }
    return best;
}

// Weighs a sample of the slot's candidates by how many words each leaves its crossing
// slots (the sum of the logarithms), and takes the best.
std::size_t TSearch::ChooseWord(const TSlotState& slot) {
    const std::size_t words = slot.Words->Count();
    std::size_t start = words ? static_cast<std::size_t>(random_() % words) : 0;
    std::vector<std::size_t> sample;
    for (std::size_t i = NextBitFrom(slot.Domain, start); i != npos && sample.size() < kCandidateSample;
         i = NextBitFrom(slot.Domain, i + 1)) {
        if (!sample.empty() && i == sample.front())
            break;
        sample.push_back(i);
    }
    if (sample.size() == 1)
        return sample.front();
    const int length = slot.Words->Length();
    std::vector<std::array<int, kFillLetterCount>> counts(length);
    for (auto& row : counts)
        row.fill(-1);
    std::size_t best = sample.front();
    double bestScore = -std::numeric_limits<double>::infinity();
    for (std::size_t word : sample) {
        double score = 0;
        for (int p = 0; p < length; ++p) {
            const TCellState& cell = cells_[slot.Cells[p]];
            const int k = &slots_[cell.Slots[0]] == &slot ? 1 : 0;
            const int x = cell.Slots[k];
            if (x < 0 || slots_[x].Depth > 0)
                continue;
            const int letter = slot.Words->Letter(word, p);
            int& count = counts[p][letter];
            if (count < 0) {
                const TSlotState& other = slots_[x];
                const std::size_t n = CountCommon(other.Domain.data() + other.Lo,
                                                  other.Words->With(cell.Positions[k], letter) + other.Lo,
                                                  other.Hi - other.Lo);
                count = static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
            }
            score += count > 0 ? std::log(static_cast<double>(count)) : -1e300;
        }
        if (floors_)
            score += options_.ScoreWeight * floors_->Score(length, word);
        if (score > bestScore) {
            bestScore = score;
            best = word;
        }
    }
    return best;
}

// Puts a word into the slot with the fewest candidates and narrows the rest.
TSearch::TStep TSearch::Decide() {
    const std::size_t s = ChooseSlot();
    TSlotState& slot = slots_[s];
    const std::size_t word = ChooseWord(slot);
    const std::size_t depth = segments_.size();
    segments_.push_back({nextSegmentId_++, trail_.size(), taken_.size(), static_cast<int>(s), word});
    Save(static_cast<int>(s));
    std::fill(slot.Domain.begin(), slot.Domain.end(), 0);
    SetBit(slot.Domain, word);
    slot.Lo = word / 64;
    slot.Hi = slot.Lo + 1;
    slot.Count = 1;
    std::fill(slot.Reasons.begin(), slot.Reasons.end(), 0);
    SetBit(slot.Reasons, depth);
    slot.Depth = static_cast<int>(depth);
    slot.Word = word;
    ++outcome_.Tried;
    ++filled_;
    if (options_.Filled)
        options_.Filled->store(filled_, std::memory_order_relaxed);
    int wiped = -1;
    Enqueue(static_cast<int>(s));
    if (!RemoveWordElsewhere(static_cast<int>(s), word, depth, wiped)) {
        for (int q : queue_)
            slots_[q].Queued = false;
        queue_.clear();
        return Refute(slots_[wiped].Reasons);
    }
    if (Propagate(wiped) == TStep::Wiped)
        return Refute(slots_[wiped].Reasons);
    return TStep::Consistent;
}

// Restores the state from before decision `depth` (and every later one).
void TSearch::Undo(std::size_t depth) {
    while (segments_.size() > depth && segments_.size() > 1) {
        const TSegment& top = segments_.back();
        for (std::size_t i = trail_.size(); i > top.TrailStart; --i) {
            TTrailEntry& entry = trail_[i - 1];
            memory_ -= TrailBytes(entry);
            if (entry.Slot >= 0) {
                TSlotState& slot = slots_[entry.Slot];
                slot.Domain = std::move(entry.Domain);
                slot.Reasons = std::move(entry.Reasons);
                slot.Lo = entry.Lo;
                slot.Hi = entry.Hi;
                slot.Count = entry.Count;
                slot.SavedIn = entry.SavedIn;
            } else {
                cells_[entry.Cell].Mask = entry.Mask;
                cells_[entry.Cell].SavedIn = entry.SavedIn;
            }
        }
        trail_.resize(top.TrailStart);
        // Taken words are recorded before any copy of their slot in the same decision, so
        // they are given back after the copies are restored.
        GiveBackTakenWords(top, segments_.size() - 1);
        TSlotState& decided = slots_[top.Slot];
        decided.Depth = 0;
        decided.Word = npos;
        --filled_;
        segments_.pop_back();
    }
    if (options_.Filled)
        options_.Filled->store(filled_, std::memory_order_relaxed);
}

// Puts back the words that decision `depth` (the segment) took out of other slots.
void TSearch::GiveBackTakenWords(const TSegment& segment, std::size_t depth) {
    for (std::size_t i = taken_.size(); i > segment.TakenStart; --i) {
        const TTakenWord& taken = taken_[i - 1];
        TSlotState& slot = slots_[taken.Slot];
        SetBit(slot.Domain, taken.Word);
        ++slot.Count;
        slot.Lo = std::min<std::size_t>(slot.Lo, taken.Word / 64);
        slot.Hi = std::max<std::size_t>(slot.Hi, taken.Word / 64 + 1);
        if (!taken.ReasonWasSet)
            ClearBit(slot.Reasons, depth);
        memory_ -= sizeof(TTakenWord);
    }
    taken_.resize(segment.TakenStart);
}

// Goes back to the latest decision in the conflict and rules its word out for as long as
// the rest of the conflict stands; repeats while that leaves a slot without candidates.
TSearch::TStep TSearch::Refute(TBlocks conflict) {
    ++outcome_.Failures;
    ++failuresSinceRestart_;
    for (long guard = 0; guard <= static_cast<long>(slots_.size()) + 1; ++guard) {
        const long h = HighestBit(conflict);
        if (h <= 0 || static_cast<std::size_t>(h) >= segments_.size())
            return TStep::Wiped;
        const int s = segments_[h].Slot;
        const std::size_t word = segments_[h].Word;
        Undo(static_cast<std::size_t>(h));
        ClearBit(conflict, static_cast<std::size_t>(h));
        Save(s);
        TSlotState& slot = slots_[s];
        ClearBit(slot.Domain, word);
        slot.Count = CountBits(slot.Domain);
        ShrinkLiveBlocks(slot);
        Unite(slot.Reasons, conflict);
        if (slot.Count == 0) {
            conflict = slot.Reasons;
            continue;
        }
        int wiped = -1;
        Enqueue(s);
        if (Propagate(wiped) == TStep::Consistent)
            return TStep::Consistent;
        conflict = slots_[wiped].Reasons;
    }
    return TStep::Wiped;
}

void TSearch::Restart() {
    Undo(1);
    ++outcome_.Restarts;
    failuresSinceRestart_ = 0;
    restartAfter_ += restartAfter_ / 2;
}

TSearch::TStep TSearch::RootPropagation() {
    for (const std::string& used : problem_.UsedWords) {
        const std::size_t word = index_.OfLength(static_cast<int>(used.size())).Find(used);
        if (word == TWordList::npos || used.size() > 30)
            continue;
        for (int z : slotsOfLength_[used.size()]) {
            TSlotState& slot = slots_[z];
            if (!TestBit(slot.Domain, word))
                continue;
            ClearBit(slot.Domain, word);
            if (--slot.Count == 0)
                return TStep::Wiped;
        }
    }
    for (std::size_t s = 0; s < slots_.size(); ++s)
        Enqueue(static_cast<int>(s));
    int wiped = -1;
    return Propagate(wiped);
}

TFillOutcome TSearch::Run() {
    segments_.push_back({0, 0, 0, -1, npos});
    if (!Build()) {
        outcome_.Status = TFillStatus::NoCandidate;
        return outcome_;
    }
    if (OutOfTime())
        return outcome_;
    if (RootPropagation() == TStep::Wiped) {
        outcome_.Status = TFillStatus::Exhausted;
        return outcome_;
    }
    for (;;) {
        if (OutOfTime())
            return outcome_;
        if (filled_ == variables_)
            break;
        if (Decide() == TStep::Wiped) {
            outcome_.Status = TFillStatus::Exhausted;
            return outcome_;
        }
        if (failuresSinceRestart_ >= restartAfter_)
            Restart();
    }
    outcome_.Status = TFillStatus::Filled;
    outcome_.Words.resize(slots_.size());
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s].Variable)
            outcome_.Words[s] = slots_[s].Words->Word(slots_[s].Word);
    }
    return outcome_;
}

}  // namespace

TFillOutcome SearchFill(const TFillProblem& problem, const TWordIndex& index, const TFillOptions& options,
                        const TScoreFloors* floors) {
    return TSearch(problem, index, options, floors).Run();
}
