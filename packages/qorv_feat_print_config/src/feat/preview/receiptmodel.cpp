/*
 * Turns one receipt input into a flat list of laid-out pieces and serves them to the view by row,
 * so a new input replaces the whole list at once.
 */
#include "receiptmodel.h"

namespace qorv {

ReceiptModel::ReceiptModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ReceiptModel::setInput(ReceiptInput input)
{
    // The reset must enclose both assignments: the number of rows can change, and an index from
    // the old list must not be read against the new one.
    beginResetModel();
    m_input = std::move(input);
    m_pieces = layoutReceipt(m_input);
    endResetModel();
}

int ReceiptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pieces.size());
}

QVariant ReceiptModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReceiptPiece &p = m_pieces.at(index.row());
    switch (role) {
    case KindRole: return p.kindName();
    case PieceRole: return p.toVariantMap();
    default: return {};
    }
}

QHash<int, QByteArray> ReceiptModel::roleNames() const
{
    return {{KindRole, "kind"}, {PieceRole, "piece"}};
}

} // namespace qorv
