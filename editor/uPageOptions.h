#pragma once
// The window «Параметры страниц»: how exports and prints set their pages (printing/
// PageSettings.h): the paper (A4, A5 or a size of its own), the cell size or «авто», the
// typeface and its size, one or two columns, the clues run on or one a line. The window's
// export and print and `lexigrid --export` read what it keeps in Lexigrid.ini.
#include <QDialog>

#include "printing/PageSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QSpinBox;

class TfmPageOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfmPageOptions(const TPageSettings& settings, QWidget* parent = nullptr);

    // The settings as the fields hold them, in bounds.
    TPageSettings Settings() const;

    QComboBox* cbPaper;  // A4, A5, «Другой»
    QDoubleSpinBox* edWidth;
    QDoubleSpinBox* edHeight;
    QDoubleSpinBox* edCell;  // 0 shows «авто»
    QFontComboBox* cbFont;
    QDoubleSpinBox* edPoints;
    QSpinBox* edColumns;
    QCheckBox* chRunOn;

private:
    void PaperChanged();
};

// The command: the window over `parent` for the settings of Lexigrid.ini, written back when the
// user takes them (a message when the file cannot be written).
void EditPageOptions(QWidget* parent);
