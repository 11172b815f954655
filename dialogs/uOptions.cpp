/*
 * Builds the settings window in code and moves the options between its widgets and the settings
 * store. Each showing that the program itself causes refills the fields through ReadOptions, so
 * edits left by a cancelled showing don't come back. Options() gathers the fields into a TOptions,
 * and OK passes that to WriteOptions and accepts only when the write succeeds.
 */
#include "dialogs/uOptions.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/uOwnWords.h"
#include "services/uMessage.h"
#include "services/ProgramDictionaries.h"
#include "platform/IniFile.h"
#include "search/core/DictionaryFolders.h"

TfmOptions* fmOptions = nullptr;

namespace {

QString DefaultUserFolder() { return QString::fromStdString(UserDictionaryFolder(std::string())); }

}  // namespace

TfmOptions::TfmOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Настройки"));

    seAutofill = new QSpinBox(this);
    // The spin box pulls a value set outside this range to the nearer limit, so Options() can't
    // return a time beyond the two constants.
    seAutofill->setRange(kMinAutofillSeconds, kMaxAutofillSeconds);
    seAutofill->setSuffix(QStringLiteral(" с"));
    seAutofill->setFixedWidth(90);
    seMinScore = new QSpinBox(this);
    seMinScore->setRange(0, 100);
    seMinScore->setFixedWidth(90);
    seMinScore->setToolTip(QStringLiteral("Слова с оценкой ниже берутся, только если без них заполнить нельзя"));
    cbAdvance = new QCheckBox(QStringLiteral("После &буквы переходить к следующей клетке слова"), this);
    cbNumbers = new QCheckBox(QStringLiteral("Показывать &номера слов в сетке"), this);
    edUserDictions = new QLineEdit(this);
    edAuthor = new QLineEdit(this);
    pnBrowse = new QPushButton(QStringLiteral("&Обзор..."), this);
    pnDefault = new QPushButton(QStringLiteral("По &умолчанию"), this);
    pnOwnWords = new QPushButton(QStringLiteral("&Мои слова..."), this);
    pnOwnWords->setToolTip(QStringLiteral("Запрещённые слова, свои оценки и свои слова с определениями"));
    pnOK = new QPushButton(QStringLiteral("OK"), this);
    pnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    pnOK->setDefault(true);

    auto* folder = new QHBoxLayout;
    folder->addWidget(edUserDictions, 1);
    folder->addWidget(pnBrowse);
    folder->addWidget(pnDefault);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Время автозаполнения:"), seAutofill);
    form->addRow(QStringLiteral("&Наименьшая оценка слова:"), seMinScore);
    form->addRow(cbAdvance);
    form->addRow(cbNumbers);
    // The label and the folder line take a full row each, so the form doesn't pair them itself;
    // the buddy set here is what lets the label's Alt shortcut reach the edit.
    auto* lbUserDictions = new QLabel(QStringLiteral("&Папка своих словарей:"), this);
    lbUserDictions->setBuddy(edUserDictions);
    form->addRow(lbUserDictions);
    form->addRow(folder);
    form->addRow(QStringLiteral("&Автор кроссворда (в PDF и при печати):"), edAuthor);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pnOwnWords);
    buttons->addStretch();
    buttons->addWidget(pnOK);
    buttons->addWidget(pnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(pnBrowse, &QPushButton::clicked, this, [this] { pnBrowseClick(); });
    // An empty field stands for the default folder: clearing it uncovers the placeholder, and
    // nothing is stored until OK.
    connect(pnDefault, &QPushButton::clicked, edUserDictions, &QLineEdit::clear);
    connect(pnOK, &QPushButton::clicked, this, [this] { pnOKClick(); });
    connect(pnOwnWords, &QPushButton::clicked, this, [this] { pnOwnWordsClick(); });
    connect(pnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The height comes from the layout, so this has to follow the adding of every row.
    resize(520, sizeHint().height());
}

void TfmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system sends spontaneous show events too, for instance on restoring a minimised
    // window; refilling then would wipe out edits in progress.
    if (!event->spontaneous())
        FormShow();
}

void TfmOptions::FormShow() {
    const TOptions options = ReadOptions();
    seAutofill->setValue(options.AutofillSeconds);
    seMinScore->setValue(options.MinFillScore);
    cbAdvance->setChecked(options.Advance);
    cbNumbers->setChecked(options.Numbers);
    edUserDictions->setText(options.UserDictions);
    edUserDictions->setPlaceholderText(DefaultUserFolder());
    edAuthor->setText(options.Author);
}

void TfmOptions::pnBrowseClick() {
    // Browsing starts from the folder typed in the field, or from UserDictionaryFolderPath() when
    // the field is empty. A cancelled choice returns an empty path and leaves the field as it was.
    const QString start = edUserDictions->text().isEmpty() ? UserDictionaryFolderPath() : edUserDictions->text();
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка своих словарей"), start,
                                                             QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        edUserDictions->setText(chosen);
}

TOptions TfmOptions::Options() const {
    TOptions options;
    options.AutofillSeconds = seAutofill->value();
    options.MinFillScore = seMinScore->value();
    options.Advance = cbAdvance->isChecked();
    options.Numbers = cbNumbers->isChecked();
    // Trimming makes a field of nothing but spaces count as empty, which means the default folder.
    options.UserDictions = edUserDictions->text().trimmed();
    options.Author = edAuthor->text().trimmed();
    return options;
}

void TfmOptions::pnOwnWordsClick() {
    TfmOwnWords words(this);
    words.exec();
}

void TfmOptions::pnOKClick() {
    // On a failed write the window stays open with the edits still in it, so the user can try
    // again or cancel.
    if (!WriteOptions(Options())) {
        ShowMessage(QStringLiteral("Не могу записать настройки в ") + TIniFile(QString::fromLatin1(kSettingsFileName)).FileName());
        return;
    }
    accept();
}
