#pragma once
// Placeholder window: created at start-up in its place of the window order; its content
// comes with the work on this window.
#include <QDialog>

class TfmWords : public QDialog {
    Q_OBJECT
public:
    explicit TfmWords(QWidget* parent = nullptr);
};

extern TfmWords* fmWords;
