// The application's route table: every route in the order the application has always had, the
// built screens on their own pages and the screens still to come on the pending page, named. A
// package's registration puts its routes in its place; what no package registered stays pending.
// The pages packages share (the frame's tabs, the device-name sheet) come from their owners.

#include "frame/frametabs.h"
#include "home/homepagectrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/router/pendingscreen.h"
#include "platform/router/router.h"
#include "routepageaccount.h"
#include "routepagenotification.h"
#include "routepagesetting.h"
#include "routes/apppackages.h"
#include "routes/routepage.h"
#include "routes/routepageapp.h"
#include "routes/routepagediolog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace qorv;

namespace {

/// A route of the table: its name, and the screen its pending page names (nullptr: a built page).
/// A route whose package registers it keeps its pending line for a run without that package.
struct Expected
{
    const char *name;
    const char *pending;
    // Says which of two runs the pending name applies to. With the application's packages,
    // eachRouteOpensItsPage() expects a built page; without them, pendingNames() still lists the
    // route. /promotion_detail has the flag but no pending name, so it is missing from the table
    // when its package does not register.
    bool builtByItsPackage = false;
};

// The table in its order. Tests and navigation depend on it: a package that registers takes the
// place of its pending routes, and nothing moves.
const Expected kTable[] = {
    {"/page_builder", nullptr},
    {"/splash_app", nullptr},
    {"/report", "home_report", true},
    {"/reportProfit", "Báo cáo lợi nhuận", true},
    {"/login", nullptr},
    {"/forgot_password", nullptr},
    {"/otp", nullptr},
    {"/change_password", nullptr},
    {"/register", nullptr},
    {"/success", nullptr},
    {"/select_company", nullptr},
    {"/customer", "home_customer", true},
    {"/customer_detail", "Chi tiết khách hàng", true},
    {"/edit_invoice", "Sửa hóa đơn điện tử", true},
    {"/invoices", "Hóa đơn điện tử", true},
    {"/invoice_detail", nullptr},
    {"/invoice_pdf", nullptr},
    {"/staff", "Nhân viên", true},
    {"/staff_detail", "Chi tiết nhân viên", true},
    {"/permission_detail", "Chi tiết vai trò", true},
    {"/product", "Sản phẩm", true},
    {"/prod_detail", "Chi tiết sản phẩm", true},
    {"/library_detail", "Thư viện ảnh", true},
    {"/product_management", "Quản lý sản phẩm", true},
    {"/product_unit", "Đơn vị tính", true},
    {"/product_topping", "Nhóm topping", true},
    {"/product_topping_detail", "Chi tiết nhóm topping", true},
    {"/table", nullptr},
    {"/reservation", nullptr},
    {"/create_reservation", nullptr},
    {"/configAccount", nullptr},
    {"/changePassword", nullptr},
    {"/storeConfig", nullptr},
    {"/deviceName", nullptr},
    {"/displayConfig", nullptr},
    {"/displayConfigDetail", nullptr},
    {"/historyVersion", nullptr},
    {"/warehouse", "Nhập xuất kho", true},
    {"/warehouse_detail", "Chi tiết phiếu kho", true},
    {"/createImportWarehouse", "Tạo phiếu kho", true},
    {"/selectProductImportWarehouse", "Chọn sản phẩm nhập kho", true},
    {"/company_manage", "Quản lý cửa hàng", true},
    {"/detail_company", "Chi tiết cửa hàng", true},
    {"/createorder", nullptr},
    {"/pickTopping", nullptr},
    {"/orderDetail", nullptr},
    {"/orderView", nullptr},
    {"/adjust_model", nullptr},
    {"/preview", nullptr},
    {"/list_printer", nullptr},
    {"/detail_printer", nullptr},
    {"/create_printer", nullptr},
    {"/receipt_payment", "receiptPayment_receiptPayment", true},
    {"/create_receipt_payment", "Tạo phiếu thu chi", true},
    {"/dio_log", nullptr},
    {"/dio_log/detail", nullptr},
    {"/tag", "Thẻ thành viên", true},
    {"/tag_detail", "Chi tiết hạng thẻ", true},
    {"/tag_sort", "Sắp xếp hạng thẻ", true},
    {"/tag_policy", "Chính sách nâng hạng", true},
    {"/tag_setting", "Quản lý hạng thẻ", true},
    {"/voucher", "Khuyến mại", true},
    {"/voucher_create", "Tạo voucher", true},
    {"/voucher_apply", "Áp dụng voucher", true},
    {"/voucher_management", "Quản lý khuyến mại", true},
    {"/promotion_create", "Tạo chương trình khuyến mại", true},
    {"/promotion_detail", nullptr, true},
    {"/kitchen_processing", "Bếp", true},
    {"/processing_area_list", "Khu vực chế biến", true},
    {"/processing_area_detail", "Chi tiết khu vực chế biến", true},
    {"/shiftManagement", "Quản lý ca", true},
    {"/shiftDetail", "Chi tiết ca", true},
    {"/employeePermission", "Quyền mở ca", true},
};

QStringList namesOf(const QList<RouteDef> &table)
{
    QStringList names;
    for (const auto &r : table)
        names << r.name;
    return names;
}

/// The screen the pending route `route` names, read from the controller it makes.
QString pendingScreenOf(const RouteDef &route)
{
    // A route without a controller gives an empty name, as does one whose controller is no
    // PendingScreen. The caller's comparison then fails with a readable difference instead of a
    // crash.
    if (!route.controller)
        return {};
    auto *screen = qobject_cast<PendingScreen *>(route.controller({}));
    return screen ? screen->screen() : QString();
}

bool isResource(const QUrl &url)
{
    // Qt opens a resource file by a path that starts with a colon: qrc:/test/BuiltPage.qml is
    // looked up as :/test/BuiltPage.qml. A URL of another scheme is refused even if a resource of
    // that path exists.
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}

// The result points into the caller's list, so it is valid only as long as that list lives
// unchanged. A name that is not in the table gives nullptr.
const RouteDef *find(const QList<RouteDef> &table, const QString &name)
{
    const auto it = std::find_if(table.begin(), table.end(), [&name](const RouteDef &r) { return r.name == name; });
    return it == table.end() ? nullptr : &*it;
}

/// The page a test package gives its routes.
const QUrl kTestPage(QStringLiteral("qrc:/test/BuiltPage.qml"));

/// The pending routes of the table, in order: the table of a run in which no package registered.
QStringList pendingNames()
{
    QStringList names;
    for (const auto &e : kTable) {
        // builtByItsPackage is not looked at, because it describes a run with the packages; here a
        // pending name is enough.
        if (e.pending)
            names << QString::fromUtf8(e.name);
    }
    return names;
}

// Takes `at` out and puts the names of `with` in its place, in their order; an empty `with` just
// removes it. The name must be in the list, since its index is used unchecked.
QStringList replaced(QStringList names, const QString &at, const QStringList &with)
{
    const qsizetype i = names.indexOf(at);
    names.removeAt(i);
    // The k-th name goes to i + k, so each lands behind the one before it. With /customer at index
    // 2 and three new names, they take 2, 3 and 4, and what followed /customer moves on.
    for (qsizetype k = 0; k < with.size(); ++k)
        names.insert(i + k, with.at(k));
    return names;
}

} // namespace

