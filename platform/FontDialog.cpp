/*
 * Lets the user pick a family, style and size, with font_ holding the last accepted choice.
 * Execute loads font_ into the widgets, runs the dialog and, on OK, reads them back through
 * ChosenFont. Apply does the same reading while the dialog stays open, then calls OnApply. Any
 * change in the widgets passes through UpdateSample, which shows what ChosenFont would return at
 * that moment.
 */
#include "platform/FontDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "basics/ColorValue.h"

namespace {

struct TStyleChoice {
    const char16_t* caption;
    bool bold;
    bool italic;
};

// The list rows are added in this order, so a row number in style_ is also an index here; the four
// entries cover each pairing of bold and italic once.
constexpr TStyleChoice Styles[] = {
    {u"Обычный", false, false},
    {u"Курсив", false, true},
    {u"Жирный", true, false},
    {u"Жирный курсив", true, true},
};

constexpr int Sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

TFontDialog::TFontDialog(const QFont& initial, QWidget* parent) : QDialog(parent), font_(initial) {
    setWindowTitle(QStringLiteral("Шрифт"));

    family_ = new QComboBox(this);
    family_->setObjectName(QStringLiteral("family"));
    family_->setEditable(true);
    family_->addItems(QFontDatabase::families());

    style_ = new QListWidget(this);
    style_->setObjectName(QStringLiteral("style"));
    for (const TStyleChoice& s : Styles)
        style_->addItem(QString::fromUtf16(s.caption));

    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("size"));
    size_->setEditable(true);
    for (const int s : Sizes)
        size_->addItem(QString::number(s));

    sample_ = new QLabel(QStringLiteral("АаБбЯя"), this);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(48);
    auto* sampleBox = new QGroupBox(QStringLiteral("Образец"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QPushButton* apply = buttons->addButton(QStringLiteral("Применить"), QDialogButtonBox::ApplyRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    apply->setObjectName(QStringLiteral("apply"));
    ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Шрифт:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Начертание:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Размер:"), this), 0, 2);
    grid->addWidget(family_, 1, 0);
    grid->addWidget(style_, 1, 1, 2, 1);
    grid->addWidget(size_, 1, 2);
    grid->addWidget(sampleBox, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, [this] {
        font_ = ChosenFont();
        if (OnApply)
            OnApply();
    });
    // Connected after the widgets are filled: adding items changes a combo box's text, and
    // UpdateSample needs all three inputs and the sample to exist.
    connect(family_, &QComboBox::currentTextChanged, this, &TFontDialog::UpdateSample);
    connect(size_, &QComboBox::currentTextChanged, this, &TFontDialog::UpdateSample);
    connect(style_, &QListWidget::currentRowChanged, this, &TFontDialog::UpdateSample);
}

std::int32_t TFontDialog::Color() const { return clWindowText; }

void TFontDialog::LoadWidgets() {
    family_->setEditText(font_.family());
    int row = 0;
    // Exactly one row matches. QFont counts any weight above medium as bold, so a demi-bold font
    // selects a bold row and comes back from ChosenFont with plain bold weight.
    for (int i = 0; i < static_cast<int>(std::size(Styles)); ++i)
        if (Styles[i].bold == font_.bold() && Styles[i].italic == font_.italic())
            row = i;
    style_->setCurrentRow(row);
    // A font sized in pixels reports a point size of -1, and 8 is shown for it.
    size_->setEditText(QString::number(font_.pointSize() > 0 ? font_.pointSize() : 8));
    // The setters above signal only when a value changes, so the sample is also refreshed
    // explicitly.
    UpdateSample();
}

QFont TFontDialog::ChosenFont() const {
    // Starts from a new font, so attributes of font_ that the dialog doesn't offer, such as
    // underline, are not carried over.
    QFont f(family_->currentText().trimmed());
    bool ok = false;
    const int points = size_->currentText().trimmed().toInt(&ok);
    // The size box is editable: "12" gives 12, while "abc", "0" or "10.5" falls back to the point
    // size of font_.
    f.setPointSize(ok && points > 0 ? points : font_.pointSize());
    // With no row selected currentRow() is -1, which would index before the table; row 0 is used
    // instead.
    const int row = std::max(style_->currentRow(), 0);
    f.setBold(Styles[row].bold);
    f.setItalic(Styles[row].italic);
    return f;
}

void TFontDialog::UpdateSample() { sample_->setFont(ChosenFont()); }

bool TFontDialog::Execute() {
    LoadWidgets();
    // Cancel doesn't undo an earlier Apply: font_ keeps the font taken then, although the result
    // is false.
    if (exec() != QDialog::Accepted)
        return false;
    font_ = ChosenFont();
    return true;
}
