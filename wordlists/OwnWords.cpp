#include "wordlists/OwnWords.h"

#include "basics/Blanks.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"

namespace {

std::string Capitals(std::string_view word) { return UpString(std::string(word)); }

}  // namespace

bool OwnWordKey(std::string_view text, bool utf8, std::string& key, std::string& reason) {
    const std::string_view trimmed = WithoutOuterBlanks(text);
    bool ok = true;
    std::string word = utf8 ? Utf8ToCp1251(trimmed, &ok) : std::string(trimmed);
    for (char& c : word)
        c = LowRus(c);
    if (!ok || !IsDictionaryWord(word)) {
        reason = "слово не из 2–30 русских букв";
        return false;
    }
    key = UpString(word);
    return true;
}

TOwnWords::TOwnWords(const std::vector<TOwnWord>& words, const std::vector<std::string>& crosswordBans) {
    for (const TOwnWord& word : words) {
        const auto [at, added] = index_.emplace(word.Word, words_.size());
        if (added)
            words_.push_back(word);
        else
            words_[at->second] = word;
    }
    for (const std::string& ban : crosswordBans)
        crosswordBans_.insert(Capitals(ban));
}

const TOwnWord* TOwnWords::Find(std::string_view word) const {
    const auto found = index_.find(Capitals(word));
    return found == index_.end() ? nullptr : &words_[found->second];
}

bool TOwnWords::Banned(std::string_view word) const {
    if (crosswordBans_.contains(Capitals(word)))
        return true;
    const TOwnWord* own = Find(word);
    return own && own->Kind == TOwnWordKind::Banned;
}

std::optional<int> TOwnWords::Score(std::string_view word) const {
    if (Banned(word))
        return std::nullopt;
    const TOwnWord* own = Find(word);
    if (!own)
        return std::nullopt;
    return own->Score;
}

std::vector<const TOwnWord*> TOwnWords::ScoredOfLength(int length) const {
    std::vector<const TOwnWord*> scored;
    for (const TOwnWord& word : words_)
        if (word.Kind == TOwnWordKind::Scored && static_cast<int>(word.Word.size()) == length &&
            !crosswordBans_.contains(word.Word))
            scored.push_back(&word);
    return scored;
}

bool IsOwnClue(std::string_view clue, std::string& reason) {
    if (clue.size() > kMaxOwnClueBytes) {
        reason = "определение длиннее " + std::to_string(kMaxOwnClueBytes) + " байт";
        return false;
    }
    for (const char c : clue) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            reason = "управляющий символ в определении";
            return false;
        }
    }
    if (!IsValidUtf8(clue)) {
        reason = "испорченный UTF-8 в определении";
        return false;
    }
    return true;
}
