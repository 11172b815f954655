#pragma once
// The clue lists as a page sets them: for each direction its heading and its clues, either run
// on in one paragraph («По горизонтали: 1. Кошка. 5. Остров.») or one clue a paragraph; and the
// answers as text in the same way. A slot without a clue is left out, never printed as a bare
// number. Runs of text are UTF-8 with a weight, for the painter to set.
#include <string>
#include <vector>

#include "puzzle/PuzzleView.h"

struct TTextRun {
    std::string Text;
    bool Bold = false;
    bool operator==(const TTextRun&) const = default;
};

using TParagraph = std::vector<TTextRun>;

enum class TClueSetting { RunOn, OnePerLine };

// The paragraphs of one list: none when no slot of it has a clue.
std::vector<TParagraph> ClueParagraphs(const char* heading, const std::vector<TClueLine>& lines,
                                       TClueSetting setting);

// The answers of one list run on: «По горизонтали: 1. Кот. 3. Ток.»; a slot with an empty cell
// shows it as «·».
TParagraph AnswerParagraph(const char* heading, const std::vector<TClueLine>& lines);

// The paragraph's text without its weights.
std::string PlainTextOf(const TParagraph& paragraph);
