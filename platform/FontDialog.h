#pragma once
// Stand-in for the toolkit's font dialog, built from Qt's widgets: typeface, style and size
// with a sample, and the buttons OK, Cancel and Apply. It offers no effects and no colour,
// so its colour is always the system's window-text colour. It shows the font last chosen
// in it (by OK or Apply), not the font of whoever calls it.
#include <QDialog>
#include <QFont>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;

class TFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFontDialog(const QFont& initial, QWidget* parent = nullptr);

    const QFont& Font() const { return font_; }
    std::int32_t Color() const;

    // Shows the dialog modally; true when closed with OK, which takes the chosen font.
    bool Execute();

    // Runs when Apply is pressed, after the chosen font has been taken.
    std::function<void()> OnApply;

private:
    void LoadWidgets();
    QFont ChosenFont() const;
    void UpdateSample();

    QFont font_;
    QComboBox* family_ = nullptr;
    QListWidget* style_ = nullptr;
    QComboBox* size_ = nullptr;
    QLabel* sample_ = nullptr;
};
