#pragma once

#include "controller/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace qorv {
class Permissions;
class Router;
} // namespace qorv

namespace qorv::report {

/// Where the report cards lead: the report page (behind the report permission "2701", as the
/// home tile), the invoice list (behind the invoice permission "0802", as the home screen's invoice
/// button) and order creation through the home screen's callback that the latest dashboard
/// handed over. Every way out passes the action guard, so none runs offline.
class ChartNav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char *ReportPermission = "2701";
    static constexpr const char *InvoicePermission = "0802";

    explicit ChartNav(const Services &services, QObject *parent = nullptr);
    static ChartNav *create(QQmlEngine *, QJSEngine *);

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
    Router &m_router;
    Permissions &m_permissions;
    QPointer<QObject> m_callback;
};

} // namespace qorv::report
