#pragma once
// Cuts text that arrives in pieces into lines by the rules of TLineCutter (LineCutter.h): a
// line ends at CR, at LF or at the pair CR LF, also when the pair is split between two
// pieces; a NUL byte ends the text; a final line break makes no empty last line. A search
// feeds a dictionary through it as the archive reader expands it or as the file is read, so
// the dictionary's text is never held whole.
//
// Only the first maxLine bytes of a line are kept: a longer line is given cut to them, with
// whole = false, so that one line without a break cannot take more memory than that.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "archive/Streams.h"

class TStreamLineCutter {
public:
    using TOnLine = std::function<void(std::string_view line, bool whole)>;

    // maxLine is at least 1.
    TStreamLineCutter(std::size_t maxLine, TOnLine onLine);

    void Feed(std::string_view bytes);
    // The text is complete: gives its last line if no line break ended it.
    void Finish();

private:
    void Append(std::string_view bytes);
    void EndLine();

    std::size_t maxLine_;
    TOnLine onLine_;
    std::string line_;      // the line so far, at most maxLine_ bytes
    bool cut_ = false;      // line_ holds only the start of a longer line
    bool afterCR_ = false;  // the last piece ended with a CR, so an LF first in the next is its pair
    bool ended_ = false;    // a NUL ended the text
};

// A stream that can only be written: what is written goes through a line cutter. The archive
// reader expands a member into it.
class TLineCutterStream : public TStream {
public:
    explicit TLineCutterStream(TStreamLineCutter& cutter) : cutter_(cutter) {}

    std::int64_t Read(void*, std::int64_t) override { return 0; }
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    // The position is always the number of bytes written; it cannot be moved.
    std::int64_t Seek(std::int64_t, TSeekOrigin) override { return written_; }
    std::int64_t Size() override { return written_; }

private:
    TStreamLineCutter& cutter_;
    std::int64_t written_ = 0;
};
