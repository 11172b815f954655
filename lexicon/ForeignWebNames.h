#pragma once
// The names in the frequent word forms of the web text of another Cyrillic language: Debian's
// OCR data lists them for Ukrainian, Belarusian, Bulgarian, Serbian and Macedonian as it does
// for Russian (WebWords.h), and set-up unpacks each list into UTF-8 lines, one form each. Such a
// list holds a Russian surname only where that language's text names the person, so the
// languages that name someone tell how far beyond Russia the name is known.
#include <string>
#include <string_view>
#include <unordered_set>

class TForeignWebNames {
public:
    TForeignWebNames() = default;
    // Keeps the spelling key (CyrillicSpellingKey.h) of every line that is one word of 2 to 30
    // Cyrillic letters written as a name; every other line is passed over. At most
    // kMaxWebWordLines lines are read.
    explicit TForeignWebNames(std::string_view utf8Lines);

    bool Names(const std::string& key) const { return keys_.count(key) > 0; }

private:
    std::unordered_set<std::string> keys_;
};
