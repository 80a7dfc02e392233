/*
 * Answers a view's queries by role, with the row count and record maps supplied by the subclass;
 * other roles, Qt::DisplayRole included, give an invalid QVariant.
 */
#include "recordlistmodel.h"

namespace qorv {

QVariant RecordListModelBase::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case RecordRole: return recordAt(index.row());
    case IndexRole: return index.row();
    default: return {};
    }
}

QHash<int, QByteArray> RecordListModelBase::roleNames() const
{
    return {{RecordRole, "record"}, {IndexRole, "rowIndex"}};
}

} // namespace qorv
