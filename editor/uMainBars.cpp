// Toolbar pictures, bar visibility and the hints shown in the status bar.
#include "editor/uMain.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QPalette>
#include <QToolTip>

#include "platform/ApplicationHint.h"
#include "platform/Cool.h"
#include "platform/Hint.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "resources/Pictures.h"

namespace {

constexpr int PictureTop = 4;
constexpr int PictureWidth = 24;
constexpr int PictureHeight = 22;

struct TToolPicture {
    int left;
    const char16_t* shortText;
};

// Index k - 1 holds picture k; the groups are 1-3, 4-7, 8-9 and 10-11.
constexpr std::array<TToolPicture, ToolPictureCount> ToolPictures{{
    {7, u"Новый"},
    {31, u"Открыть"},
    {55, u"Сохранить"},
    {87, u"Удалить"},
    {111, u"Вырезать"},
    {135, u"Копировать"},
    {159, u"Вставить"},
    {191, u"Undo"},
    {215, u"Redo"},
    {247, u"Подобрать слово"},
    {271, u"Сменить словарь"},
}};

const QString ModifiedMark = QStringLiteral("Изменён");
const QColor BevelShadow(128, 128, 128);

// What a bar's menu item says choosing it will do: hide the bar, or show it.
struct TBarHints {
    QString Hide;
    QString Show;
};

const TBarHints ToolBarHints{QStringLiteral("Спрятать панель инструментов"),
                             QStringLiteral("Показать панель инструментов")};
const TBarHints StatusBarHints{QStringLiteral("Спрятать строку состояния"),
                               QStringLiteral("Показать строку состояния")};

// Shows or hides a bar and makes its menu item say what choosing it will do next.
void SetBarShown(QWidget* bar, QAction* item, bool shown, const TBarHints& hints) {
    bar->setVisible(shown);
    item->setChecked(shown);
    item->setStatusTip(shown ? hints.Hide : hints.Show);
}

} // namespace

void TfmMain::BuildToolBar() {
    // Bevels in the classic colours: white light and grey shadow stand out on the silver bar,
    // where the desktop style's own shades nearly vanish.
    QPalette bevelColors = ToolBar->palette();
    bevelColors.setColor(QPalette::Light, Qt::white);
    bevelColors.setColor(QPalette::Dark, BevelShadow);
    ToolBar->setPalette(bevelColors);
    // The hover frame is a plain raised edge: light above and left, shadow below and right.
    bv->setFrameShape(QFrame::Panel);
    bv->setFrameShadow(QFrame::Raised);

    if (img.isEmpty())
        img = ToolbarPictures(devicePixelRatioF());
    for (int k = 1; k <= ToolPictureCount; ++k) {
        auto* picture = new TCool(ToolBar);
        picture->setGeometry(ToolPictures[k - 1].left, PictureTop, PictureWidth, PictureHeight);
        picture->setPixmap(img.value(k - 1));
        picture->OnMouseME = [this](TCool* sender) { ImageEnter(sender); };
        picture->OnMouseMQ = [this](TCool* sender) { ImageExit(sender); };
        picture->OnMouseDown = [this](TCool* sender, Qt::MouseButton) { FormMouseDown(sender); };
        picture->OnMouseUp = [this](TCool* sender, Qt::MouseButton) { FormMouseUp(sender); };
        QAction* action = toolActions_[k];
        SetHint(picture, QString::fromUtf16(ToolPictures[k - 1].shortText) + u'|' +
                             (action ? action->statusTip() : QString()));
        // A picture runs its item: the feature that placed it handles the item.
        picture->OnClick = [action](TCool*) {
            if (action)
                action->trigger();
        };
        picture->show();
        ToolImages[k] = picture;
    }

    // Here the context menu opens on the press, and the release then goes to the menu; a
    // picture pressed with the right button would stay sunk without this.
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] {
        for (int k = 1; k <= ToolPictureCount; ++k)
            if (ToolImages[k] && ToolImages[k]->y() == PictureTop + 1)
                FormMouseUp(ToolImages[k]);
    });
}

void TfmMain::PlaceOnToolBar(int picture, QAction* action) {
    if (picture >= 1 && picture <= ToolPictureCount)
        toolActions_[static_cast<std::size_t>(picture)] = action;
}

void TfmMain::DisplayHint(const QString& hint) { StatusBar->SetPanelText(2, hint); }

void TfmMain::StatusBarMouseMove(int x) {
    const int w0 = StatusBar->PanelWidth(0);
    const int w1 = StatusBar->PanelWidth(1);
    QString hint;
    if (x < w0) {
        hint = QStringLiteral("Размер кроссворда %1x%2|Координаты курсора, размер выделенной области")
                   .arg(SG->ColCount())
                   .arg(SG->RowCount());
    } else if (x > w0 && x < w0 + w1) {
        hint = StatusBar->PanelText(1) == ModifiedMark
                   ? QStringLiteral("Кроссворд изменён. Желательно сохранить")
                   : QStringLiteral("Кроссворд не изменялся");
    } else {
        return;
    }
    const QString shortHint = GetShortHint(hint);
    const QString longHint = GetLongHint(hint);
    if (StatusBar->toolTip() == shortHint && StatusBar->statusTip() == longHint)
        return;
    SetHint(StatusBar, hint);
    // The hint changed under the pointer: the status line and a tooltip already up follow it.
    UpdateApplicationHint(StatusBar);
    if (QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), shortHint, StatusBar);
}

void TfmMain::mmToolBarClick() {
    SetBarShown(ToolBar, mmToolBar, ToolBar->isHidden(), ToolBarHints);
    FormResize();
}

void TfmMain::iiToolBarClick() {
    SetBarShown(ToolBar, mmToolBar, false, ToolBarHints);
    FormResize();
}

void TfmMain::mmStatusBarClick() {
    SetBarShown(StatusBar, mmStatusBar, StatusBar->isHidden(), StatusBarHints);
    FormResize();
}

void TfmMain::iiStatusBarClick() {
    SetBarShown(StatusBar, mmStatusBar, false, StatusBarHints);
    FormResize();
}

void TfmMain::ImageEnter(TCool* sender) {
    if (!sender->isEnabled())
        return;
    bv->move(sender->x() - 1, sender->y() - 1);
    bv->show();
}

void TfmMain::ImageExit(TCool*) { bv->hide(); }

namespace {

// The window's own press and release handlers act only on toolbar pictures.
TCool* ToolPictureOf(QObject* sender, const std::array<TCool*, 12>& pictures) {
    for (TCool* picture : pictures)
        if (picture && picture == sender)
            return picture;
    return nullptr;
}

} // namespace

// The press look is a state, put on and taken off once: a second button pressed while one is
// held must not sink the picture further, nor a release that comes after the look was taken
// off by the toolbar's menu lift it above its place.
void TfmMain::FormMouseDown(QObject* sender) {
    TCool* picture = ToolPictureOf(sender, ToolImages);
    if (!picture || picture->y() != PictureTop)
        return;
    bv->hide();
    picture->move(picture->x() + 1, picture->y() + 1);
}

void TfmMain::FormMouseUp(QObject* sender) {
    TCool* picture = ToolPictureOf(sender, ToolImages);
    if (!picture || picture->y() != PictureTop + 1)
        return;
    bv->show();
    picture->move(picture->x() - 1, picture->y() - 1);
}
