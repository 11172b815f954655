#pragma once
// The program's own modal message box: every message and question of the program goes
// through it. Results: 1, 2, 3 for the first, second, third button; 0 when the box was
// closed without a choice (Escape, the close box).
//
// One window, created once and reused: each entry point sets the parts that differ between
// them (height, label left, button row top, picture), then RunMessageBox writes the texts,
// lays out one to three panel buttons in a row and runs the box modally. One button is
// always current, marked by the outline; Left/Right move it (wrapping), Enter/Space choose
// it, Escape and the close box give 0; the mouse makes the button under it current and a
// left click chooses it.
#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QScrollArea;
class TPanelButton;
class TOutlineShape;

class TfmMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfmMessage(QWidget* parent = nullptr);

    QLabel* lb;
    TPanelButton* pn1;
    TPanelButton* pn2;
    TPanelButton* pn3;
    TOutlineShape* sh;
    QLabel* img;
    // Holds the text, in lb's place, while a text too tall for the screen is shown: it scrolls,
    // and the box with its buttons stays on the screen.
    QScrollArea* sc;

    // The heights the entry points give include a caption bar and a frame the desktop draws
    // around our client area; this is the part of them that is not ours.
    static constexpr int FrameHeight = 24;
    void SetOuterHeight(int outerHeight);
    int clientHeight() const { return FClientHeight; }

    // The panel of button number n (1 to 3), or nullptr.
    TPanelButton* Panel(int n) const;

    void FormKeyDown(int key);
    void PanelsClick(TPanelButton* sender);
    void PanelsMouseUp(TPanelButton* sender);
    void FormShow();
    void PanelsMouseMove(TPanelButton* sender);
    void PanelsMouseDown(TPanelButton* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int FClientHeight = 60;
};

extern TfmMessage* fmMessage;

// State of the box, shared by its handlers (kept in the module's namespace: names this short
// must not leak into every file that asks a question).
namespace uMessage {
extern std::uint8_t i;     // number of the current button, 1 to max
extern std::uint8_t max;   // number of buttons of the box last prepared, 1 to 3
extern int BoxAnswer;      // the answer of the box on screen, or NoAnswer
constexpr int NoAnswer = -666;
}

// Creates the one message box if it does not exist yet. The entry points below call it
// themselves, so the box works even before its turn in the start-up window order (a failed
// load of the start-up crossword reports while the main window is still being created).
void CreateMessageBox();

int RunMessageBox(const QString& caption, const QString& text, const QString& buttons,
                  int boxWidth, int buttonWidth);

void ShowMessage(const QString& text);
int ShowMessageFull(const QString& caption, const QString& text, const QString& buttons,
                    int boxWidth, int buttonWidth);
int WantSave(const QString& fileName);  // "Сохранить изменения в <fileName> ?" with Да, Нет, Отмена
