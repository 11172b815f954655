/*
 * Moves the user's options between the settings file and a TOptions value. ReadOptions opens the
 * file anew at each call and keeps nothing between calls, so a caller sees what was last written.
 * WriteOptions stores the same six fields under the same keys, so a new option has to be added to
 * both.
 */
#include "services/Options.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "search/core/DictionaryFolders.h"

const QString OptionsSection = QString::fromLatin1(kOptionsSection);
const QString AutofillSecondsKey = QStringLiteral("autofill_seconds");
const QString MinFillScoreKey = QStringLiteral("min_fill_score");
const QString AdvanceKey = QStringLiteral("advance");
const QString NumbersKey = QStringLiteral("numbers");
const QString UserDictionsKey = QString::fromLatin1(kUserDictionsKey);
const QString AuthorKey = QStringLiteral("author");
// Neither ReadOptions nor WriteOptions touches this key or the four after it.
const QString DrawModeKey = QStringLiteral("draw_mode");
const QString SymmetryKey = QStringLiteral("symmetry");
const QString DeadSlotsKey = QStringLiteral("dead_slots");
const QString HideLowScoresKey = QStringLiteral("hide_low_scores");
const QString BestFirstKey = QStringLiteral("best_first");

TOptions ReadOptions() {
    const TIniFile settings(QString::fromLatin1(kSettingsFileName));
    const TOptions defaults;
    TOptions options;
    const int seconds = settings.ReadInteger(OptionsSection, AutofillSecondsKey, defaults.AutofillSeconds);
    // A value edited by hand is pulled to the nearest bound: 0 becomes 1 and 5000 becomes 3600.
    options.AutofillSeconds = std::clamp(seconds, kMinAutofillSeconds, kMaxAutofillSeconds);
    options.MinFillScore = std::clamp(settings.ReadInteger(OptionsSection, MinFillScoreKey, defaults.MinFillScore), 0, 100);
    // Any number but 0 counts as on; WriteOptions stores just 1 or 0.
    options.Advance = settings.ReadInteger(OptionsSection, AdvanceKey, 0) != 0;
    options.Numbers = settings.ReadInteger(OptionsSection, NumbersKey, 0) != 0;
    options.UserDictions = settings.ReadString(OptionsSection, UserDictionsKey, QString());
    options.Author = settings.ReadString(OptionsSection, AuthorKey, QString());
    return options;
}

bool WriteOptions(const TOptions& options) {
    TIniFile settings(QString::fromLatin1(kSettingsFileName));
    bool ok = settings.WriteInteger(OptionsSection, AutofillSecondsKey, options.AutofillSeconds);
    // The write stands before "&& ok" so that it runs even after an earlier one failed; with the
    // operands swapped, the first failure would skip the remaining keys.
    ok = settings.WriteInteger(OptionsSection, MinFillScoreKey, options.MinFillScore) && ok;
    ok = settings.WriteInteger(OptionsSection, AdvanceKey, options.Advance ? 1 : 0) && ok;
    ok = settings.WriteInteger(OptionsSection, NumbersKey, options.Numbers ? 1 : 0) && ok;
    ok = settings.WriteString(OptionsSection, UserDictionsKey, options.UserDictions) && ok;
    ok = settings.WriteString(OptionsSection, AuthorKey, options.Author) && ok;
    return ok;
}
