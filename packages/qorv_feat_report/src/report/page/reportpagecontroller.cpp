/*
 * Runs the tabbed report page: it refuses entry when the report permission is denied, otherwise
 * builds the tabs as two parallel lists, one of labels and one of view names. onInit() must run
 * before the tabs mean anything, since the lists stay empty and every index is refused until
 * initTabs() has filled them. The chart controllers are looked up through ReportControllers, while
 * the hot sales and inventory controllers are made anew on request and tied to the view that asked
 * for them.
 */
#include "reportpagecontroller.h"

#include "chart/chartfiltercontroller.h"
#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "chart/reportcharts.h"
#include "hotsales/producthotsalescontroller.h"
#include "inventory/inventorycommonstatscontroller.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>
#include <QTimer>

namespace qorv::report {

// The router, appInfor, appConfig and permissions entries of `services` are dereferenced here, so
// they must be set before a controller is made.
ReportPageController::ReportPageController(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_services(services)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
{
}

ReportPageController *ReportPageController::obtain(const Services &services)
{
    return services.registry->put<ReportPageController>(makeShared<ReportPageController>(services));
}

QUrl ReportPageController::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Report/qml/report/page/ReportPage.qml"));
}

bool ReportPageController::allowed(const Permissions &permissions)
{
    return permissions.value(kPermission).value_or(true);
}

void ReportPageController::onInit()
{
    BaseGetxController::onInit();
    if (!allowed(m_permissions)) {
        // Reached by a way that skipped the tile's guard: the same message, and back.
        BasicFunction::basicComponentFunction([] {}, false, true);
        const QPointer<ReportPageController> self(this);
        // The zero timer waits for the event loop, so the page is not left from inside its own
        // onInit().
        QTimer::singleShot(0, this, [self] {
            // back() runs only while this route is still the current one; otherwise it would close
            // whichever page had taken its place.
            if (self && self->m_router.currentRoute() == kRoute)
                self->m_router.back();
        });
        // The tabs stay unbuilt on a refused page: `initialised` remains false and both lists
        // remain empty.
        return;
    }
    initTabs();
}

QString ReportPageController::title() const
{
    // An entry with an empty name gives an empty title: the fallback is for a missing entry only.
    if (const auto entry = m_appInfor.displayConfig(QStringLiteral("REPORT")))
        return entry->displayName;
    return m_tr.t(QStringLiteral("report_title"));
}

void ReportPageController::tabsFor(bool wide, const Tr &tr, QStringList &labels, QStringList &views)
{
    labels.clear();
    views.clear();
    // These two labels stay keys, while the later ones are translated here because they must be
    // upper-cased.
    labels << QStringLiteral("home_homeFinance") << QStringLiteral("home_homeBill");
    views << (wide ? QStringLiteral("financeW") : QStringLiteral("finance"))
          << (wide ? QStringLiteral("billInvoiceW") : QStringLiteral("bill"));
    // Labels and views must grow together, as a tab is one index into both. The phone gets a
    // separate invoice tab, so its inventory is index 3; the wide layout has "billInvoiceW" at
    // index 1 and its inventory at index 2.
    if (!wide) {
        labels << tr.t(QStringLiteral("home_invoice")).toUpper();
        views << QStringLiteral("invoice");
    }
    labels << tr.t(QStringLiteral("report_inventory_common_stats_title")).toUpper();
    views << (wide ? QStringLiteral("inventoryW") : QStringLiteral("inventory"));
}

void ReportPageController::initTabs()
{
    if (m_initialised)
        return;
    m_wide = m_appConfig.isTabletDevice();
    tabsFor(m_wide, m_tr, m_labels, m_views);
    // Set before the signal, so that a handler reading any of the tab properties finds them
    // complete.
    m_initialised = true;
    Q_EMIT initialisedChanged();
}

void ReportPageController::setCurrentIndex(int index)
{
    // With three tabs, 0 to 2 are accepted and 3 is refused. Setting the index already held emits
    // nothing, which keeps a two-way binding from echoing.
    if (index < 0 || index >= m_views.size() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}

LineChartController *ReportPageController::lineChart() const
{
    return ReportControllers::line(m_services);
}

FlatChartController *ReportPageController::flatChart() const
{
    return ReportControllers::flat(m_services);
}

PieChartController *ReportPageController::pieChart() const
{
    return ReportControllers::pie(m_services);
}

ChartFilterController *ReportPageController::filterController() const
{
    return ReportControllers::filter(m_services);
}

void ReportPageController::openProfit()
{
    m_router.push(kProfitRoute);
}

namespace {
// Starts a controller whose life follows `owner`. C++ ownership keeps the QML engine from
// collecting an object handed out by an invokable method, so the parent is what deletes it. Parent
// and close handler are in place before onInit() starts any work, and the controller is the
// connection's context, so the handler goes away if the controller is deleted first.
template<class C> C *adopt(C *controller, QObject *owner)
{
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    if (owner) {
        controller->setParent(owner);
        // The owner's children go after its destroyed signal: the controller closes first.
        QObject::connect(owner, &QObject::destroyed, controller, [controller] { controller->onClose(); });
    }
    controller->onInit();
    return controller;
}
} // namespace

ProductHotSalesController *ReportPageController::newHotSales(QObject *owner)
{
    // Without an owner the controller lives as long as this page controller.
    return adopt(
        new ProductHotSalesController(ReportControllers::period(m_services), m_services), owner ? owner : this);
}

InventoryCommonStatsController *ReportPageController::newInventory(QObject *owner)
{
    // `m_wide` is settled by initTabs(); before that it is false and would give the phone form.
    return adopt(new InventoryCommonStatsController(m_wide, ReportControllers::period(m_services), m_services),
        owner ? owner : this);
}

} // namespace qorv::report
