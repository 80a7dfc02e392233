#include "receiptmodel.h"

namespace qorv {

ReceiptModel::ReceiptModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ReceiptModel::setInput(ReceiptInput input)
{
    beginResetModel();
    m_input = std::move(input);
    endResetModel();
}

int ReceiptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 0;
}

QVariant ReceiptModel::data(const QModelIndex &, int) const
{
    return {};
}

QHash<int, QByteArray> ReceiptModel::roleNames() const
{
    return {};
}

} // namespace qorv
