#pragma once
// Placeholder window: created at start-up in its place of the window order; its content
// comes with the work on this window.
#include <QDialog>

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* parent = nullptr);
};

extern TfmAbout* fmAbout;
