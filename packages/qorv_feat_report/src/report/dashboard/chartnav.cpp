/*
 * Makes the home dashboards and carries out what their cards ask for. Page changes go through
 * BasicFunction with the permission's value, and the router is reached only from the action handed
 * to it. Order creation calls back into the object given with the latest dashboard.
 */
#include "chartnav.h"

#include "homechartdashboard.h"

#include "platform/prefs/prefs.h"
#include "platform/router/router.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QLoggingCategory>

namespace qorv::report {

namespace {
Q_LOGGING_CATEGORY(lcChartNav, "qorv.report.nav")
}

ChartNav::ChartNav(const Services &services, Prefs &prefs, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_prefs(prefs)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
{
}

ChartNav *ChartNav::create(QQmlEngine *, QJSEngine *)
{
    // Declared before nav, which keeps a reference to it; neither is deleted.
    static Prefs *prefs = new Prefs();                                // the run's preference store
    static ChartNav *nav = new ChartNav(Services::process(), *prefs); // lives for the run
    QJSEngine::setObjectOwnership(nav, QJSEngine::CppOwnership);
    return nav;
}

QObject *ChartNav::dashboard(QObject *holder, QObject *chartCallback, bool tablet)
{
    // A null callback replaces the earlier one too, after which createBill() only logs a warning.
    putCallback(chartCallback);
    auto *made = new HomeChartDashboard(m_services, m_prefs, tablet, holder);
    QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
    return made;
}

void ChartNav::navToReportPage()
{
    // Guards the action in case it runs after this object is gone.
    const QPointer<ChartNav> self(this);
    BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->m_router.push(QStringLiteral("/report"));
        },
        m_permissions.value(QString::fromLatin1(ReportPermission)));
}

void ChartNav::openInvoices()
{
    const QPointer<ChartNav> self(this);
    BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->m_router.push(QStringLiteral("/invoices"));
        },
        m_permissions.value(QString::fromLatin1(InvoicePermission)));
}

void ChartNav::createBill()
{
    // The QPointer also reads null once the callback object has been destroyed.
    if (!m_callback) {
        qCWarning(lcChartNav) << "no dashboard handed over its create-order action";
        return;
    }
    // Called by name, so createOrder must be visible to the meta-object system as a slot, an
    // invokable or a QML function.
    QMetaObject::invokeMethod(m_callback, "createOrder");
}

void ChartNav::putCallback(QObject *chartCallback)
{
    m_callback = chartCallback;
}

} // namespace qorv::report
