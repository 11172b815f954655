#pragma once
// A captioned panel that serves as a dialog button: raised 1-pixel bevel, and while any
// mouse button is held on it the pressed look (no bevel, one pixel right and down). The look
// is restored on release wherever the pointer is then, because the press grabs the mouse.
// A click is the left button pressed and released over the panel. The panel never takes the
// keyboard focus; its hint (the status line text) is its status tip, and it shows no tooltip.
#include <QFrame>
#include <QString>

class TPanelButton : public QFrame {
    Q_OBJECT
public:
    explicit TPanelButton(QWidget* parent = nullptr);

    QString caption() const { return FCaption; }
    void setCaption(const QString& caption);

    // The number a window gives the panel to tell its buttons apart in shared handlers.
    int tag() const { return FTag; }
    void setTag(int tag) { FTag = tag; }

    QString hint() const { return statusTip(); }
    void setHint(const QString& hint) { setStatusTip(hint); }

    bool isPressedLook() const { return FPressed; }
    bool bevelRaised() const { return frameShape() != QFrame::NoFrame; }

signals:
    // Emitted after the panel took its pressed look, resp. got its normal look back.
    void mouseDown(TPanelButton* sender, Qt::MouseButton button);
    void mouseUp(TPanelButton* sender, Qt::MouseButton button);
    // Any pointer move over the panel, with or without a button held.
    void mouseMove(TPanelButton* sender);
    void clicked(TPanelButton* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PressLook();
    void ReleaseLook();

    QString FCaption;
    int FTag = 0;
    bool FPressed = false;    // the pressed look is on (moved one pixel right and down)
    bool FLeftDown = false;   // a left press started here: its release over the panel clicks
};

// The captions the dialogs give their panels: bold for the default one (OK), grey for one
// whose command the program does not offer (Help).
void SetBoldCaption(TPanelButton* panel);
void SetGreyCaption(TPanelButton* panel);
