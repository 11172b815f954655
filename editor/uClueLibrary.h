#pragma once
// The editor's one clue library for the session, opened when first needed. While another
// program holds it (a long import), the clues the author writes are kept and written as soon
// as it is free again, tried every few seconds and once more, waiting longer, when the main
// window closes. When it cannot be used at all (damaged, not a clue library, a newer schema,
// no space) the user is told once and the editor goes on without it: the crossword never
// depends on the library.
#include <cstddef>
#include <string>

class TClueLibrary;

// Null when the library is not available now (busy at opening: tried again at the next use).
TClueLibrary* SessionClueLibrary();
// Records that the author wrote or took the clue for the answer (UTF-8 capitals) in the named
// crossword; a busy library keeps it for later, another failure is told once and the library
// is left for the session.
void RememberClue(const std::string& answer, const std::string& text, const std::string& crossword);
// The clues written in the window and not yet in the library.
std::size_t PendingClueCount();
// Writes what is still waiting, with the command line's long wait; tells the user what could
// not be written. For the end of the session.
void FinishSessionClueLibrary();
// Closes it, so that the next use opens it anew (after the tests change its folder).
void CloseSessionClueLibrary();
