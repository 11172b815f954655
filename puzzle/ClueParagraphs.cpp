/*
 * Builds the clue lists and answer lists of a page as paragraphs of weighted text runs: headings
 * and numbers bold, the texts plain. The space between two runs stands at the front of the later
 * one, so joining the runs of a paragraph as they are gives its plain text.
 */
#include "puzzle/ClueParagraphs.h"

#include "puzzle/PlainText.h"

namespace {

// A clue ends in a full stop unless it ends in a mark of its own.
std::string Ended(const std::string& text) {
    // … and » take several bytes in UTF-8, so the ends are compared as strings, not as single
    // characters.
    static const std::vector<std::string> marks = {".", "!", "?", "…", ")", "»", "\""};
    for (const std::string& mark : marks)
        if (text.ends_with(mark))
            return text;
    return text + ".";
}

}  // namespace

std::vector<TParagraph> ClueParagraphs(const char* heading, const std::vector<TClueLine>& lines,
                                       TClueSetting setting) {
    std::vector<TParagraph> paragraphs;
    const bool runOn = setting == TClueSetting::RunOn;
    for (const TClueLine& line : lines) {
        const std::string text = WithoutControls(line.Text);
        if (IsBlankText(text))
            continue;
        // The heading waits for the first clue with text, so a list of blank clues gives no
        // paragraphs rather than a lone heading.
        if (paragraphs.empty()) {
            paragraphs.push_back({{std::string(heading) + (runOn ? ":" : ""), true}});
            if (!runOn)
                paragraphs.emplace_back();
        } else if (!runOn) {
            paragraphs.emplace_back();
        }
        TParagraph& paragraph = paragraphs.back();
        // One per line, a clue starts in an empty paragraph and its number gets no space in front;
        // run on, the heading is already there.
        paragraph.push_back({(paragraph.empty() ? "" : " ") + std::to_string(line.Number) + ".", true});
        paragraph.push_back({" " + (runOn ? Ended(text) : text), false});
    }
    return paragraphs;
}

TParagraph AnswerParagraph(const char* heading, const std::vector<TClueLine>& lines) {
    TParagraph paragraph = {{std::string(heading) + ":", true}};
    for (const TClueLine& line : lines) {
        paragraph.push_back({" " + std::to_string(line.Number) + ".", true});
        paragraph.push_back({" " + line.Answer + ".", false});
    }
    return paragraph;
}

std::string PlainTextOf(const TParagraph& paragraph) {
    std::string text;
    for (const TTextRun& run : paragraph)
        text += run.Text;
    return text;
}
