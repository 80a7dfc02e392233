#pragma once

#include "model/conversionunit.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace qorv::product {

/// The product form's conversion units as the units card lists them: the unit's name and its
/// processing area's name ("" when it has none). It shows the form's own list; whoever changes
/// that list calls refresh().
class ConversionUnitListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the units section owns it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { UnitNameRole = Qt::UserRole + 1, AreaNameRole };

    explicit ConversionUnitListModel(const QList<ConversionUnit> &units, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// The list changed: the rows are read again.
    void refresh();

Q_SIGNALS:
    void countChanged();

private:
    const QList<ConversionUnit> &m_units;
};

} // namespace qorv::product
