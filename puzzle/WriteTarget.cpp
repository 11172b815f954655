/*
 * Decides whether a path may be written over, from its identity with the source files, its
 * extension, its first bytes and its write protection. Both checks return the first refusal that
 * applies, and files are only read here, so the caller does the writing after a Writable verdict.
 */
#include "puzzle/WriteTarget.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "archive/Headers.h"
#include "editor/core/WriteProtection.h"

namespace {

// The explicit length keeps the final zero byte as part of the magic.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::string_view kCrosswordMagic = "Lexi!0";
constexpr std::string_view kArchiveMagic{ArchiveIdentifier, sizeof ArchiveIdentifier};

// The first bytes of the file, as many as the longest magic.
std::string Head(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The SQLite magic sets how much is read; a longer magic added above would never match unless
    // this size grew too.
    std::string bytes(kSqliteMagic.size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than 16 bytes fails the read, and gcount then tells how many bytes did
    // arrive: a 5-byte file gives 5, one that cannot be opened gives none.
    bytes.resize(in ? bytes.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool IsNotOurs(const TWriteTarget& target) {
    const std::string extension = LowerExtension(target.Path);
    // Goes by the name alone, so these are refused even when no such file exists yet.
    if (extension == ".dic" || extension == ".sqlite")
        return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(target.Path, error))
        return false;
    const std::string head = Head(target.Path);
    if (head.starts_with(kSqliteMagic) || head.starts_with(kArchiveMagic))
        return true;
    // An empty existing file passes, as it holds nothing to lose.
    return target.Crossword && !head.empty() && !head.starts_with(kCrosswordMagic);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // With an error code, a path that does not exist gives false instead of an exception.
    // Different spellings of one path, or links to it, still count as the same file.
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

}  // namespace

TTargetVerdict CheckWriteTarget(const TWriteTarget& target) {
    if (!target.SourceKept && SameFile(target.Path, target.Source))
        return TTargetVerdict::SameAsSource;
    if (IsNotOurs(target))
        return TTargetVerdict::NotOurs;
    // Force lifts only this refusal; the two above hold regardless.
    if (!target.Force && IsWriteProtected(target.Path))
        return TTargetVerdict::WriteProtected;
    return TTargetVerdict::Writable;
}

TTargetVerdict CheckMadeListTarget(const std::string& path, const std::vector<std::string>& sources) {
    if (std::any_of(sources.begin(), sources.end(), [&](const std::string& source) { return SameFile(path, source); }))
        return TTargetVerdict::SameAsSource;
    std::error_code error;
    // Unlike IsNotOurs, there is no test of the extension here, so a new .dic file is Writable.
    if (!std::filesystem::is_regular_file(path, error))
        return TTargetVerdict::Writable;
    const std::string head = Head(path);
    if (head.starts_with(kSqliteMagic) || head.starts_with(kCrosswordMagic))
        return TTargetVerdict::NotOurs;
    return TTargetVerdict::Writable;
}

std::string WriteTargetReason(TTargetVerdict verdict) {
    switch (verdict) {
    case TTargetVerdict::SameAsSource:
        return "is the file being read, and what is written would not hold all of it; nothing written";
    case TTargetVerdict::WriteProtected:
        return "is read-only; nothing written (--force replaces it)";
    case TTargetVerdict::NotOurs:
        return "is not a file this command writes (a database, a dictionary or another kind of file); nothing written";
    case TTargetVerdict::Writable:
        break;
    }
    return {};
}
