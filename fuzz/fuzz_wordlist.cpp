// libFuzzer target: the word list reader over arbitrary bytes. Every word it keeps must be one
// the lists can hold (2 to 30 cp1251 capitals, a score 0-100, a clue within the limits and only
// for a scored word); every bad line is counted once, with a number inside the text's lines, in
// rising order; and what it kept, written and read again, is the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "wordlists/WordListText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TWordListRead list = ReadWordList(bytes);
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    FuzzCheck(list.Words.size() + list.BadLines <= lines, "no more words and bad lines than lines");
    FuzzCheck(list.Errors.size() == std::min(list.BadLines, kMaxReportedWordListErrors), "the reported bad lines are the first ones");
    for (std::size_t i = 0; i < list.Errors.size(); ++i) {
        FuzzCheck(list.Errors[i].Line >= 1 && list.Errors[i].Line <= lines, "a bad line's number is a line of the text");
        FuzzCheck(i == 0 || list.Errors[i - 1].Line < list.Errors[i].Line, "bad lines in rising order");
    }
    for (const TOwnWord& word : list.Words) {
        std::string key, reason;
        FuzzCheck(OwnWordKey(word.Word, false, key, reason) && key == word.Word, "a word of 2 to 30 capitals");
        FuzzCheck(word.Score >= 0 && word.Score <= 100, "a score 0-100");
        FuzzCheck(IsOwnClue(word.Clue, reason), "a clue within the limits");
        FuzzCheck(word.Kind == TOwnWordKind::Scored || word.Clue.empty(), "no clue for a ban");
    }
    const TWordListRead again = ReadWordList(WriteWordList(list.Words));
    FuzzCheck(again.Words == list.Words && again.BadLines == 0, "what was kept reads back the same");
    return 0;
}
