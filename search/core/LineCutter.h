#pragma once
// Cuts text into lines the way the dictionary files are read: a line ends at CR, at LF or at
// the pair CR LF; a NUL byte ends the text; a final line break makes no empty last line, and
// two breaks in a row make an empty line (so LF CR is two breaks). The lines are views into
// the text, so walking a whole dictionary member allocates nothing.
#include <cstddef>
#include <string_view>

class TLineCutter {
public:
    explicit TLineCutter(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    // Gives the next line; false when the text is used up.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size())
            return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        line = text_.substr(start, pos_ - start);
        if (pos_ < text_.size() && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};
