#pragma once
// Stand-in for the toolkit's status bar: a strip of text panels of fixed widths, the last
// one reaching the right edge; no size grip. Mouse moves over it are reported with the
// position in the bar.
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    struct TPanel {
        int width;
        Qt::Alignment alignment;
        QString text;
    };

    explicit TStatusBar(QWidget* parent = nullptr);

    void AddPanel(int width, Qt::Alignment alignment);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    int PanelWidth(int index) const;
    // Indices outside the panels read an empty text and write nothing.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // The rectangle of a panel in the bar; the last one runs to the right edge.
    QRect PanelRect(int index) const;

    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    std::function<void(int x)> OnMouseMove;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    std::vector<TPanel> panels_;
    QMenu* popupMenu_ = nullptr;
};
