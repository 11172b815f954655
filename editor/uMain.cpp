#include "editor/uMain.h"

bool Saved = false;
bool Modified = false;
QString SavedFileName = QStringLiteral("БезИмени.crf");
bool toDraw = false;

void SetModified(bool value) { Modified = value; }
