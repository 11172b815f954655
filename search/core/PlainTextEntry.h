#pragma once
// Which lines of a dictionary read as plain text are entries. A damaged archive read that way
// gives binary junk; a line that does not begin with a Cyrillic letter (it would be an empty
// word) or that carries a control byte (it would show raw in a definition) is no entry.
#include <string_view>

bool IsPlainTextEntry(std::string_view line);
