#pragma once
// One direction's slots in the clue window as a table model: number, word, clue. The view asks
// only for the rows it shows, so a crossword of 60,000 clues opens as fast as one of ten. An
// edit of the clue column goes to the callback the window gives, which changes the crossword.
#include <QAbstractTableModel>

#include <functional>
#include <vector>

#include "puzzle/PuzzleView.h"

class TClueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { coNumber = 0, coWord = 1, coClue = 2, coCount = 3 };
    // The row's slot and the new clue (UTF-8, trimmed); returns the clue kept.
    using TEdit = std::function<std::string(std::size_t row, const std::string& text)>;

    TClueTableModel(TEdit edit, QObject* parent);

    // The lines shown, replaced whole (the crossword changed under the window).
    void SetLines(std::vector<TClueLine> lines);
    const std::vector<TClueLine>& Lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    const TClueLine* Line(const QModelIndex& index) const;

    TEdit edit_;
    std::vector<TClueLine> lines_;
};
