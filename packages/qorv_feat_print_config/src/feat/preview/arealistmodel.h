#pragma once

#include "printinfomodel.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv {

/// The bill's processing areas as the preview lists them: each area's name and whether its
/// ticket has been printed.
class AreaListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the print preview owns its area list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PrintedRole,
    };

    explicit AreaListModel(QObject *parent = nullptr);

    void setAreas(QList<PrintInfoModel> areas);
    [[nodiscard]] const QList<PrintInfoModel> &areas() const { return m_areas; }
    [[nodiscard]] int count() const { return int(m_areas.size()); }
    /// The area of `row`, or nothing for a row out of range.
    [[nodiscard]] const PrintInfoModel *at(int row) const;
    void setPrinted(int row, bool printed);
    /// True when every area is printed, also when there is none.
    [[nodiscard]] bool allPrinted() const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<PrintInfoModel> m_areas;
};

} // namespace qorv
