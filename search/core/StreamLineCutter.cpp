/*
 * Rebuilds lines from pieces of any size and hands each to a callback. Feed looks for the breaks,
 * Append gathers bytes up to the limit, and EndLine delivers the line and resets the state for the
 * next. Finish must follow the last piece, or a last line without a break is not delivered. The
 * view given to the callback points into a buffer cleared right afterwards, so a callback that
 * keeps the text must copy it.
 */
#include "search/core/StreamLineCutter.h"

#include <utility>

// A limit of 0 is raised to 1 because Finish recognises an undelivered line by its kept bytes.
TStreamLineCutter::TStreamLineCutter(std::size_t maxLine, TOnLine onLine)
    : maxLine_(maxLine < 1 ? 1 : maxLine), onLine_(std::move(onLine)) {}

void TStreamLineCutter::Feed(std::string_view bytes) {
    if (ended_ || bytes.empty())
        return;
    std::size_t i = 0;
    if (afterCR_) {
        // Cleared whatever the piece starts with, as only the very next byte can complete the
        // pair.
        afterCR_ = false;
        if (bytes[0] == '\n')
            i = 1;
    }
    while (i < bytes.size()) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] != '\r' && bytes[j] != '\n' && bytes[j] != '\0')
            ++j;
        Append(bytes.substr(i, j - i));
        if (j == bytes.size())
            return;
        if (bytes[j] == '\0') {
            // The bytes before the NUL stay in line_ until Finish delivers them.
            ended_ = true;
            return;
        }
        EndLine();
        i = j + 1;
        if (bytes[j] == '\r') {
            if (i == bytes.size())
                afterCR_ = true;
            else if (bytes[i] == '\n')
                ++i;
        }
    }
}

void TStreamLineCutter::Finish() {
    // A line with at least one byte has kept at least one byte.
    if (!line_.empty())
        EndLine();
    afterCR_ = false;
    ended_ = true;
}

void TStreamLineCutter::Append(std::string_view bytes) {
    if (cut_)
        return;
    // The subtraction cannot wrap, since line_ never outgrows maxLine_. With a limit of 5 and
    // "abc" held, "defg" adds "de" and marks the line as cut; "de" alone fills it and leaves it
    // whole.
    if (bytes.size() > maxLine_ - line_.size()) {
        line_.append(bytes.substr(0, maxLine_ - line_.size()));
        cut_ = true;
        return;
    }
    line_.append(bytes);
}

void TStreamLineCutter::EndLine() {
    onLine_(line_, !cut_);
    line_.clear();
    cut_ = false;
}

std::int64_t TLineCutterStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0)
        return 0;
    // Bytes that Feed ignores after a NUL are still counted as written, so the writer sees no
    // short write.
    cutter_.Feed(std::string_view(static_cast<const char*>(buffer), static_cast<std::size_t>(count)));
    written_ += count;
    return count;
}
