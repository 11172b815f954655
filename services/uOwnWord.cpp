/*
 * Runs a modal form on a copy of a word's entry and gives the copy back once it has been checked.
 * The constructor fills the fields, and typing in the word field is rewritten through the
 * program's key mapping. OK leads to pnOKClick, which either replaces word_ and accepts, or
 * reports the reason and leaves the form open. AskOwnWord copies word_ out after an accepted run,
 * so Cancel leaves the caller's entry as it was.
 */
#include "services/uOwnWord.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "search/core/EntryScores.h"
#include "search/core/TypedPattern.h"
#include "services/LetterSwitch.h"
#include "services/uMessage.h"

TfmOwnWord::TfmOwnWord(QWidget* parent, const TOwnWord& word, bool wordFixed) : QDialog(parent), word_(word) {
    setWindowTitle(QStringLiteral("Моё слово"));
    edWord = new QLineEdit(ToQt(word.Word), this);
    edWord->setMaxLength(30);
    edWord->setReadOnly(wordFixed);
    seScore = new QSpinBox(this);
    seScore->setRange(kMinScore, kMaxScore);
    // An entry of another kind opens at kMiddleScore, whatever its Score holds.
    seScore->setValue(word.Kind == TOwnWordKind::Scored ? word.Score : kMiddleScore);
    seScore->setToolTip(QStringLiteral("0 — неподходящее, 50 — обычное, 100 — самое известное"));
    edClue = new QLineEdit(QString::fromStdString(word.Clue), this);
    edClue->setPlaceholderText(QStringLiteral("необязательно"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Слово:"), edWord);
    form->addRow(QStringLiteral("&Оценка:"), seScore);
    form->addRow(QStringLiteral("О&пределение:"), edClue);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Latin keys give Cyrillic capitals, as in the grid; the cursor stays among the letters.
    connect(edWord, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString shown = ToQt(ShownPattern(FromQt(typed), TypedKeyMapping()));
        // Text already in its shown form is left alone: setText would drop the field's undo
        // history.
        if (shown == typed)
            return;
        // Read before setText, which moves the cursor to the end.
        const int cursor = edWord->cursorPosition();
        // setText does not emit textEdited, so this handler does not call itself.
        edWord->setText(shown);
        edWord->setCursorPosition(cursor);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { pnOKClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    (wordFixed ? static_cast<QWidget*>(seScore) : edWord)->setFocus(Qt::OtherFocusReason);
    resize(420, sizeHint().height());
}

void TfmOwnWord::pnOKClick() {
    std::string key;
    std::string reason;
    if (!OwnWordKey(FromQt(edWord->text()), false, key, reason)) {
        ShowMessage(QStringLiteral("Слово: ") + QString::fromStdString(reason));
        edWord->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string clue = edClue->text().trimmed().toStdString();
    if (!IsOwnClue(clue, reason)) {
        ShowMessage(QStringLiteral("Определение: ") + QString::fromStdString(reason));
        edClue->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Stores the key made by OwnWordKey, not the typed text, and makes the entry Scored whatever
    // kind it had.
    word_ = {key, TOwnWordKind::Scored, seScore->value(), clue};
    accept();
}

bool AskOwnWord(QWidget* parent, TOwnWord& word, bool wordFixed) {
    TfmOwnWord dialog(parent, word, wordFixed);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    word = dialog.Word();
    return true;
}
