/*
 * Reads and writes the page settings as text and numbers in one section of the settings file. Both
 * directions go through BoundedSettings, so neither the caller of ReadPageSettings nor the file
 * gets values that skipped it.
 */
#include "services/PageOptions.h"

#include <QString>

#include "platform/IniFile.h"
#include "search/core/DictionaryFolders.h"

namespace {

const QString kSection = QStringLiteral("pages");
const QString kPaperKey = QStringLiteral("paper");
const QString kCellKey = QStringLiteral("cell_mm");
const QString kFontKey = QStringLiteral("font");
const QString kPointsKey = QStringLiteral("font_points");
const QString kColumnsKey = QStringLiteral("columns");
const QString kRunOnKey = QStringLiteral("run_on");

// Six significant digits with a point as the decimal sign whatever the locale: 7.1234567 is stored
// as 7.12346.
QString Number(double value) { return QString::number(value, 'g', 6); }

// Text that ParseMillimetres does not accept gives the fallback; it serves the font size in points
// as well as the cell in millimetres.
double NumberOr(const QString& text, double fallback) {
    const auto value = ParseMillimetres(text.trimmed().toStdString());
    return value ? *value : fallback;
}

}  // namespace

TPageSettings ReadPageSettings() {
    const TIniFile file(QString::fromLatin1(kSettingsFileName));
    TPageSettings settings;
    // The paper comes first because WithPaper hands back a whole settings value, which would
    // replace fields read before it. A name it does not take leaves the defaults standing.
    if (const auto paper = WithPaper(settings, file.ReadString(kSection, kPaperKey, QStringLiteral("A4")).toStdString()))
        settings = *paper;
    settings.CellMm = NumberOr(file.ReadString(kSection, kCellKey, QString()), settings.CellMm);
    settings.Font = file.ReadString(kSection, kFontKey, QString::fromStdString(settings.Font)).toStdString();
    settings.FontPoints = NumberOr(file.ReadString(kSection, kPointsKey, QString()), settings.FontPoints);
    settings.Columns = file.ReadInteger(kSection, kColumnsKey, settings.Columns);
    // Without the key the clues run on; a stored 0 puts one on each line.
    settings.Clues = file.ReadInteger(kSection, kRunOnKey, 1) != 0 ? TClueSetting::RunOn : TClueSetting::OnePerLine;
    // Bounded last, once every field has its value from the file.
    return BoundedSettings(settings);
}

bool WritePageSettings(const TPageSettings& given) {
    const TPageSettings settings = BoundedSettings(given);
    TIniFile file(QString::fromLatin1(kSettingsFileName));
    bool ok = file.WriteString(kSection, kPaperKey, QString::fromStdString(PaperName(settings)));
    ok = file.WriteString(kSection, kCellKey, Number(settings.CellMm)) && ok;
    ok = file.WriteString(kSection, kFontKey, QString::fromStdString(settings.Font)) && ok;
    ok = file.WriteString(kSection, kPointsKey, Number(settings.FontPoints)) && ok;
    ok = file.WriteInteger(kSection, kColumnsKey, settings.Columns) && ok;
    ok = file.WriteInteger(kSection, kRunOnKey, settings.Clues == TClueSetting::RunOn ? 1 : 0) && ok;
    // False if any one write failed, though the others were still tried.
    return ok;
}
