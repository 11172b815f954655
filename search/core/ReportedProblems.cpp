/*
 * Joins the problems not yet in the set into one text, adding them to the set on the way.
 */
#include "search/core/ReportedProblems.h"

std::string TReportedProblems::NewOnes(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        // insert tests and records in one step, so a repeat within the same call is dropped too.
        if (!reported_.insert(problem).second)
            continue;
        if (!text.empty())
            text += '\n';
        text += problem;
    }
    return text;
}
