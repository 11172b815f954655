/*
 * Keeps one clue library and one queue of unwritten clues in a function's static object.
 * RememberClue queues a clue and WritePending flushes the queue at once; if the library is busy, a
 * timer calls WritePending again, and another failure ends in GiveUp, which closes the library for
 * the session. FinishSessionClueLibrary makes the last attempt and has to run before
 * CloseSessionClueLibrary, which drops whatever is still queued.
 */
#include "editor/uClueLibrary.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <memory>

#include "clues/ClueLibrary.h"
#include "clues/PendingClues.h"
#include "services/uMessage.h"

namespace {

// How soon a busy library is tried again.
constexpr int kRetryMilliseconds = 2000;

// A null Library with GaveUp false means not opened yet or busy, and the next use tries again;
// with GaveUp true nothing is opened any more.
struct TSessionLibrary {
    std::unique_ptr<TClueLibrary> Library;
    bool GaveUp = false;  // refused for the rest of the session
    TPendingClues Pending;
    bool RetryArmed = false;
};

TSessionLibrary& Session() {
    static TSessionLibrary session;
    return session;
}

// The lost clues are counted before the queue is emptied. The state is settled before the message
// appears, so a call made meanwhile finds GaveUp set.
void GiveUp(const std::string& error) {
    TSessionLibrary& session = Session();
    session.Library.reset();
    session.GaveUp = true;
    QString lost;
    if (session.Pending.Size() > 0)
        lost = QStringLiteral(" Не записано определений: %1.").arg(session.Pending.Size());
    session.Pending = {};
    ShowMessage(QString::fromStdString(error) + QStringLiteral(". Библиотека определений до конца работы не используется; "
                                                               "кроссворд это не затрагивает.") +
                lost);
}

TClueLibrary* OpenSession() {
    TSessionLibrary& session = Session();
    if (!session.Library && !session.GaveUp) {
        std::string error;
        bool busy = false;
        session.Library = TClueLibrary::Open(ClueLibraryPath(), error, kBusyMilliseconds, TLibraryAccess::ReadWrite, &busy);
        if (!session.Library && !busy)
            GiveUp(error);
    }
    return session.Library.get();
}

void WritePending();

// At most one timer waits at a time. Without an application object none is started, and the clues
// stay queued for the next RememberClue or the final attempt.
void ArmRetry() {
    TSessionLibrary& session = Session();
    if (session.RetryArmed || !QCoreApplication::instance())
        return;
    session.RetryArmed = true;
    QTimer::singleShot(kRetryMilliseconds, QCoreApplication::instance(), [] {
        // Cleared first, because WritePending may need to arm the next retry; with the flag still
        // set, ArmRetry would return and the retries would end.
        Session().RetryArmed = false;
        WritePending();
    });
}

void WritePending() {
    TSessionLibrary& session = Session();
    if (session.Pending.Size() == 0)
        return;
    TClueLibrary* library = OpenSession();
    std::string error;
    if (!library) {
        // If OpenSession gave up just now, it has already told the user and emptied the queue, so
        // only a busy library gets a retry.
        if (!session.GaveUp)
            ArmRetry();
        return;
    }
    if (session.Pending.Flush(*library, error))
        return;
    if (library->Busy())
        ArmRetry();
    else
        GiveUp(error);
}

}  // namespace

// The session owns the library and frees it in GiveUp and at the end, so callers should ask again
// at each use and not keep the pointer.
TClueLibrary* SessionClueLibrary() { return OpenSession(); }

void RememberClue(const std::string& answer, const std::string& text, const std::string& crossword) {
    TClueEntry entry;
    std::string error;
    if (Session().GaveUp || !MakeClueEntry(answer, text, entry, error))
        return;
    // Taken when the clue is queued, so one flushed after a long wait still carries the time it
    // was given.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    Session().Pending.Queue({entry, crossword, now.count()});
    WritePending();
}

std::size_t PendingClueCount() { return Session().Pending.Size(); }

void FinishSessionClueLibrary() {
    TSessionLibrary& session = Session();
    if (session.Pending.Size() == 0)
        return;
    // The library is reopened to get the longer wait. Busy counts as failure here, since no retry
    // follows.
    session.Library.reset();
    std::string error;
    bool busy = false;
    session.Library = TClueLibrary::Open(ClueLibraryPath(), error, kCommandBusyMilliseconds, TLibraryAccess::ReadWrite, &busy);
    if (!session.Library || !session.Pending.Flush(*session.Library, error))
        GiveUp(error);
}

void CloseSessionClueLibrary() { Session() = {}; }
