#pragma once
// The thin frame a window keeps around its current or default panel button: a rectangle
// with a 1-pixel black pen and the button face inside, standing behind the panels and one
// pixel larger than a panel on every side, so only its pen shows.
#include <QWidget>

class TOutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit TOutlineShape(QWidget* parent = nullptr);

    // One pixel outside the panel on every side, and behind it.
    void PlaceAround(const QWidget* panel);
    // Only the left follows the panel: the buttons of one row share top and size.
    void MoveLeftTo(const QWidget* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
};
