#pragma once
// Reading the entry lines of one dictionary file: those of one member, as the archive reader
// expands it, or, when the member cannot be expanded (no archive, damaged data), those of the
// whole file read as plain text without its first line and without the lines that are no
// entries (PlainTextEntry.h). Lines come one by one; the
// dictionary's text is never held whole. A line longer than kMaxEntryLineBytes is no entry
// line and is passed over.
#include <functional>
#include <string>
#include <string_view>

enum class TDictionaryRead {
    Member,      // the member was expanded (an archive lacking it gives no lines)
    PlainText,   // the member could not be expanded; the file was read as plain text
    Unreadable,  // neither: the file cannot be read, or is too large for a plain text
    Full,        // take refused a line: the caller keeps no more
};

// take: given each entry line in order; false when it takes no more (reading stops: Full).
// restart: called when the member's reading failed part-way, before the plain text's lines
// come (and again when the plain text cannot be read either): the caller drops the lines it
// took from this file.
TDictionaryRead ReadDictionaryLines(const std::string& path, const std::string& member,
                                    const std::function<bool(std::string_view)>& take,
                                    const std::function<void()>& restart);
