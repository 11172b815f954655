#include "app/AppWindows.h"

void CreateApplicationWindows(const QStringList&) {}

void DestroyApplicationWindows() {}
