#pragma once
// Placeholder window: created at start-up in its place of the window order; its content
// comes with the work on this window.
#include <QDialog>

class TfmNew : public QDialog {
    Q_OBJECT
public:
    explicit TfmNew(QWidget* parent = nullptr);
};

extern TfmNew* fmNew;
