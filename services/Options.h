#pragma once
// The user's options kept in section "options" of the settings file Lexigrid.ini, read with
// their defaults: each command reads what it needs when it runs, and the settings window
// writes them all.
#include <QString>

#include "fill/FillLimits.h"

struct TOptions {
    int AutofillSeconds = kDefaultFillSeconds;  // time limit of the autofill
    bool Advance = false;  // a typed letter moves the cursor on along the slot
    bool Numbers = false;  // slot numbers shown in the grid
    QString UserDictions;  // the user's dictionaries folder; empty: the default
    int MinFillScore = kDefaultMinFillScore;  // autofill: words below it only when no fill is without them
    QString Author;        // the author named on exported and printed puzzles; empty: none
};

// Bounds of the autofill time limit, in seconds.
inline constexpr int kMinAutofillSeconds = 1;
inline constexpr int kMaxAutofillSeconds = 3600;

// The section and keys of every option in the settings file: the settings window's four, the
// menu switches that are remembered ("Номера", "Режим Рисования", "Симметрия", "Тупики"), and
// the word lists' switches of the search windows (hide low scores, best first).
extern const QString OptionsSection;
extern const QString AutofillSecondsKey;
extern const QString MinFillScoreKey;
extern const QString AdvanceKey;
extern const QString NumbersKey;
extern const QString UserDictionsKey;
extern const QString AuthorKey;
extern const QString DrawModeKey;
extern const QString SymmetryKey;
extern const QString DeadSlotsKey;
extern const QString HideLowScoresKey;
extern const QString BestFirstKey;

TOptions ReadOptions();
// False when the settings file could not be written.
bool WriteOptions(const TOptions& options);
