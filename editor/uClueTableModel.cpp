/*
 * Serves its own copy of the clue lines to a table view, which asks for them cell by cell. An edit
 * runs the other way: setData gives the row and the trimmed text to the callback and stores what
 * comes back, so the table shows the clue as kept, not as typed.
 */
#include "editor/uClueTableModel.h"

TClueTableModel::TClueTableModel(TEdit edit, QObject* parent) : QAbstractTableModel(parent), edit_(std::move(edit)) {}

// The reset makes attached views forget their current row and old indexes, which might lie past
// the end of a shorter list.
void TClueTableModel::SetLines(std::vector<TClueLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int TClueTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int TClueTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : coCount; }

const TClueLine* TClueTableModel::Line(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= lines_.size())
        return nullptr;
    return &lines_[static_cast<std::size_t>(index.row())];
}

QVariant TClueTableModel::data(const QModelIndex& index, int role) const {
    const TClueLine* line = Line(index);
    // The edit role gets the same text as the display role, so an editor opens on the present clue
    // instead of an empty field.
    if (!line || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    switch (index.column()) {
    case coNumber: return line->Number;
    case coWord: return QString::fromStdString(line->Answer);
    case coClue: return QString::fromStdString(line->Text);
    default: return {};
    }
}

QVariant TClueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case coNumber: return QStringLiteral("№");
    case coWord: return QStringLiteral("Слово");
    case coClue: return QStringLiteral("Определение");
    default: return {};
    }
}

Qt::ItemFlags TClueTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == coClue ? flags | Qt::ItemIsEditable : flags;
}

bool TClueTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != coClue || !Line(index))
        return false;
    const std::size_t row = static_cast<std::size_t>(index.row());
    // The callback runs before the line is written, so it must not shorten the lines.
    lines_[row].Text = edit_(row, value.toString().trimmed().toStdString());
    emit dataChanged(index, index);
    return true;
}
