/*
 * Builds a fixed two-level tree of word groups and lays out the window around it by hand.
 * ThemeLines produces tab-indented text, and LoadTreeFromLines turns the tabs into parent and
 * child nodes. The constructor creates the controls and sets the size before FormCreate places
 * them and fills the tree; after that resizeEvent repeats the placing but not the filling.
 */
#include "search/uTheme.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QShowEvent>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "platform/Hint.h"
#include "platform/PanelButton.h"
#include "search/WindowLook.h"

TfmTheme* fmTheme = nullptr;

namespace {

constexpr int StartClientWidth = 358;
constexpr int StartClientHeight = 225;
constexpr int StripHeight = 35;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 25;
constexpr int ButtonTop = 5;
constexpr int FirstLength = 2;
constexpr int LastLength = 20;
// A tree as deep as this is no theme tree; deeper lines hang at this depth.
constexpr int MaxDepth = 32;
// Starts with a slash because it is appended straight to the program folder's path.
const QString SingleDictionary = QStringLiteral("/Dictions/Single.dic");

TPanelButton* StripButton(QWidget* strip, const QString& caption, const QString& hint) {
    auto* button = new TPanelButton(strip);
    button->setCaption(caption);
    button->setGeometry(0, ButtonTop, ButtonWidth, ButtonHeight);
    SetHint(button, hint);
    return button;
}

// Adds 20 lines: the title without a tab, then 19 children for lengths 2 to 20, whose single tab
// puts them one level below it.
void AppendGroup(QStringList& lines, const QString& title) {
    lines << title;
    for (int n = FirstLength; n <= LastLength; ++n)
        lines << QStringLiteral("\tСлова по %1 букв").arg(n);
}

}  // namespace

QStringList ThemeLines(bool singleDictionaryPresent) {
    QStringList lines;
    if (singleDictionaryPresent)
        AppendGroup(lines, QStringLiteral("Слова без определений"));
    AppendGroup(lines, QStringLiteral("Слова с определениями"));
    return lines;
}

// Clearing the tree deletes its nodes. New nodes belong to the tree or to their parent node, so
// path merely borrows them.
void LoadTreeFromLines(QTreeWidget* tree, const QStringList& lines) {
    tree->clear();
    // The last node placed at each depth, the path from a top node down to the last line.
    std::vector<QTreeWidgetItem*> path;
    for (const QString& line : lines) {
        int depth = 0;
        while (depth < line.size() && line[depth] == u'\t')
            ++depth;
        const QString text = line.mid(depth);
        // A line can hang no deeper than one level below the line before it. After "A" and "\tB"
        // the path holds two nodes, so a line with three tabs gets depth 2 and becomes a child of
        // B. The first line always gets depth 0, since the path is empty.
        depth = std::min({depth, static_cast<int>(path.size()), MaxDepth});
        // Cutting the path drops the earlier nodes at this depth and below, which leaves the new
        // node's parent at the back.
        path.resize(static_cast<std::size_t>(depth));
        QTreeWidgetItem* node = depth == 0 ? new QTreeWidgetItem(tree, QStringList{text})
                                           : new QTreeWidgetItem(path.back(), QStringList{text});
        path.push_back(node);
    }
}

TfmTheme::TfmTheme(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Тема"));
    setFont(DesignFont());

    TV = new QTreeWidget(this);
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setIndentation(19);
    TV->setFrameShape(QFrame::Box);
    TV->setLineWidth(1);
    QPalette look = TV->palette();
    look.setColor(QPalette::Base, Qt::white);
    // The selection stays visible when the tree loses the focus.
    look.setColor(QPalette::Inactive, QPalette::Highlight, look.color(QPalette::Active, QPalette::Highlight));
    look.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  look.color(QPalette::Active, QPalette::HighlightedText));
    TV->setPalette(look);
    SetHint(TV, QStringLiteral("Выберите тему"));

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("Свернуть Все"));
    N2 = PopupMenu1->addAction(QStringLiteral("Развернуть Все"));
    connect(N1, &QAction::triggered, this, &TfmTheme::N1Click);
    connect(N2, &QAction::triggered, this, &TfmTheme::N2Click);
    TV->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the point in its viewport's coordinates, so the viewport does the
    // mapping.
    connect(TV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(TV->viewport()->mapToGlobal(at)); });

    PanelParent = new QFrame(this);
    PanelParent->setFrameShape(QFrame::NoFrame);
    PanelOK = StripButton(PanelParent, QStringLiteral("OK"), QStringLiteral("Согласиться"));
    SetBoldCaption(PanelOK);
    PanelCancel = StripButton(PanelParent, QStringLiteral("Отмена"), QStringLiteral("Отмена"));
    PanelHelp = StripButton(PanelParent, QStringLiteral("Помощь"), QStringLiteral("Помощь"));
    SetGreyCaption(PanelHelp);
    PanelHelp->setEnabled(false);
    connect(PanelOK, &TPanelButton::clicked, this, &TfmTheme::PanelOKClick);
    connect(PanelCancel, &TPanelButton::clicked, this, &TfmTheme::PanelCancelClick);

    // The size comes first because FormCreate reads width() and height() directly.
    resize(StartClientWidth, StartClientHeight);
    FormCreate();
}

void TfmTheme::FormCreate() {
    PanelParent->setGeometry(0, height() - StripHeight, width(), StripHeight);
    TV->setGeometry(0, 0, width(), height() - StripHeight);
    FormResize();
    // The program's own folder, not the working directory the dictionaries are taken from.
    const QFileInfo single(QCoreApplication::applicationDirPath() + SingleDictionary);
    LoadTreeFromLines(TV, ThemeLines(single.isFile()));
}

// Centres Cancel in the strip, OK in the space to its left and Help in the space to its right.
// With width 358 and buttons of 100, Cancel stands at 129, OK at 14 and Help at 243. Below 304,
// the three widths plus 4, the window is widened first so that the buttons do not overlap.
void TfmTheme::FormResize() {
    const int least = PanelOK->width() + PanelCancel->width() + PanelHelp->width() + 4;
    if (width() < least)
        resize(least, height());
    const int W = width();
    PanelCancel->move(W / 2 - PanelCancel->width() / 2, PanelCancel->y());
    PanelOK->move(PanelCancel->x() / 2 - PanelOK->width() / 2, PanelOK->y());
    PanelHelp->move((W + PanelCancel->x() + PanelCancel->width()) / 2 - PanelHelp->width() / 2, PanelHelp->y());
}

void TfmTheme::N1Click() { TV->collapseAll(); }

void TfmTheme::N2Click() { TV->expandAll(); }

void TfmTheme::PanelOKClick() { accept(); }

void TfmTheme::PanelCancelClick() { reject(); }

void TfmTheme::showEvent(QShowEvent* event) {
    // Centring is left out for shows made by the window system, so a restored window stays where
    // the user put it.
    if (!event->spontaneous())
        CentreOnScreen(this);
    QDialog::showEvent(event);
}

void TfmTheme::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The strip and the tree get their new size here, since FormResize only moves the buttons
    // inside the strip.
    PanelParent->setGeometry(0, height() - StripHeight, width(), StripHeight);
    TV->setGeometry(0, 0, width(), height() - StripHeight);
    FormResize();
}
