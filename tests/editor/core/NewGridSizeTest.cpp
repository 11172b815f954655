/*
 * Checks how the texts typed for the width and height of a new grid become numbers or a refusal.
 * The width is read first, so its bad text is the one reported when both are bad. Zero and
 * negative sizes pass as Ok here, since MakeBlockGrid raises them to one.
 */
#include <gtest/gtest.h>

#include "basics/IntegerText.h"
#include "editor/core/NewGridSize.h"

namespace {

TEST(NewGridSize, FieldTextsAreCheckedInOrder) {
    // A sign and a leading space are accepted, but a trailing space, a second sign or an exponent
    // is not: " 8" gives 8 and "12 " is refused.
    struct Case {
        const char* width;
        const char* height;
        TNewSizeCheck check;
        const char* badText;
        int cols, rows;
    } cases[] = {
        {"10", "10", TNewSizeCheck::Ok, "", 10, 10},
        {"150", "150", TNewSizeCheck::Ok, "", 150, 150},
        {"0", "1", TNewSizeCheck::Ok, "", 0, 1},
        {"-12", "5", TNewSizeCheck::Ok, "", -12, 5},
        {"+7", " 8", TNewSizeCheck::Ok, "", 7, 8},
        {"151", "10", TNewSizeCheck::TooLarge, "", 151, 10},
        {"10", "151", TNewSizeCheck::TooLarge, "", 10, 151},
        {"999", "-99", TNewSizeCheck::TooLarge, "", 999, -99},
        {"abc", "10", TNewSizeCheck::NotInteger, "abc", 0, 0},
        {"", "10", TNewSizeCheck::NotInteger, "", 0, 0},
        {"10", "", TNewSizeCheck::NotInteger, "", 10, 0},
        {"1 2", "10", TNewSizeCheck::NotInteger, "1 2", 0, 0},
        {"12 ", "10", TNewSizeCheck::NotInteger, "12 ", 0, 0},
        {"+-5", "10", TNewSizeCheck::NotInteger, "+-5", 0, 0},
        {"--5", "10", TNewSizeCheck::NotInteger, "--5", 0, 0},
        {"-", "10", TNewSizeCheck::NotInteger, "-", 0, 0},
        {"abc", "xyz", TNewSizeCheck::NotInteger, "abc", 0, 0},
        {"10", "1e2", TNewSizeCheck::NotInteger, "1e2", 10, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string("'") + tc.width + "' x '" + tc.height + "'");
        const TNewSize size = CheckNewGridSize(tc.width, tc.height);
        EXPECT_EQ(size.check, tc.check);
        EXPECT_EQ(size.badText, tc.badText);
        // When a text is not an integer, the sizes in the table are not compared.
        if (tc.check != TNewSizeCheck::NotInteger) {
            EXPECT_EQ(size.cols, tc.cols);
            EXPECT_EQ(size.rows, tc.rows);
        }
    }
}

TEST(IntegerText, IntegersBeyondIntAreNotIntegers) {
    int value = 0;
    EXPECT_FALSE(ParseSignedInteger("99999999999", value));
    EXPECT_TRUE(ParseSignedInteger("-2147483648", value));
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int,
    // and the minus would be applied only after that.
    EXPECT_EQ(value, -2147483647 - 1);
}

}  // namespace
