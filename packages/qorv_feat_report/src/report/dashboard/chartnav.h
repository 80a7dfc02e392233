#pragma once

#include "controller/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Permissions;
class Prefs;
class Router;
} // namespace qorv

namespace qorv::report {

/// QML's door to the home dashboard and where the report cards lead. It makes each dashboard
/// (over the run's preference store) and keeps the callback of the latest one. The cards lead to the report page
/// (behind the report permission "2701", as the home tile), the invoice list (behind the invoice permission "0802", as
/// the home screen's invoice button) and order creation through the home screen's callback that the latest dashboard
/// handed over. Every way out passes the action guard, so none runs offline. QML's one instance
/// resolves the application's services once, in its factory.
class ChartNav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char *ReportPermission = "2701";
    static constexpr const char *InvoicePermission = "0802";

    /// `prefs`: where the dashboards remember the order of their cards.
    ChartNav(const Services &services, Prefs &prefs, QObject *parent = nullptr);
    static ChartNav *create(QQmlEngine *, QJSEngine *);

    /// A dashboard owned by `holder` (the dashboard view), laid out for a wide window when
    /// `tablet`; `chartCallback` (the home screen's, with `createOrder()`) becomes the latest.
    Q_INVOKABLE QObject *dashboard(QObject *holder, QObject *chartCallback, bool tablet);

    /// Opens "/report".
    Q_INVOKABLE void navToReportPage();
    /// Opens the invoice list "/invoices".
    Q_INVOKABLE void openInvoices();
    /// "Tạo đơn hàng": the create-order action of the latest dashboard's callback; nothing when
    /// no dashboard handed one over.
    Q_INVOKABLE void createBill();
    /// The latest dashboard's callback (an object with `createOrder()`); a later one replaces it.
    void putCallback(QObject *chartCallback);
    [[nodiscard]] QObject *callback() const { return m_callback; }

private:
    const Services m_services;
    Prefs &m_prefs;
    Router &m_router;
    Permissions &m_permissions;
    QPointer<QObject> m_callback;
};

} // namespace qorv::report
