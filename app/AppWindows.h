#pragma once
// Creates the program's seven windows once each, in their fixed order, as the program does at
// start-up; the GUI tests create them the same way.
#include <QStringList>

// args: the command-line arguments after the program name.
void CreateApplicationWindows(const QStringList& args);
void DestroyApplicationWindows();