// Lets a tab be a column of test data, which Qt Test stores by meta type. It has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(FrameTabs::Tab)

class TestRouteTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well, so nothing a row puts into the process-wide registry
    // reaches the next one.
    void cleanup() { Registry::instance().reset(); }

    void theTableKeepsItsOrder()
    {
        QStringList expected;
        for (const auto &e : kTable)
            expected << QString::fromUtf8(e.name);
        // Whole lists are compared, so a missing, extra, doubled or moved route fails here. Adding
        // a route to the application means adding its line to kTable at the same position.
        QCOMPARE(namesOf(RoutePage::route()), expected);
    }

    void eachRouteOpensItsPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pending");
        // An empty second column stands for a built page. It comes from the flag, as for
        // /customer, or from a null pending name, which fromUtf8() turns into an empty string, as
        // for /login.
        for (const auto &e : kTable)
            QTest::newRow(e.name) << QString::fromUtf8(e.name)
                                  << (e.builtByItsPackage ? QString() : QString::fromUtf8(e.pending));
    }
    void eachRouteOpensItsPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, pending);
        const auto &table = RoutePage::route();
        const auto it = std::find_if(table.begin(), table.end(), [&name](const RouteDef &r) { return r.name == name; });
        QVERIFY(it != table.end());
        // Checked for both kinds of route, so the pending page must be a real resource too.
        QVERIFY2(isResource(it->page), qPrintable(it->page.toString()));
        if (pending.isEmpty()) {
            QVERIFY(it->page != PendingScreen::page());
        } else {
            // For a row that names a pending screen and lacks the flag: sharing the common page is
            // not enough, the controller must carry the right name.
            QCOMPARE(it->page, PendingScreen::page());
            QCOMPARE(pendingScreenOf(*it), pending);
        }
    }

    void aPackageTakesItsPlace_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QStringList>("expected");
        // The starting table for each row: pending routes alone, beginning with /report,
        // /reportProfit and /customer at 0, 1 and 2.
        const QStringList none = pendingNames();
        // The built route takes over its own pending line, so the names stay as they were and only
        // the page differs.
        QTest::newRow("one screen of its place") << "customer" << QStringList{"/customer"} << none;
        QTest::newRow("a later screen of its place, built alone, stays there")
            << "customer" << QStringList{"/customer_detail"} << none;
        // The package's order wins over the table's. The inner call removes /customer_detail and
        // the outer one puts the three names where /customer stood, so they take 2, 3 and 4, with
        // /customer_detail first.
        QTest::newRow("its own order, and a new screen")
            << "customer" << QStringList{"/customer_detail", "/customer", "/customer_group"}
            << replaced(replaced(none, "/customer_detail", {}), "/customer",
                   {"/customer_detail", "/customer", "/customer_group"});
        // The account routes have no pending line, yet the package still has a place: between
        // /reportProfit and /customer, as in kTable. So /login comes at 2, /otp at 3, and
        // /customer moves to 4.
        QTest::newRow("a place without pending routes") << "account" << QStringList{"/login", "/otp"}
                                                        << replaced(none, "/customer", {"/login", "/otp", "/customer"});
        QTest::newRow("a package without a place comes last")
            << "bill" << QStringList{"/bill"} << none + QStringList{"/bill"};
        // A registered route is not left in another package's place: the pending line disappears
        // and the name appears once, at the end with bill.
        QTest::newRow("a screen of another place goes with its package")
            << "bill" << QStringList{"/kitchen_processing"}
            << replaced(none, "/kitchen_processing", {}) + QStringList{"/kitchen_processing"};
    }
    void aPackageTakesItsPlace()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, routes);
        QFETCH(QStringList, expected);
        AppRegistration packages;
        QList<RouteDef> defs;
        // The definitions have a name and a page but no controller, which is enough because the
        // test compares only names and pages.
        for (const QString &name : std::as_const(routes))
            defs.append({name, kTestPage, {}});
        packages.addRoutes(package, defs);

        // The table is built from this local registration, so the application's real packages play
        // no part in the result.
        const QList<RouteDef> table = RoutePage::assemble(packages);
        QCOMPARE(namesOf(table), expected);
        // What the package registered opens its pages; every other route is a screen to come.
        for (const RouteDef &r : table)
            QCOMPARE(r.page, routes.contains(r.name) ? kTestPage : PendingScreen::page());
    }

    void aRouteGivenTwiceKeepsTheFirst()
    {
        AppRegistration packages;
        packages.addRoutes(QStringLiteral("customer"), {{QStringLiteral("/customer"), kTestPage, {}}});
        packages.addRoutes(
            QStringLiteral("bill"), {{QStringLiteral("/customer"), QUrl(QStringLiteral("qrc:/test/Other.qml")), {}}});
        // Announced before assemble(), which logs the warning; if the duplicate were passed over
        // in silence, the test would fail.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("/customer.*twice")));
        const QList<RouteDef> table = RoutePage::assemble(packages);
        // The second registration adds nothing: bill has no place and would have put its route at
        // the end, so an unchanged list shows that its copy was left out.
        QCOMPARE(namesOf(table), pendingNames());
        // The table is held in a local because find() returns a pointer into it.
        QCOMPARE(find(table, QStringLiteral("/customer"))->page, kTestPage);
    }

    // One route for each of four packages, named by the package's own constant, so a constant that
    // no longer matches its registered route is found here.
    void theApplicationsPackagesResolve_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("app") << RoutePageApp::splashRoute;
        QTest::newRow("account") << RoutePageAccount::loginRoute;
        QTest::newRow("setting") << RoutePageSetting::deviceNameRoute;
        QTest::newRow("dio_log") << RoutePageDioLog::detailRoute;
    }
    void theApplicationsPackagesResolve()
    {
        QFETCH(QString, route);
        const RouteDef *def = find(RoutePage::route(), route);
        QVERIFY(def);
        QVERIFY(def->page != PendingScreen::page());
        QVERIFY(isResource(def->page));
    }

    void everySharedPageIsAResource()
    {
        const AppRegistration &packages = AppPackages::registration();
        // Without this check, a registration that shares no pages would pass, since the loop below
        // would have nothing to do.
        QVERIFY(!packages.pageNames().isEmpty());
        for (const QString &name : packages.pageNames())
            QVERIFY2(isResource(packages.page(name)), qPrintable(name));
    }

    void frameTabsTakeTheirPackagesPages_data()
    {
        QTest::addColumn<FrameTabs::Tab>("tab");
        QTest::addColumn<QString>("shared"); // empty: no package shares it yet
        QTest::newRow("home") << FrameTabs::Tab::Home << RoutePageApp::homeTabPage;
        QTest::newRow("bill") << FrameTabs::Tab::Bill << QStringLiteral("Bill/OrderPage");
        QTest::newRow("notification") << FrameTabs::Tab::Notification << RoutePageNotification::tabPage;
        QTest::newRow("settings") << FrameTabs::Tab::Settings << RoutePageApp::settingTabPage;
    }
    void frameTabsTakeTheirPackagesPages()
    {
        QFETCH(FrameTabs::Tab, tab);
        QFETCH(QString, shared);
        // pageExists() must agree with the row: a tab counts as built only when some package
        // shares its page.
        QCOMPARE(FrameTabs::pageExists(tab), !shared.isEmpty());
        if (shared.isEmpty()) {
            QCOMPARE(FrameTabs::pageUrl(tab), PendingScreen::page());
            // The frame may already name a page that nobody shares; looking it up gives an empty
            // URL, and pageUrl() is expected to fall back to the pending page.
            QVERIFY(AppPackages::registration().page(FrameTabs::def(tab).page).isEmpty());
        } else {
            // Two links are checked: the frame asks for the page by the name its owner shares it
            // under, and that name leads to the same URL through the registration. Renaming it on
            // one side alone fails here.
            QCOMPARE(FrameTabs::def(tab).page, shared);
            QCOMPARE(FrameTabs::pageUrl(tab), AppPackages::registration().page(shared));
            QVERIFY(isResource(FrameTabs::pageUrl(tab)));
        }
    }

    void theDeviceNameSheetShowsTheSettingsPage()
    {
        // The page comes as a string while the registration and the route table hold URLs, so the
        // comparisons convert one side. The sheet and the route must lead to one file, or the two
        // could drift apart.
        const QString page = HomePageCtrlImp::deviceNamePage();
        QCOMPARE(page, AppPackages::registration().page(RoutePageSetting::deviceNamePage).toString());
        QVERIFY(isResource(QUrl(page)));
        // The same file as the page of its route.
        QCOMPARE(QUrl(page), find(RoutePage::route(), RoutePageSetting::deviceNameRoute)->page);
    }
};

QTEST_MAIN(TestRouteTable)
#include "tst_routetable.moc"
