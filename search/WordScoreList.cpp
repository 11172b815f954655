/*
 * Shows scored words in a list widget and keeps the two switches that filter and order them. Show
 * takes the switches' state from the check boxes, not from the settings file, so LoadSwitches must
 * run before the first Show for the saved choice to count. Toggling a box saves both switches and
 * calls relist_, through which the window can list its words again. Show stores each score in its
 * row under kScoreRole, where the delegate finds it when painting.
 */
#include "search/WordScoreList.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>

#include "services/Options.h"
#include "fill/ScoredWordRows.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "services/TickedScores.h"
#include "search/core/DictionaryFolders.h"

namespace {

const QColor LowGrey(150, 150, 150);
constexpr int ScoreMargin = 4;

// Paints the word as the list does, narrowed so a long word never runs under its score,
// then the score right-aligned in the strip left over.
class TScoreDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant score = index.data(kScoreRole);
        if (!score.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = QString::number(score.toInt());
        // Every row reserves room for three digits, so the words are cut at the same place
        // whatever the score. If "100" measures 21 pixels, the strip is 21 + 2 * 4 = 29 wide, and
        // in a row spanning pixels 0 to 199 the word ends at 170 and the strip covers 171 to 199.
        const int width = option.fontMetrics.horizontalAdvance(QStringLiteral("100")) + 2 * ScoreMargin;
        QStyleOptionViewItem word = option;
        word.rect.setRight(option.rect.right() - width);
        QStyledItemDelegate::paint(painter, word, index);
        const QRect strip(word.rect.right() + 1, option.rect.top(), width, option.rect.height());
        const bool selected = option.state & QStyle::State_Selected;
        // The base class painted only the narrowed rectangle, so the selection has to be continued
        // under the score by hand.
        if (selected)
            painter->fillRect(strip, option.palette.highlight());
        const QVariant foreground = index.data(Qt::ForegroundRole);
        QColor colour = option.palette.color(QPalette::Text);
        // The highlight colour goes first to stay readable on a selected row; otherwise the score
        // follows the row's own colour, so a low word's score is grey too.
        if (selected)
            colour = option.palette.color(QPalette::HighlightedText);
        else if (foreground.canConvert<QBrush>())
            colour = foreground.value<QBrush>().color();
        painter->save();
        painter->setPen(colour);
        painter->drawText(strip.adjusted(0, 0, -ScoreMargin, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        painter->restore();
    }
};

// With a minimum of 30 and 12 words hidden this gives "Скрыть <30 (12)"; with none hidden the
// brackets are left out.
QString HideLowCaption(int minScore, std::size_t hidden) {
    QString caption = QStringLiteral("Скрыть <%1").arg(minScore);
    if (hidden > 0)
        caption += QStringLiteral(" (%1)").arg(hidden);
    return caption;
}

TIniFile Settings() { return TIniFile(QString::fromLatin1(kSettingsFileName)); }

}  // namespace

TWordScoreList::TWordScoreList(QListWidget* list, QWidget* parent, std::function<void()> relist)
    : QObject(parent), list_(list), relist_(std::move(relist)) {
    // A view does not take ownership of its delegate, so the list is made its parent to delete it.
    list_->setItemDelegate(new TScoreDelegate(list_));
    cbHideLow = new QCheckBox(HideLowCaption(ReadOptions().MinFillScore, 0), parent);
    cbHideLow->setToolTip(QStringLiteral("Скрыть слова с оценкой ниже наименьшей (Настройки); "
                                         "в скобках — сколько скрыто"));
    cbBestFirst = new QCheckBox(QStringLiteral("По оценке"), parent);
    cbBestFirst->setToolTip(QStringLiteral("Слова с большей оценкой выше; без отметки — по алфавиту"));
    for (QCheckBox* box : {cbHideLow, cbBestFirst}) {
        // The boxes take the focus by mouse only, so Tab passes over them.
        box->setFocusPolicy(Qt::ClickFocus);
        connect(box, &QCheckBox::toggled, this, [this] { SwitchClick(); });
    }
}

void TWordScoreList::LoadSwitches() {
    const TIniFile settings = Settings();
    // Unblocked, setting the first box would run SwitchClick, which writes both switches and would
    // overwrite the saved order before the next line reads it.
    const QSignalBlocker quietHide(cbHideLow);
    const QSignalBlocker quietBest(cbBestFirst);
    cbHideLow->setChecked(settings.ReadInteger(OptionsSection, HideLowScoresKey, 0) != 0);
    cbBestFirst->setChecked(settings.ReadInteger(OptionsSection, BestFirstKey, 0) != 0);
}

void TWordScoreList::SwitchClick() {
    TIniFile settings = Settings();
    settings.WriteInteger(OptionsSection, HideLowScoresKey, cbHideLow->isChecked() ? 1 : 0);
    settings.WriteInteger(OptionsSection, BestFirstKey, cbBestFirst->isChecked() ? 1 : 0);
    if (relist_)
        relist_();
}

std::vector<std::string> TWordScoreList::Show(const std::vector<std::string>& words, const TOwnWords& own) {
    TWordListView view;
    view.MinScore = ReadOptions().MinFillScore;
    view.HideLow = cbHideLow->isChecked();
    view.Order = cbBestFirst->isChecked() ? TWordOrder::BestFirst : TWordOrder::AsFound;
    TScoredRows scored = ScoredWordRows(words, TickedWordScores(own), view);
    hidden_ = scored.Hidden;
    cbHideLow->setText(HideLowCaption(view.MinScore, hidden_));

    // Clearing and refilling would otherwise report selection changes to the window while the rows
    // are incomplete. The model's own signals are not blocked, so the view still follows.
    const QSignalBlocker quiet(list_);
    list_->clear();
    // All rows in one insertion: added one by one, a list of 100,000 words took seconds.
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(scored.Rows.size()));
    for (const TScoredRow& row : scored.Rows)
        texts.append(ToQt(row.Word));
    list_->addItems(texts);
    std::vector<std::string> listed;
    listed.reserve(scored.Rows.size());
    // Row i of the widget is scored.Rows[i], because the list was just emptied and the texts went
    // in that order; a list that sorts itself would break this pairing.
    for (std::size_t i = 0; i < scored.Rows.size(); ++i) {
        QListWidgetItem* item = list_->item(static_cast<int>(i));
        item->setData(kScoreRole, scored.Rows[i].Score);
        if (scored.Rows[i].Low)
            item->setForeground(LowGrey);
        if (own.Banned(scored.Rows[i].Word)) {
            QFont struck = item->font();
            struck.setStrikeOut(true);
            item->setFont(struck);
            item->setToolTip(QStringLiteral("Запрещено: автозаполнение его не ставит"));
        }
        // The word is moved out last, after the ban check has read it; the widget has its own copy
        // of the text. The result matches the list row for row, so a row number can index it.
        listed.push_back(std::move(scored.Rows[i].Word));
    }
    return listed;
}
