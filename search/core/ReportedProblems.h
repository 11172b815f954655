#pragma once
// The dictionaries' problems as a window reports them: those of one search together, in one
// message, and each only the first time in a session. A folder holding an entry that is no
// dictionary would otherwise put up a box per entry at every search.
#include <set>
#include <string>
#include <vector>

class TReportedProblems {
public:
    // The problems not reported before, in the order given, one per line (without repeats);
    // empty when every one was reported already. They count as reported from now on.
    std::string NewOnes(const std::vector<std::string>& problems);

private:
    std::set<std::string> reported_;
};
