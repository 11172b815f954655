// The recent-files list: newest first, each name once, five at most; names read from the
// settings are cleaned of gaps and repeats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/RecentFiles.h"

namespace {

using Names = std::vector<std::string>;

TEST(RecentFiles, NewestFirstOnceAndAtMostFive) {
    Names names;
    for (const char* name : {"/a", "/b", "/c", "/a", "/d", "/e", "/f", ""})
        RememberRecent(names, name);
    EXPECT_EQ(names, (Names{"/f", "/e", "/d", "/a", "/c"}));
    ForgetRecent(names, "/d");
    ForgetRecent(names, "/never");
    EXPECT_EQ(names, (Names{"/f", "/e", "/a", "/c"}));
}

TEST(RecentFiles, StoredNamesAreCleaned) {
    EXPECT_EQ(CleanRecent({"", "/x", "/y", "/x", "", "/z", "/u", "/v", "/w"}),
              (Names{"/x", "/y", "/z", "/u", "/v"}));
}

}  // namespace
