// The order of many texts must be exactly a stable sort by whole collation keys, whatever
// order the texts come in: nearly sorted (runs with a few texts out of place, as a search
// gives them), in many short runs, or at random; with repeats kept or dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "search/core/Collation.h"
#include "search/core/CollationOrder.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// The reference: whole keys, std::stable_sort, then the first of each equal group.
std::vector<std::size_t> ReferenceOrder(const std::vector<std::string>& texts, bool dropEqual) {
    std::vector<std::string> keys(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        TCollation::Russian().AppendSortKey(texts[i], keys[i]);
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    if (dropEqual)
        order.erase(std::unique(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] == keys[b]; }),
                    order.end());
    return order;
}

std::vector<std::size_t> Order(const std::vector<std::string>& texts, bool dropEqual) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return CollationOrder(views, dropEqual);
}

// Words and entry lines from a few letters, with ё/е and case variants, repeats, and long
// lines whose first characters are alike, so that prefixes and starts tie often.
std::vector<std::string> RandomLines(std::mt19937& random, std::size_t count) {
    const std::string letters = W("аеёжкотЕЁК");
    const std::string tails = W(" -,lL·");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line;
        const std::size_t length = 1 + random() % 4;
        for (std::size_t k = 0; k < length; ++k)
            line += letters[random() % letters.size()];
        if (random() % 3 == 0) {
            line += tails[random() % tails.size()];
            line += std::string(random() % 30, letters[random() % 3]);
        }
        if (random() % 50 == 0)
            line += static_cast<char>(random() % 256);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

TEST(CollationOrderTest, EveryArrivalOrderGivesTheStableSortByKeys) {
    std::mt19937 random(20261216);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> texts = RandomLines(random, 50 + random() % 3000);
        const int shape = round % 4;
        if (shape != 0) {
            // Sorted, then (shape 2) a few texts moved a short way or (shape 3) many moved far.
            const std::vector<std::size_t> sorted = ReferenceOrder(texts, false);
            std::vector<std::string> arranged;
            for (std::size_t i : sorted)
                arranged.push_back(texts[i]);
            texts = std::move(arranged);
            const std::size_t moves = shape == 1 ? 0 : shape == 2 ? texts.size() / 20 : texts.size();
            for (std::size_t m = 0; m < moves; ++m) {
                const std::size_t from = random() % texts.size();
                const std::size_t reach = shape == 2 ? 12 : texts.size();
                const std::size_t to = std::min(texts.size() - 1, from + random() % reach);
                std::swap(texts[from], texts[to]);
            }
        }
        for (bool dropEqual : {false, true})
            ASSERT_EQ(Order(texts, dropEqual), ReferenceOrder(texts, dropEqual)) << "round " << round;
    }
}

TEST(CollationOrderTest, EqualTextsKeepTheirArrivalOrderAndTheFirstStaysWhenDropped) {
    // Equal ignoring case, between texts out of place.
    const std::vector<std::string> texts = {W("кот"), W("ёж"), W("КОТ"), W("еж"), W("Кот"), W("ЁЖ"), W("ёж")};
    EXPECT_EQ(Order(texts, false), (std::vector<std::size_t>{3, 1, 5, 6, 0, 2, 4}));
    EXPECT_EQ(Order(texts, true), (std::vector<std::size_t>{3, 1, 0}));
}
