#pragma once
// The crosswords last opened or saved, newest first, at most kRecentFiles, each once.
// Names are full paths as the file dialogs give them (UTF-8).
#include <string>
#include <vector>

inline constexpr int kRecentFiles = 5;

// Puts the name first, dropping an earlier mention of it and whatever falls past the limit.
void RememberRecent(std::vector<std::string>& names, const std::string& name);
void ForgetRecent(std::vector<std::string>& names, const std::string& name);
// Names as read from the settings: empty ones and repeats dropped, at most the limit kept.
std::vector<std::string> CleanRecent(const std::vector<std::string>& stored);
