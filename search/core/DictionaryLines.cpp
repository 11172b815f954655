#include "search/core/DictionaryLines.h"

#include <algorithm>
#include <cstdint>

#include "archive/Compress.h"
#include "search/core/PlainTextEntry.h"
#include "search/core/SearchLimits.h"
#include "search/core/StreamLineCutter.h"

namespace {

// Feeds the whole file, read in pieces, to the cutter. False when it cannot be read or is
// larger than a plain-text dictionary may be.
bool FeedWholeFile(const std::string& path, TStreamLineCutter& cutter) {
    try {
        TFileStream file(path);
        const std::int64_t size = file.Size();
        if (size < 0 || size > kMaxPlainTextBytes)
            return false;
        std::string piece(64 * 1024, '\0');
        for (std::int64_t left = size; left > 0;) {
            const std::int64_t n = file.Read(piece.data(), std::min<std::int64_t>(left, piece.size()));
            if (n <= 0)
                return false;
            cutter.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)));
            left -= n;
        }
        cutter.Finish();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TDictionaryRead ReadDictionaryLines(const std::string& path, const std::string& member,
                                    const std::function<bool(std::string_view)>& take,
                                    const std::function<void()>& restart) {
    bool full = false;
    const auto keep = [&](std::string_view line, bool whole) {
        if (!full && whole)
            full = !take(line);
    };
    try {
        TStreamLineCutter cutter(kMaxEntryLineBytes, keep);
        TLineCutterStream stream(cutter);
        TCompress().ExpandStreamFromArchive(path, stream, member);
        cutter.Finish();
        return full ? TDictionaryRead::Full : TDictionaryRead::Member;
    } catch (...) {
        // Not an archive, or a member that cannot be expanded: the file may be a plain list.
    }
    restart();
    full = false;
    bool title = true;
    TStreamLineCutter cutter(kMaxEntryLineBytes, [&](std::string_view line, bool whole) {
        if (title)
            title = false;
        else if (IsPlainTextEntry(line))
            keep(line, whole);
    });
    if (!FeedWholeFile(path, cutter)) {
        restart();
        return TDictionaryRead::Unreadable;
    }
    return full ? TDictionaryRead::Full : TDictionaryRead::PlainText;
}
