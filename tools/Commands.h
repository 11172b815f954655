#pragma once
// The subcommands of lexidic. Each takes the arguments after its name and returns the exit
// status: 0 success, 1 failure (reported on standard error), 2 usage error.
#include <string>
#include <vector>

using TArgs = std::vector<std::string>;

int ListCommand(const TArgs& args);
int ExtractCommand(const TArgs& args);
int BuildCommand(const TArgs& args);
int FindCommand(const TArgs& args);
int ImportCommand(const TArgs& args);
int FillCommand(const TArgs& args);
int NewCommand(const TArgs& args);
int LexiconImportCommand(const TArgs& args);
int CluesCommand(const TArgs& args);
int ScoreCommand(const TArgs& args);
int WordsCommand(const TArgs& args);

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;
