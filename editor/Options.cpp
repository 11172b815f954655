/*
 * Reads and writes the options as keys of one section of the settings file; both directions use
 * the same key names, so a value written here is found again.
 */
#include "editor/Options.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "search/core/DictionaryFolders.h"

namespace {

const QString Section = QString::fromLatin1(kOptionsSection);
const QString AutofillKey = QStringLiteral("autofill_seconds");
const QString AdvanceKey = QStringLiteral("advance");
const QString NumbersKey = QStringLiteral("numbers");
const QString UserDictionsKey = QString::fromLatin1(kUserDictionsKey);

}  // namespace

TOptions ReadOptions() {
    const TIniFile settings(QString::fromLatin1(kSettingsFileName));
    const TOptions defaults;
    TOptions options;
    // The file can be edited by hand, so a number beyond either limit is taken as that limit.
    options.AutofillSeconds = std::clamp(settings.ReadInteger(Section, AutofillKey, defaults.AutofillSeconds),
                                         kMinAutofillSeconds, kMaxAutofillSeconds);
    // A missing key reads as off, and any number but 0 as on.
    options.Advance = settings.ReadInteger(Section, AdvanceKey, 0) != 0;
    options.Numbers = settings.ReadInteger(Section, NumbersKey, 0) != 0;
    options.UserDictions = settings.ReadString(Section, UserDictionsKey, QString());
    return options;
}

bool WriteOptions(const TOptions& options) {
    TIniFile settings(QString::fromLatin1(kSettingsFileName));
    bool ok = settings.WriteInteger(Section, AutofillKey, options.AutofillSeconds);
    // The write stands to the left of && so that it runs even after an earlier failure, while one
    // failure keeps the result false.
    ok = settings.WriteInteger(Section, AdvanceKey, options.Advance ? 1 : 0) && ok;
    ok = settings.WriteInteger(Section, NumbersKey, options.Numbers ? 1 : 0) && ok;
    ok = settings.WriteString(Section, UserDictionsKey, options.UserDictions) && ok;
    return ok;
}
