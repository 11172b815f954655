#include "tools/CrosswordFiles.h"

#include "puzzle/CrosswordDocument.h"
#include "puzzle/UnreadTail.h"
#include "puzzle/WriteTarget.h"
#include "tools/ToolOutput.h"

bool LoadCrosswordFile(const std::string& command, const std::string& path, TCrosswordDocument& document) {
    const TPuzzleRead loaded = document.Load(path);
    if (loaded.Grid != TCrosswordRead::Loaded) {
        ReportError(command + ": " + path +
                    (loaded.Grid == TCrosswordRead::CannotOpen ? ": cannot open the file" : ": not a crossword file or damaged"));
        return false;
    }
    if (loaded.Clues == TClueSectionRead::Damaged)
        ReportError(command + ": " + path + ": the clues are damaged; their bytes are written back unread while the clues stay as read");
    else if (loaded.Clues == TClueSectionRead::Newer)
        ReportError(command + ": " + path + ": the clues were written by a newer version of Lexigrid and cannot be read; "
                    "their bytes are written back unread while the clues stay as read");
    else if (!loaded.Tail.Bytes.empty())
        ReportError(command + ": " + path + ": " + std::to_string(loaded.Tail.Bytes.size()) +
                    " bytes after the cells that this version cannot read; written back while the clues stay as read");
    if (loaded.Scanword == TScanwordSectionRead::Damaged || loaded.Scanword == TScanwordSectionRead::Newer)
        ReportError(command + ": " + path + ": the сканворд's clue cells and pictures " +
                    (loaded.Scanword == TScanwordSectionRead::Damaged ? "are damaged" : "were written by a newer version of Lexigrid") +
                    "; the grid is read as a classic crossword");
    if (loaded.Tail.CutShort)
        ReportError(command + ": " + path + ": the file goes on past what a crossword file can hold; that part is not read");
    return true;
}

bool MayWriteCrosswordFile(const std::string& command, const TCrosswordDocument& document, const std::string& in,
                           const std::string& out, bool force) {
    const TTargetVerdict verdict = CheckWriteTarget({out, in, document.KeepsEveryByteRead(), true, force});
    if (verdict == TTargetVerdict::Writable)
        return true;
    ReportError(command + ": " + out + ": " + WriteTargetReason(verdict));
    if (verdict == TTargetVerdict::SameAsSource)
        ReportError(command + ": " + in + ": its bytes that this version cannot read would be lost; write to another file");
    return false;
}

bool SaveCrosswordFile(const std::string& command, TCrosswordDocument& document, const std::string& in,
                       const std::string& out, bool force) {
    // Bytes that were read but cannot go back beside the clues or sections now held (a later
    // version's or a damaged clue section, or what another program put after ours) would be
    // lost in any file: refused before the target is judged, so that no message points to
    // another file.
    const std::size_t unread = document.Tail().Bytes.size();
    if (unread > 0 && !document.KeepsEveryByteRead()) {
        ReportError(command + ": " + in + ": writing the changes would lose the " + std::to_string(unread) +
                    " bytes after its cells that this version cannot read; nothing written");
        return false;
    }
    if (!MayWriteCrosswordFile(command, document, in, out, force))
        return false;
    // What is left now is only the part past what a crossword file can hold, never read.
    if (!document.KeepsEveryByteRead())
        ReportError(command + ": " + out + ": written without the part of " + in + " past what a crossword file can hold");
    if (!document.SaveAs(out)) {
        ReportError(command + ": " + out + ": cannot write the file");
        return false;
    }
    return true;
}
