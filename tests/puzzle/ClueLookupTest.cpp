#include <gtest/gtest.h>

#include "puzzle/ClueLookup.h"
#include "tests/support/TempDir.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

TEST(ClueLookup, GivesTheFirstDefinitionOfAFilledSlotsWord) {
    TempDir dir;
    // A plain-text dictionary: its first line is a heading, then one entry per line.
    WriteFileBytes(dir.file("a.dic"), W("словарь\nкот домашнее животное\nкот\nкит морское животное\n"));
    const std::vector<TDictionaryFile> dictionaries = {{dir.file("a.dic"), true}};
    std::vector<std::string> messages;
    auto message = [&messages](const std::string& text) { messages.push_back(text); };
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"КОТ", "домашнее животное"},
        {"КИТ", "морское животное"},
        {"ДОМ", ""},   // no such word
        {"К Т", ""},   // a blank: the slot is not filled
        {"К", ""},     // too short for the search
    };
    for (const auto& [answer, definition] : cases)
        EXPECT_EQ(U(FirstDefinition(W(answer), dictionaries, message)), definition) << answer;
    EXPECT_TRUE(messages.empty());
}

}  // namespace
