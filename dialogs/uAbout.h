#pragma once
// About box `fmAbout`: a borderless white card with a thin black frame, a blue caption strip by
// which it is dragged (left button), the crossword picture, the program's lines in red, the
// author and the two links. "OK" folds the box up before it closes; Enter and Escape close it
// at once. Every showing brings it back full size in the middle of the screen.
#include <QDialog>
#include <QPoint>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class TOutlineShape;
class TPanelButton;

// The box's stored texts are kept scrambled in the program: every byte combined with one fixed
// key byte by exclusive or. Gives the plain cp1251 bytes back; the length never changes.
std::string UnscrambleText(const std::string& stored);

// The mail address of a "mailto:" link: what follows its first ":", at most 1024 characters.
QString MailAddressOf(const QString& link);

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    // captionFamily: the typeface of the caption strip, the grid's letters' (empty: the box's own).
    explicit TfmAbout(const QString& captionFamily = QString(), QWidget* parent = nullptr);

    QLabel* Cap = nullptr;       // caption strip
    QLabel* img = nullptr;       // crossword picture, 62 x 62
    QLabel* lb1 = nullptr;
    QLabel* lb2 = nullptr;
    QLabel* lb3 = nullptr;
    QLabel* lb4 = nullptr;
    QLabel* lbAutor = nullptr;
    QLineEdit* edAutor = nullptr;
    QLabel* lbWWW = nullptr;     // link to the home page
    QLineEdit* edWWW = nullptr;
    QLabel* lbMail = nullptr;    // link to a new mail
    QLineEdit* edMail = nullptr;
    TOutlineShape* Sh1 = nullptr; // the white card with its black frame, under everything
    TOutlineShape* Sh2 = nullptr; // outline around PanelOK
    TPanelButton* PanelOK = nullptr;

    void CaptionMouseDown(const QPoint& pos);
    void CaptionMouseMove(const QPoint& pos, Qt::MouseButtons buttons);
    void PanelOKMouseDown();
    void PanelOKMouseUp();
    void PanelOKClick();
    void lbMailClick();
    void lbWWWClick();
    void FormCreate(const QString& captionFamily);
    void FormShow();
    void FormKeyPress(char key);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Key preview: keys meant for the edits pass through the box first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Applies bounds at once and paints, so each step of the fold shows.
    void SetBoundsNow(const QRect& bounds);

    QPoint CaptionPressPoint;    // (X0, Y0): where the strip was last pressed, in its coordinates
};

extern TfmAbout* fmAbout;
