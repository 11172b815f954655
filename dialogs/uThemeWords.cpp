/*
 * Turns the typed text into the list of theme words; the dialog itself only holds the text, and
 * Words() parses it anew at each call, so it can be read after the dialog has closed while the
 * object lives.
 */
#include "dialogs/uThemeWords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/Text.h"

std::vector<std::string> ThemeWordsOf(const QString& text) {
    std::vector<std::string> words;
    // Either separator ends a word, and spaces inside a part stay: "кот, пёс", an empty line and "
    // дом" split into four parts, of which the empty one is dropped, leaving three words in typed
    // order. Repeated words are kept.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,\\n]")))) {
        const QString word = part.trimmed();
        if (!word.isEmpty())
            words.push_back(FromQt(word));
    }
    return words;
}

TfmThemeWords::TfmThemeWords(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmThemeWords"));
    setWindowTitle(QStringLiteral("Тематические слова"));
    auto* layout = new QVBoxLayout(this);
    lbWords = new QLabel(QStringLiteral("Слова, которые надо поставить в сетку (по одному в строке или через запятую):"), this);
    lbWords->setWordWrap(true);
    meWords = new QPlainTextEdit(this);
    meWords->setTabChangesFocus(true);  // Tab reaches the buttons; a line break separates words
    pnOK = new QPushButton(QStringLiteral("OK"), this);
    pnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    layout->addWidget(lbWords);
    layout->addWidget(meWords);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pnOK);
    buttons->addWidget(pnCancel);
    layout->addLayout(buttons);
    resize(360, 260);
    connect(pnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(pnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> TfmThemeWords::Words() const {
    return ThemeWordsOf(meWords->toPlainText());
}
