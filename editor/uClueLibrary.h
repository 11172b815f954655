#pragma once
// The editor's one clue library for the session, opened when first needed. When it cannot be
// opened (damaged, locked past the wait, a newer schema, no space) the user is told once and
// the editor goes on without it: the crossword never depends on the library.
#include <string>

class TClueLibrary;

// Null when the library is not available this session.
TClueLibrary* SessionClueLibrary();
// Records that the author wrote or took the clue for the answer (UTF-8 capitals) in the named
// crossword; a failure is told once and the library is left for the session.
void RememberClue(const std::string& answer, const std::string& text, const std::string& crossword);
// Closes it, so that the next use opens it anew (after the tests change its folder).
void CloseSessionClueLibrary();
