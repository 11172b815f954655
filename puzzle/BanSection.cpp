/*
 * Turns a word list into a compact binary section and back. CrosswordBanList brings any list to
 * one form, capitals in ascending order without repeats, and BanSectionImage passes its input
 * through it before writing. ParseBanSection accepts nothing but that form, so a change to the
 * word rule, the order or the limit affects writer and reader together. The layout is tag, 2-byte
 * version, 4-byte body length, then the body: a 4-byte count and each word after its 1-byte size.
 */
#include "puzzle/BanSection.h"

#include <algorithm>
#include <cstdint>

#include "basics/Letters.h"
#include "puzzle/SectionBytes.h"
#include "search/core/Entry.h"

namespace {

// A word in cp1251 capitals of 2 to 30 Cyrillic letters.
bool IsBanWord(const std::string& word) {
    // Lowering and raising again must give the same word, so one with a small letter in it fails.
    std::string small = word;
    for (char& c : small)
        c = LowRus(c);
    return IsDictionaryWord(small) && UpString(small) == word;
}

}  // namespace

std::vector<std::string> CrosswordBanList(const std::vector<std::string>& words) {
    std::vector<std::string> bans;
    for (const std::string& word : words) {
        const std::string capitals = UpString(word);
        if (IsBanWord(capitals))
            bans.push_back(capitals);
    }
    // std::unique drops only adjacent repeats, so the sort must come first. Beyond the limit, the
    // words last in byte order are lost.
    std::sort(bans.begin(), bans.end());
    bans.erase(std::unique(bans.begin(), bans.end()), bans.end());
    if (bans.size() > kMaxCrosswordBans)
        bans.resize(kMaxCrosswordBans);
    return bans;
}

// An empty list gives no section at all, as the reader treats a count of 0 as damage. One word of
// three letters makes a body of 4 + 1 + 3 = 8 bytes.
std::string BanSectionImage(const std::vector<std::string>& bans) {
    const std::vector<std::string> words = CrosswordBanList(bans);
    if (words.empty())
        return {};
    std::string body;
    PutLittleEndian(body, static_cast<std::uint32_t>(words.size()), 4);
    for (const std::string& word : words) {
        PutLittleEndian(body, static_cast<std::uint32_t>(word.size()), 1);
        body += word;
    }
    std::string image(kBanSectionTag);
    PutLittleEndian(image, kBanSectionVersion, 2);
    PutLittleEndian(image, static_cast<std::uint32_t>(body.size()), 4);
    return image + body;
}

TBanSectionRead ParseBanSection(std::string_view bytes, std::vector<std::string>& bans, std::size_t* used) {
    bans.clear();
    if (!bytes.starts_with(kBanSectionTag))
        return TBanSectionRead::None;
    TSectionReader header(bytes.substr(kBanSectionTag.size()));
    std::uint32_t version = 0;
    std::uint32_t length = 0;
    if (!header.Take(2, version))
        return TBanSectionRead::Damaged;
    // Tested before the length is read, since a later version may lay out the rest differently.
    if (version > kBanSectionVersion)
        return TBanSectionRead::Newer;
    // The order matters: the subtraction comes after the header has been read in full, so it
    // cannot wrap below zero. Bytes after the section are allowed, and `used` tells the caller
    // where they begin.
    if (version != kBanSectionVersion || !header.Take(4, length) || length > kMaxBanSectionBytes - kBanSectionHeaderBytes ||
        bytes.size() - kBanSectionHeaderBytes < length)
        return TBanSectionRead::Damaged;
    TSectionReader body(bytes.substr(kBanSectionHeaderBytes, length));
    std::uint32_t count = 0;
    // Bounding the count first keeps a damaged file from reserving a huge vector.
    if (!body.Take(4, count) || count == 0 || count > kMaxCrosswordBans)
        return TBanSectionRead::Damaged;
    std::vector<std::string> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        std::string word;
        if (!body.Take(1, size) || !body.TakeText(size, word) || !IsBanWord(word) || (!read.empty() && word <= read.back()))
            return TBanSectionRead::Damaged;
        read.push_back(std::move(word));
    }
    if (!body.AtEnd())
        return TBanSectionRead::Damaged;
    // Handed over only after every check, so `bans` stays empty on any other result.
    bans = std::move(read);
    if (used)
        *used = kBanSectionHeaderBytes + length;
    return TBanSectionRead::Loaded;
}
