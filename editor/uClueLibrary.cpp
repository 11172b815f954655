/*
 * Keeps one library in a function-local static and opens it at the first request. A refused open
 * and a failed write end the same way: the pointer is dropped and a message shown, while Tried
 * stays set, so later calls get null without another attempt.
 */
#include "editor/uClueLibrary.h"

#include <chrono>
#include <memory>

#include "clues/ClueLibrary.h"
#include "dialogs/uMessage.h"

namespace {

struct TSessionLibrary {
    std::unique_ptr<TClueLibrary> Library;
    bool Tried = false;  // opened or refused once this session
};

TSessionLibrary& Session() {
    static TSessionLibrary session;
    return session;
}

// Destroys the library, so a pointer taken earlier from SessionClueLibrary must not be used after
// a RememberClue that may have failed.
void GiveUp(const std::string& error) {
    Session().Library.reset();
    ShowMessage(QString::fromStdString(error) + QStringLiteral(". Библиотека определений до конца работы не используется; "
                                                               "кроссворд это не затрагивает."));
}

}  // namespace

TClueLibrary* SessionClueLibrary() {
    TSessionLibrary& session = Session();
    if (!session.Tried) {
        session.Tried = true;
        std::string error;
        session.Library = TClueLibrary::Open(ClueLibraryPath(), error);
        if (!session.Library)
            GiveUp(error);
    }
    return session.Library.get();
}

void RememberClue(const std::string& answer, const std::string& text, const std::string& crossword) {
    TClueLibrary* library = SessionClueLibrary();
    TClueEntry entry;
    std::string error;
    // A clue that MakeClueEntry refuses is skipped without a message, and the library stays in
    // use.
    if (!library || !MakeClueEntry(answer, text, entry, error))
        return;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    if (!library->Use(entry, crossword, now.count(), error))
        GiveUp(error);
}

void CloseSessionClueLibrary() { Session() = {}; }
