#pragma once
// Bytes after a crossword's cells that this version cannot read: a section of a later
// version, a damaged clue section, anything written after the clues. They are kept as they
// were, with the clues read beside them, and written back while the clues stay as read. Once
// the clues change they are dropped: the new clues go into a section of their own, and old
// bytes that may hold clues too cannot stand beside it.
#include <string>
#include <vector>

#include "puzzle/Clues.h"

struct TUnreadTail {
    std::string Bytes;             // every byte after the cells, verbatim; empty when all were read
    std::vector<TClue> CluesRead;  // the clues read from them
    std::string LayoutRead;        // the sections read after the clues' (a сканворд's, the details'), as read
    bool CutShort = false;         // the file goes on past what a crossword file can hold: not kept

    bool Any() const { return !Bytes.empty() || CutShort; }
    // Whether the bytes go back into the file when it is saved with these clues.
    bool KeptWith(const std::vector<TClue>& clues) const { return KeptWith(clues, {}); }
    // The same for a crossword whose sections after the clues' would now be `layoutImage` (a
    // сканворд's layout, the details; empty when it has neither): the bytes go back only while
    // those are still the sections read.
    bool KeptWith(const std::vector<TClue>& clues, const std::string& layoutImage) const {
        return !Bytes.empty() && !CutShort && clues == CluesRead && layoutImage == LayoutRead;
    }
};

// The bytes after the cells of a file image with these clues: the tail when it is kept, else
// the clues' section.
std::string TailImage(const std::vector<TClue>& clues, const TUnreadTail& tail);
// The same with the sections after the clues' (a сканворд's, the details'; empty for none).
std::string TailImage(const std::vector<TClue>& clues, const std::string& layoutImage, const TUnreadTail& tail);

// What the user is told, UTF-8: when a file with such bytes opens (kept while the clues stay,
// or lost at once when the file was cut short), and when a save left them out.
inline constexpr const char* kUnreadTailKeptMessage =
    "В файле после сетки есть данные, которые эта версия Lexigrid прочитать не может. При "
    "сохранении они останутся в файле как были, пока не изменены определения; после изменения "
    "определений они будут удалены.";
inline constexpr const char* kUnreadTailLostMessage =
    "В файле после сетки есть данные, которые эта версия Lexigrid прочитать не может; при "
    "сохранении они будут удалены.";
inline constexpr const char* kUnreadTailDroppedMessage =
    "Определения изменены, поэтому данные файла, которые эта версия Lexigrid прочитать не может, "
    "не сохранены.";
