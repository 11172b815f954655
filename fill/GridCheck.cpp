/*
 * Both checks cut the grid into slots, turn each slot into a pattern of letters and blanks, and
 * hold it against the index's list for that length. DeadSlots asks AnyWordFits about every slot.
 * CheckGrid asks it only about slots with a blank left; a complete slot is looked up exactly and
 * compared with the words met earlier.
 */
#include "fill/GridCheck.h"

#include <set>
#include <string>

#include "basics/Letters.h"
#include "fill/FillLetters.h"
#include "fill/GridFill.h"

bool AnyWordFits(const TWordList& words, std::string_view pattern) {
    if (words.Count() == 0 || pattern.size() != static_cast<std::size_t>(words.Length()))
        return false;
    std::vector<std::uint64_t> fit;
    for (int p = 0; p < words.Length(); ++p) {
        if (pattern[p] == ' ')
            continue;
        const int letter = FillLetterCode(UpperCase(pattern[p]));
        if (letter < 0)
            return false;
        const std::uint64_t* with = words.With(p, letter);
        // The list holds a word here, so a letter set has at least one block and fit is empty only
        // before the first given letter. That letter's set is copied and each later one is ANDed
        // in, so a bit survives only for a word that has all the letters.
        if (fit.empty()) {
            fit.assign(with, with + words.Blocks());
            continue;
        }
        for (std::size_t b = 0; b < fit.size(); ++b)
            fit[b] &= with[b];
    }
    // No letter was given, and the list is not empty, so any of its words fits.
    if (fit.empty())
        return true;
    for (std::uint64_t block : fit) {
        if (block)
            return true;
    }
    return false;
}

std::vector<TSlot> DeadSlots(const TGridCells& grid, const TWordIndex& index) {
    std::vector<TSlot> dead;
    for (const TSlot& slot : GridSlots(grid)) {
        if (!AnyWordFits(index.OfLength(slot.Length), SlotPattern(grid, slot)))
            dead.push_back(slot);
    }
    return dead;
}

std::vector<TCheckFinding> CheckGrid(const TGridCells& grid, const TWordIndex& index) {
    std::vector<TCheckFinding> findings;
    std::set<std::string> seen;
    for (const TSlot& slot : GridSlots(grid)) {
        const std::string pattern = SlotPattern(grid, slot);
        const bool complete = pattern.find(' ') == std::string::npos;
        if (!complete) {
            if (!AnyWordFits(index.OfLength(slot.Length), pattern))
                findings.push_back({TCheckKind::NoWordFits, slot});
            continue;
        }
        const std::string word = UpString(pattern);
        if (index.OfLength(slot.Length).Find(word) == TWordList::npos)
            findings.push_back({TCheckKind::UnknownWord, slot});
        // Asked apart from the lookup above, so one slot can bring both findings. A word standing
        // three times gives two Repeated findings, since the first slot is not marked.
        if (!seen.insert(word).second)
            findings.push_back({TCheckKind::Repeated, slot});
    }
    return findings;
}
