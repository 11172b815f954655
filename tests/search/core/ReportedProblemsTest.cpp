// The dictionaries' problems a window reports: one message per search, each problem once.
#include <gtest/gtest.h>

#include "search/core/ReportedProblems.h"

TEST(ReportedProblems, JoinsASearchsProblemsAndReportsEachOnlyOnce) {
    TReportedProblems reported;
    const struct {
        std::vector<std::string> problems;
        std::string message;
    } searches[] = {
        {{"x.dic", "loop.dic", "x.dic"}, "x.dic\nloop.dic"},
        {{"loop.dic", "x.dic"}, ""},
        {{"x.dic", "closed.dic"}, "closed.dic"},
        {{}, ""},
    };
    for (const auto& search : searches)
        EXPECT_EQ(reported.NewOnes(search.problems), search.message);
}
