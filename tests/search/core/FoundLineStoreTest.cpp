// The store of the lines one search keeps: copies that stay put whatever is added after
// them, and the two limits, each exact to the byte and the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/FoundLineStore.h"

TEST(FoundLineStore, KeepsCopiesThatStayValidWhileMoreLinesArrive) {
    TFoundLineStore store(1000000, 1u << 30);
    std::vector<std::string> added;
    // Empty lines, short ones, and lines longer than a storage block, interleaved.
    for (int i = 0; i < 3000; ++i) {
        std::string line = i % 7 == 0 ? std::string() : std::string(1 + i % 50, static_cast<char>('a' + i % 26));
        if (i % 500 == 1)
            line = std::string(100000 + i, '\xE0');
        ASSERT_TRUE(store.Add(line));
        added.push_back(line);
        line.assign(line.size(), '#');  // the source changes; the copy does not
    }
    ASSERT_EQ(store.Lines().size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(store.Lines()[i], added[i]) << i;
}

TEST(FoundLineStore, RefusesTheFirstLineThatWouldPassALimit) {
    struct Case {
        const char* name;
        std::size_t maxLines;
        std::size_t maxBytes;
        std::size_t lineBytes;
        std::size_t kept;
    };
    const Case cases[] = {
        {"line limit", 5, 1000, 10, 5},
        {"byte limit reached exactly", 100, 100, 10, 10},
        {"byte limit between two lines", 100, 105, 10, 10},
        {"a line larger than all bytes allowed", 100, 9, 10, 0},
        {"empty lines count against the line limit only", 3, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFoundLineStore store(c.maxLines, c.maxBytes);
        std::size_t kept = 0;
        while (store.Add(std::string(c.lineBytes, 'x')))
            ++kept;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(store.Lines().size(), c.kept);
    }
}

TEST(FoundLineStore, RestoringAMarkForgetsLaterLinesAndFreesTheirRoom) {
    TFoundLineStore store(10, 100000);
    ASSERT_TRUE(store.Add("kept"));
    const TFoundLineStore::TMark mark = store.Mark();
    // A failed dictionary may have filled the store; after Restore its room is free again.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(store.Add(std::string(10000, 'x')));
    EXPECT_FALSE(store.Add("one more"));
    store.Restore(mark);
    ASSERT_EQ(store.Lines().size(), 1u);
    EXPECT_EQ(store.Lines()[0], "kept");
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(store.Add(std::string(11000, 'y')));
    EXPECT_EQ(store.Lines()[0], "kept");
    EXPECT_EQ(store.Lines()[9], std::string(11000, 'y'));
}
