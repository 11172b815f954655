/*
 * Edits the puzzle's descriptive texts in one window and applies them to the document together.
 * EditPuzzleDetails fills the window from the document, and only after the user accepts does it
 * collect the fields through Details, compare them with the document's own and set them through
 * TCrosswordEdit. Until then the document is untouched.
 */
#include "editor/uPuzzleDetails.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "puzzle/CrosswordDocument.h"

namespace {

QLineEdit* LineOf(const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    // QLineEdit counts UTF-16 units while the limit is in UTF-8 bytes. A Cyrillic letter takes two
    // bytes, so half the number fits; a sign such as € takes three, so BoundedDetails still has to
    // bound the result.
    edit->setMaxLength(static_cast<int>(kMaxDetailLineBytes / 2));
    return edit;
}

// Trimming makes a field of spaces alone empty, so the file's name or the settings' author stands
// in for it.
std::string Utf8(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

TfmPuzzleDetails::TfmPuzzleDetails(const TPuzzleDetails& details, const QString& fileTitle,
                                   const QString& settingsAuthor, QWidget* parent)
    : QDialog(parent), given_(details) {
    setWindowTitle(QStringLiteral("Свойства кроссворда"));
    edTitle = LineOf(details.Title, this);
    // A placeholder is not part of the field's text, so Details returns an empty title here and
    // not the file's name.
    edTitle->setPlaceholderText(fileTitle);
    edAuthor = LineOf(details.Author, this);
    edAuthor->setPlaceholderText(settingsAuthor);
    edCopyright = LineOf(details.Copyright, this);
    edCopyright->setPlaceholderText(QStringLiteral("© 2027 Имя Фамилия"));
    edPublisher = LineOf(details.Publisher, this);
    edDate = LineOf(details.Date, this);
    edNotes = new QPlainTextEdit(QString::fromStdString(details.Notes), this);
    // Tab moves on to the buttons instead of putting a tab character into the notes.
    edNotes->setTabChangesFocus(true);
    edNotes->setMinimumHeight(90);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Название:"), edTitle);
    form->addRow(QStringLiteral("Автор:"), edAuthor);
    form->addRow(QStringLiteral("Авторские права:"), edCopyright);
    form->addRow(QStringLiteral("Издатель:"), edPublisher);
    form->addRow(QStringLiteral("Дата:"), edDate);
    form->addRow(QStringLiteral("Примечания:"), edNotes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Comes after the layout is filled, since the height hint depends on the rows in it.
    resize(480, sizeHint().height());
}

TPuzzleDetails TfmPuzzleDetails::Details() const {
    TPuzzleDetails details = given_;
    details.Title = Utf8(edTitle->text());
    details.Author = Utf8(edAuthor->text());
    details.Copyright = Utf8(edCopyright->text());
    details.Publisher = Utf8(edPublisher->text());
    details.Date = Utf8(edDate->text());
    details.Notes = Utf8(edNotes->toPlainText());
    return BoundedDetails(std::move(details));
}

void EditPuzzleDetails(QWidget* parent, TCrosswordDocument& document, const QString& fileTitle,
                       const QString& settingsAuthor) {
    TfmPuzzleDetails window(document.Details(), fileTitle, settingsAuthor, parent);
    if (window.exec() != QDialog::Accepted)
        return;
    const TPuzzleDetails details = window.Details();
    // Accepting without a change adds no step to the history. The window's set is trimmed and
    // bounded, so stored text with outer spaces counts as changed even if nobody typed.
    if (details != document.Details())
        TCrosswordEdit(document).SetDetails(details);
}
