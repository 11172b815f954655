#pragma once
// A picture control that tells when the mouse enters and leaves it (the toolbar's hover
// frame hangs on these), and, like a picture of the desktop toolkit, reports presses,
// releases and clicks to handlers that take the picture as sender. Enter and leave come
// also to a disabled picture; presses and clicks do not.
#include <QLabel>
#include <functional>

class TCool : public QLabel {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TCool*)>;
    using TMouseEvent = std::function<void(TCool*, Qt::MouseButton)>;

    explicit TCool(QWidget* parent = nullptr);

    TNotifyEvent OnMouseME;   // mouse entered
    TNotifyEvent OnMouseMQ;   // mouse left
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;     // left button pressed and released over the picture

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CMMouseEnter();
    void CMMouseLeave();

    bool FLeftDown = false;
};
