#pragma once
// Stand-in for the toolkit's up-down control bound to an edit field: a pair of small arrow
// buttons beside the field. A step starts from the number the field holds (clamped into the
// range), or from the last position when the field holds no number, moves by one without
// passing the range's ends, and writes the new position into the field. The field itself
// stays free text. With arrow keys on, Up and Down pressed in the field step as well.
#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // Places the control at the right of the field and writes the position into it.
    void SetAssociate(QLineEdit* edit);
    void SetRange(int min, int max);
    void SetPosition(int position);
    int Position() const { return FPosition; }
    void SetArrowKeys(bool on) { FArrowKeys = on; }
    // The hint shows as the arrows' tooltip.
    void SetHint(const QString& hint);

    void Step(int delta);

    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* FAssociate = nullptr;
    QToolButton* FUp;
    QToolButton* FDown;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    bool FArrowKeys = true;
};
