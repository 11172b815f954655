#pragma once
// Runs a command-line program as a test would from a shell: arguments quoted, standard output
// and error captured whole, the exit status taken.
#include <string>
#include <vector>

struct TToolRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

TToolRun RunTool(const std::string& program, const std::vector<std::string>& args);
