#pragma once
// A plain-text label that wraps at spaces and, where a single word is wider than the label
// (a long path in a message), inside the word, so no part of the text runs past its edge.
// QLabel only breaks lines at word boundaries. A '\n' in the text ends a line.
#include <QLabel>

class QTextLayout;

class TWrapLabel : public QLabel {
public:
    explicit TWrapLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of the given width; the height the lines take.
    int LayOut(QTextLayout& layout, int width) const;
};
