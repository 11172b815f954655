// libFuzzer target: the string list's text loading over arbitrary bytes, in its three modes.
// The plain list must hold the text's lines as cut at CR, LF and CR LF up to a NUL; the
// sorted lists must hold them in ICU's Russian order (equal ones in arrival order), and the
// one without duplicates only the first of each run of equal lines. Adding the lines one by
// one must build the same lists as loading them at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tests/support/IcuRussianOrder.h"
#include "fuzz/ReferenceLines.h"
#include "search/core/StringList.h"

namespace {

// Adding one at a time inserts into a vector; past this many lines that check costs more
// than it finds.
constexpr std::size_t kMaxLinesAddedOneByOne = 512;

const TIcuRussianOrder& Icu() {
    static const TIcuRussianOrder order;
    FuzzCheck(order.Opened(), "ICU opens the Russian collation");
    return order;
}

std::vector<std::string> ReferenceSorted(std::vector<std::string> lines, bool dropEqual) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return Icu().Compare(a, b) < 0; });
    if (dropEqual) {
        const auto end = std::unique(lines.begin(), lines.end(),
                                     [](const std::string& a, const std::string& b) { return Icu().Compare(a, b) == 0; });
        lines.erase(end, lines.end());
    }
    return lines;
}

void CheckMode(std::string_view text, const std::vector<std::string>& expected, bool sorted,
               TStringList::TDuplicates duplicates) {
    TStringList loaded(sorted, duplicates);
    loaded.Add("left over from before");
    loaded.SetText(text);
    FuzzCheck(loaded.Strings() == expected, "loading text gives the expected lines in the expected order");

    if (expected.size() > kMaxLinesAddedOneByOne)
        return;
    TStringList added(sorted, duplicates);
    for (const std::string& line : ReferenceLines(text))
        added.Add(line);
    FuzzCheck(added.Strings() == expected, "adding lines one by one gives what loading gives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = ReferenceLines(text);
    CheckMode(text, lines, false, TStringList::TDuplicates::dupAccept);
    CheckMode(text, ReferenceSorted(lines, false), true, TStringList::TDuplicates::dupAccept);
    CheckMode(text, ReferenceSorted(lines, true), true, TStringList::TDuplicates::dupIgnore);
    return 0;
}
