#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

namespace qorv {

class OrderViewCtrl;

/// The bill filter sheet's state and actions: the period of the bills list as two
/// "dd/MM/yyyy" texts, chosen through two calendars or a ready-made period. Applying or dropping
/// the filter closes the sheet with the list's new query (an OrderRequest's JSON keys); the sheet
/// sends nothing itself. One per opening of the sheet, started from the list's current query.
class FilterBillCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the filter sheet makes its controller")
    /// Start of the period, "dd/MM/yyyy"; empty: no start.
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY fromDateChanged)
    /// End of the period, "dd/MM/yyyy"; empty: no end.
    Q_PROPERTY(QString toDate READ toDate NOTIFY toDateChanged)
    /// Either day is set: the "Xóa" link shows.
    Q_PROPERTY(bool hasPeriod READ hasPeriod NOTIFY hasPeriodChanged)
    /// The height of the grey box of the two days, grown with the text scale.
    Q_PROPERTY(double periodBoxHeight READ periodBoxHeight CONSTANT)

public:
    explicit FilterBillCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QString fromDate() const { return m_fromDate; }
    [[nodiscard]] QString toDate() const { return m_toDate; }
    [[nodiscard]] bool hasPeriod() const { return !m_fromDate.isEmpty() || !m_toDate.isEmpty(); }
    [[nodiscard]] static double periodBoxHeight();
    void setFromDate(const QString &day);
    void setToDate(const QString &day);

    /// The bills list the filter works for (registered by its type); null when there is none.
    [[nodiscard]] OrderViewCtrl *billCtrl() const;

    /// Both days from the list's current query; empty where it has none.
    virtual void getDateFromListOrderPage() = 0;

    /// The from-date calendar; its day, when one is chosen, becomes the from date.
    virtual QCoro::Task<> pickFromDateAsync() = 0;
    /// The to-date calendar; its day, when one is chosen, becomes the to date.
    virtual QCoro::Task<> pickToDateAsync() = 0;
    /// The ready-made periods; the chip tapped sets both days.
    virtual QCoro::Task<> pickPeriodAsync() = 0;
    Q_INVOKABLE void pickFromDate() { pickFromDateAsync(); }
    Q_INVOKABLE void pickToDate() { pickToDateAsync(); }
    Q_INVOKABLE void pickPeriod() { pickPeriodAsync(); }

    /// "Xóa": both days emptied.
    Q_INVOKABLE virtual void clearPeriod() = 0;
    /// "Áp dụng": closes with the query of the list's tab and the chosen period.
    Q_INVOKABLE virtual void apply() = 0;
    /// "Bỏ lọc": closes with the query of the list's tab and no period.
    Q_INVOKABLE virtual void removeFilter() = 0;

Q_SIGNALS:
    void fromDateChanged();
    void toDateChanged();
    void hasPeriodChanged();
    /// The sheet closes with `result` (the query's JSON keys).
    void closeRequested(const QVariant &result);

protected:
    Clock &m_clock;
    AppConfig &m_appConfig;
    QPointer<OrderViewCtrl> m_billCtrl;

private:
    QString m_fromDate;
    QString m_toDate;
};

} // namespace qorv
