#pragma once

#include "orderview/model/orderresponse.h"

#include "controller/services.h"
#include "models/recordlistmodel.h"

#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace qorv {

class Clock;

/// The rows of a bills list (the list's own rows or its offline bills, both of OrderResponse) as
/// the list view shows
/// them: grouped by bill day, newest day first, the rows without a bill date together at the end,
/// each day's rows in the list's order; with what a row and its day header write. The actions
/// name a row by its place in the list (`sourceRow`), never by its place here.
class OrderListRows : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        /// The bill day "yyyy-MM-dd"; "" without a bill date.
        DayRole = RecordListModelBase::IndexRole + 1,
        /// The day header's date "dd/MM/yyyy".
        DayTextRole,
        /// The rows of the same day.
        DayCountRole,
        /// The row opens its day: its header is drawn above it (when it has a day).
        FirstOfDayRole,
        /// "HH:mm" of the bill date, of now when it has none.
        TimeRole,
        /// The total written as money with the currency.
        TotalRole,
        SourceRowRole,
        /// The offline state (`active`, -1 for a bill of the back-end), which the record leaves out.
        ActiveRole,
        /// The `amount` the back-end lists (0: a cancelled or returned bill was not refunded).
        AmountRole,
    };

    explicit OrderListRows(QObject *parent = nullptr);
    OrderListRows(const Services &services, QObject *parent);

    [[nodiscard]] RecordListModelBase *rows() const { return m_rows; }
    void setRows(RecordListModelBase *rows);
    [[nodiscard]] int count() const { return rowCount(); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// The bill day of a row, as the groups key it.
    [[nodiscard]] static QString dayOf(const OrderResponse &row);

Q_SIGNALS:
    void rowsChanged();
    void countChanged();

protected:
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    [[nodiscard]] const OrderResponse *sourceAt(int sourceRow) const;
    [[nodiscard]] QString sourceDay(int sourceRow) const;
    [[nodiscard]] QString dayAt(int row) const;
    /// The group texts of every row may change with any change of the rows.
    void regroup();

    Clock &m_clock;
    QPointer<RecordListModelBase> m_rows;
    RecordListModel<OrderResponse> *m_typed = nullptr; ///< m_rows, when it holds bills rows
    mutable QHash<QString, int> m_dayCounts;
    mutable bool m_countsValid = false;
};

} // namespace qorv
