/*
 * Shows a list of conversion units to QML without copying it: the model keeps a reference, so the
 * list must outlive the model, and data() reads the entries as they are at that moment.
 */
#include "conversionunitlistmodel.h"

namespace qorv::product {

ConversionUnitListModel::ConversionUnitListModel(const QList<ConversionUnit> &units, QObject *parent)
    : QAbstractListModel(parent)
    , m_units(units)
{
}

int ConversionUnitListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : int(m_units.size());
}

QVariant ConversionUnitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_units.size())
        return {};
    const ConversionUnit &u = m_units.at(index.row());
    switch (role) {
    case UnitNameRole: return u.unitName.value_or(QString());
    case AreaNameRole: return u.processingArea ? u.processingArea->name : QString();
    default: return {};
    }
}

QHash<int, QByteArray> ConversionUnitListModel::roleNames() const
{
    return {{UnitNameRole, "unitName"}, {AreaNameRole, "areaName"}};
}

void ConversionUnitListModel::refresh()
{
    // A full reset, because the caller does not say which rows changed.
    beginResetModel();
    endResetModel();
    Q_EMIT countChanged();
}

} // namespace qorv::product
