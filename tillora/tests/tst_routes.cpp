// Every route of the table opens its page in the application's window without a QML warning.

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "routes/routepage.h"
#include "session/permission/permissions.h"
#include "startup/startup.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include "startup/qmlmodules.h"

using namespace qorv;

class TestRoutes : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine *engine = nullptr;
    // Gathers warnings over the whole run and is not emptied between rows. After one page has
    // warned, the rows that follow fail too, so the first failing row is the one to look at.
    QStringList warnings;

private Q_SLOTS:
    void initTestCase()
    {
        Startup::registerApplication();
        engine = new QQmlApplicationEngine(this);
        Startup::prepareEngine(*engine);
        // Pages that check their own right (the report page) open for a user who holds it.
        Permissions::instance().apply({QStringLiteral("2701")});
        // Connected before load(), so that warnings from the main window itself are caught as
        // well.
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const auto &e : errors)
                warnings << e.toString();
        });
        engine->load(QUrl(QStringLiteral("qrc:/Tillora/App/qml/Main.qml")));
        // load() returns nothing, so an empty list of root objects is how a window that failed to
        // load shows.
        QVERIFY(!engine->rootObjects().isEmpty());
        QVERIFY(warnings.isEmpty());
    }

    void everyRouteOpens_data()
    {
        QTest::addColumn<QString>("name");
        // Rows are taken from the table itself, so a new route is tested without a change here.
        for (const auto &r : RoutePage::route()) {
            // The splash starts the whole run; start-up has its own test.
            if (r.name != QLatin1String("/splash_app"))
                QTest::newRow(qPrintable(r.name)) << r.name;
        }
    }
    void everyRouteOpens()
    {
        QFETCH(QString, name);
        auto &router = Router::instance();
        // Resets the stack to one page, whatever the previous row left. The push then makes the
        // depth 2, and back() brings it to 1 again; this holds for the /login row too, which is
        // pushed on top of itself.
        router.offAllNamed(QStringLiteral("/login"));
        router.push(name);
        QCOMPARE(router.currentRoute(), name);
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        // Found by object name, so renaming the stack in the QML breaks this test.
        auto *stack = window->findChild<QObject *>(QStringLiteral("appStack"));
        QVERIFY(stack);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        // A page can warn shortly after the stack has grown, from bindings or timers that run
        // later; this gives them a moment before the check.
        QTest::qWait(20);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QVERIFY(router.back());
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    void theTableHasEveryPackageRoute()
    {
        const QStringList names = Router::instance().routeNames();
        // Checks presence, not completeness: the table may hold more, such as /select_company. The
        // full order is compared in tst_routetable.cpp.
        for (const char *n : {"/page_builder", "/splash_app", "/report", "/reportProfit", "/login", "/forgot_password",
                 "/otp", "/change_password", "/register", "/success", "/customer", "/customer_detail", "/edit_invoice",
                 "/invoices", "/staff", "/staff_detail", "/permission_detail", "/product", "/prod_detail",
                 "/library_detail", "/product_management", "/product_unit", "/product_topping",
                 "/product_topping_detail", "/table", "/reservation", "/create_reservation", "/configAccount",
                 "/changePassword", "/storeConfig", "/deviceName", "/displayConfig", "/displayConfigDetail",
                 "/historyVersion", "/warehouse", "/warehouse_detail", "/createImportWarehouse",
                 "/selectProductImportWarehouse", "/company_manage", "/detail_company", "/createorder", "/orderView",
                 "/orderDetail", "/pickTopping", "/adjust_model", "/preview", "/list_printer", "/detail_printer",
                 "/create_printer", "/receipt_payment", "/create_receipt_payment", "/dio_log", "/tag", "/tag_detail",
                 "/tag_sort", "/tag_policy", "/tag_setting", "/voucher", "/voucher_create", "/voucher_apply",
                 "/voucher_management", "/promotion_create", "/kitchen_processing", "/processing_area_list",
                 "/processing_area_detail", "/shiftManagement", "/shiftDetail", "/employeePermission"})
            QVERIFY2(names.contains(QString::fromLatin1(n)), n);
        // The development start routes are not in a normal build.
        QVERIFY(!names.contains(QStringLiteral("/")));
        QCOMPARE(names.first(), QStringLiteral("/page_builder"));
        QCOMPARE(names.at(1), QStringLiteral("/splash_app"));
    }
};

// Makes a GUI application, which the window needs.
QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
