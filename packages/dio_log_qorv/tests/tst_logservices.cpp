// The log viewer's controllers with services of the test's own: the detail's copy feedback goes to
// its bus, the list opens the detail on its router; the process's see nothing of them.
#include "list/httploglistctrl.h"
#include "page/logdetailctrl.h"
#include "routes/routepagediolog.h"
#include "utils/logpoolmanager.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"

#include <QTest>

using namespace qorv;

namespace {
ReqOptions areaRequest(qint64 id)
{
    ReqOptions r;
    r.id = id;
    r.url = QStringLiteral("https://api.tillora.vn/api/client/page/area");
    r.method = QStringLiteral("GET");
    r.requestTime = QDateTime(QDate(2024, 5, 7), QTime(9, 3, 5));
    return r;
}
} // namespace

class TestLogServices : public QObject
{
    Q_OBJECT

    LogPoolManager *pool() { return LogPoolManager::getInstance(); }

private Q_SLOTS:
    // Runs before each test. The tests put their requests into the process's pool, and each ends
    // by checking that the process's bus or router was left untouched, so leftovers of an earlier
    // test would spoil the result.
    void init()
    {
        pool()->clear();
        UiBus::instance().reset();
        Router::instance().clear();
    }

    void detailCopiesOnItsOwnBus()
    {
        pool()->onRequest(areaRequest(21));
        UiBus bus{TestInstance{}};
        // A copy of the process's services with one pointer swapped. The bus is declared before
        // the controller and so outlives it, which the raw pointer needs.
        Services services = Services::process();
        services.ui = &bus;
        LogDetailCtrl ctrl(pool()->entry(QStringLiteral("21")), services);

        ctrl.copyUrl();

        QCOMPARE(bus.history().size(), 1);
        QCOMPARE(bus.history().first().kind, QStringLiteral("snackbar"));
        QCOMPARE(bus.history().first().text,
            QStringLiteral("https://api.tillora.vn/api/client/page/area\n\n copy success to clipboard"));
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void listOpensTheDetailOnItsOwnRouter()
    {
        pool()->onRequest(areaRequest(22));
        Router router{TestInstance{}};
        router.addRoutes({{RoutePageDioLog::detailRoute, {}, {}}});
        Services services = Services::process();
        services.router = &router;
        // The rows are read while the controller is built, so the request must be in the pool
        // before this line.
        HttpLogListCtrl ctrl({}, nullptr, services);
        QCOMPARE(ctrl.rows()->count(), 1);

        ctrl.openDetail(QStringLiteral("22"));

        QCOMPARE(router.currentRoute(), RoutePageDioLog::detailRoute);
        // The page receives the entry's key, the id as text, and not the entry itself.
        QCOMPARE(router.top()->arguments(), QVariant(QStringLiteral("22")));
        QCOMPARE(Router::instance().depth(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLogServices)
#include "tst_logservices.moc"
