#include "editor/uMain.h"

const QString UntitledName = QStringLiteral("БезИмени.crf");
const QString WWW = QStringLiteral("https://lexigrid.example.org/");
const QString eMail = QStringLiteral("mailto:authors@lexigrid.example.org");

bool Saved = false;
bool Modified = false;
QString SavedFileName = UntitledName;
bool toDraw = false;

TfmMain* fmMain = nullptr;

void SetModified(bool value) { Modified = value; }
