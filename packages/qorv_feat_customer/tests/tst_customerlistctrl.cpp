// The customer list against the in-process stand-in: its tabs from the display configuration and
// their order, the first page without the walk-in customer, each tab's type, the search (a text
// of blanks asks nothing and changes nothing), paging (a page that brings nothing gives its
// number back), the answers of a superseded tab or search dropped, no answer at all, the offline
// copy refreshed after a page and the offline view filtered by tab type and store, the way into
// a customer's detail (phone page, wide pane) and into a new customer with their guards, and the
// phone contacts (matched by name or number, listed once, on the first two tabs only).
#include "customerdetail/customerdetailctrlimp.h"
#include "customerlist/contactbook.h"
#include "customerlist/customerctrlimp.h"
#include "customerlist/customerroute.h"
#include "customerlist/customertabs.h"
#include "hive/boxcustomerdatahive.h"
#include "repository/customerrepository.h"

#include "platform/router/routeentry.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include "customerlisttesthelpers.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;

namespace {
const QSize kPhone{390, 844};
const QSize kTablet{1280, 800};
const QString kPage = CustomerRepository::kPage;
const QString kOffline = CustomerRepository::kOffline;
const QString kDetailRoute = CustomerCtrl::kDetailRoute;

QStringList names(const QList<CustomerResponse> &rows)
{
    QStringList out;
    for (const CustomerResponse &c : rows)
        out << c.name;
    return out;
}

QStringList tabNames(const QList<CustomerFilterModel> &tabs)
{
    QStringList out;
    for (const CustomerFilterModel &t : tabs)
        out << t.name;
    return out;
}

DisplayConfigModel entry(const QString &code, const QString &name, int position, bool active = true)
{
    DisplayConfigModel config;
    config.code = code;
    config.displayName = name;
    config.position = position;
    config.active = active;
    return config;
}

/// A contact list of the test's own, with its permission answer.
class FakeContactBook final : public ContactBook
{
public:
    PermissionModule::PermissionStatus answer = PermissionModule::PermissionStatus::Granted;
    QList<PhoneContact> contacts;
    int asked = 0;

    [[nodiscard]] bool available() const override { return true; }
    QCoro::Task<PermissionModule::PermissionStatus> askPermission() override
    {
        ++asked;
        co_return answer;
    }
    [[nodiscard]] QList<PhoneContact> readAll() const override { return contacts; }
};
} // namespace

class TestCustomerListCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::shared_ptr<BoxCustomerDataHive> hive;

    void login(QSize layout, qint64 store = kCafe)
    {
        AppConfig::instance().setViewSize(layout);
        s->enterStore(store, QStringLiteral("minhkhoa"));
        // No tab entries unless the test gives some; opening and creating granted.
        giveTabs({});
        StoreTestSession::grant({QStringLiteral("0301"), QStringLiteral("0302")});
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    ClosingPtr<CustomerCtrlImp> openList(
        CustomerDetailPane pane = {}, ContactBook &contacts = ContactBook::unavailable())
    {
        ClosingPtr<CustomerCtrlImp> c(new CustomerCtrlImp(Services::process(), std::move(pane), contacts));
        c->onInit();
        waitIdle();
        return c;
    }

    /// The store's display entries of the three tabs.
    static void giveTabs(const QList<DisplayConfigModel> &entries)
    {
        QVERIFY(AppInfor::instance().updateDisplayConfig(entries));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real, QStringList{kDetailRoute});
        AppConfig::instance().setIsOffline(false);
        UiBus::instance().reset();
        hive = std::make_shared<BoxCustomerDataHive>([this] { return s->fx->store.get(); });
        QVERIFY(finish(hive->initHive()));
        Registry::instance().put<BoxCustomerDataHive>(hive, {}, true);
    }
    void cleanup()
    {
        Router::instance().clear();
        AppConfig::instance().setIsOffline(false);
        StoreTestSession::grant({});
        hive.reset();
        s.reset();
    }

    // The tabs follow the display configuration: "Tất cả" first, then the active entries by
    // position (equal positions in the order KH, KHCC, NCC), named as configured or by default.
    void theTabsFollowTheDisplayConfiguration_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("entries");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("suppliers before customers, both inactive")
            << QList<DisplayConfigModel>{entry("NCC", "Nhà cung cấp", 1), entry("KH", "Khách quen", 2),
                   entry("KHCC", "Cả hai", 0, false)}
            << QStringList{"Tất cả", "Nhà cung cấp", "Khách quen"} << QList<int>{0, 3, 1};
        QTest::newRow("none of the three codes")
            << QList<DisplayConfigModel>{entry("SP", "Sản phẩm", 1)} << QStringList{"Tất cả"} << QList<int>{0};
        QTest::newRow("equal positions keep KH, KHCC, NCC; no name gives the default")
            << QList<DisplayConfigModel>{entry("NCC", "", 3), entry("KHCC", "", 3), entry("KH", "", 3)}
            << QStringList{"Tất cả", "Khách hàng", "Khách hàng và nhà cung cấp", "Nhà cung cấp"}
            << QList<int>{0, 1, 2, 3};
    }
    void theTabsFollowTheDisplayConfiguration()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QStringList, tabs);
        QFETCH(QList<int>, types);
        login(kPhone);
        giveTabs(entries);
        auto c = openList();
        QCOMPARE(tabNames(c->listFilter()), tabs);
        QList<int> gotTypes;
        for (const CustomerFilterModel &t : c->listFilter())
            gotTypes << t.type;
        QCOMPARE(gotTypes, types);
        QCOMPARE(c->tabs().size(), tabs.size());
        QCOMPARE(c->indexTab(), 0);
    }

    void theFirstPageLeavesOutTheWalkInCustomer()
    {
        login(kPhone);
        QJsonArray rows = customerRows(9);
        rows.insert(3, customerRow(1, "Khách lẻ", 1, "KH1"));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(rows)));
        auto c = openList();
        QAbstractItemModelTester tester(c->customersModel());
        // THEN page 0 of 10 of every type was asked with no keyword
        const auto pages = server.requestsTo(kPage);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(pages.first().queryValue("size"), QStringLiteral("10"));
        QCOMPARE(pages.first().queryValue("keyword"), QString());
        QCOMPARE(pages.first().queryValue("type"), QString());
        // AND 9 rows show, the walk-in customer not among them
        QCOMPARE(c->customers().size(), qsizetype(9));
        QVERIFY(!names(c->customers()).contains(QStringLiteral("Khách lẻ")));
        QVERIFY(!c->isLoading());
    }

    void eachTabAsksItsType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::newRow("all") << 0 << QString();
        QTest::newRow("suppliers") << 1 << QStringLiteral("3");
        QTest::newRow("customers") << 2 << QStringLiteral("1");
    }
    void eachTabAsksItsType()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        login(kPhone);
        giveTabs({entry("NCC", "Nhà cung cấp", 1), entry("KH", "Khách hàng", 2)});
        // The stand-in answers the newest script first.
        server.addScript(backend::Script::on("GET", kPage).times(2).json(pageOf(customerRows(10))));
        auto c = openList();
        finish(c->loadMore());
        QCOMPARE(c->page, 1);
        QSignalSpy tabSpy(c.get(), &CustomerCtrl::indexTabChanged);
        finish(c->onPageViewChange(index));
        QCOMPARE(c->indexTab(), index);
        QCOMPARE(tabSpy.size(), index == 0 ? 0 : 1);
        const auto last = server.requestsTo(kPage).last();
        QCOMPARE(last.queryValue("type"), type);
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
        for (const CustomerResponse &row : c->customers()) {
            if (!type.isEmpty())
                QCOMPARE(row.type, type.toInt());
        }
    }

    // A slow page of the tab left behind lands after the new tab's: it is dropped.
    void aSupersededTabsAnswerIsDropped()
    {
        login(kPhone);
        giveTabs({entry("KH", "Khách hàng", 1), entry("NCC", "Nhà cung cấp", 2)});
        auto c = openList();
        // The stand-in answers the newest script first: the first tab's page is the slow one.
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(60, "Công ty Hải Long", 3)})));
        server.addScript(backend::Script::on("GET", kPage).delay(400).json(pageOf({customerRow(50, "Chậm", 1)})));
        const qsizetype before = server.requestsTo(kPage).size();
        c->onPageViewChange(1);
        tryVerify([&] { return server.requestsTo(kPage).size() == before + 1; }, "the first tab's page asked");
        c->onPageViewChange(2);
        tryVerify([&] { return names(c->customers()) == QStringList{"Công ty Hải Long"}; }, "the supplier tab");
        QTest::qWait(600);
        QCOMPARE(names(c->customers()), QStringList{"Công ty Hải Long"});
        QVERIFY(!c->isLoading());
    }

    void aSearchAsksThePageZeroOfItsText()
    {
        login(kPhone);
        auto c = openList();
        finish(c->loadMore());
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(2, "Nguyễn Thị Lan")})));
        c->onSearch(QStringLiteral("  lan "));
        waitIdle();
        const auto last = server.requestsTo(kPage).last();
        // The keyword goes without its blanks.
        QCOMPARE(last.queryValue("keyword"), QStringLiteral("lan"));
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(names(c->customers()), QStringList{"Nguyễn Thị Lan"});
        QVERIFY(c->isSearching());
        // AND a later load-more goes on with the same keyword
        finish(c->loadMore());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("keyword"), QStringLiteral("lan"));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("1"));
    }

    // A text of blanks only asks nothing and changes neither the rows nor the query.
    void aSearchOfBlanksChangesNothing()
    {
        login(kPhone);
        auto c = openList();
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(2, "Nguyễn Thị Lan")})));
        finish(c->functionSearch(QStringLiteral("lan")));
        const qsizetype asked = server.requestsTo(kPage).size();
        finish(c->functionSearch(QStringLiteral("   ")));
        QTest::qWait(50);
        QCOMPARE(server.requestsTo(kPage).size(), asked);
        QCOMPARE(names(c->customers()), QStringList{"Nguyễn Thị Lan"});
        QCOMPARE(c->customerParam().keyword, QStringLiteral("lan"));
        // AND the clear button (an empty text) lists every customer again
        finish(c->functionSearch(QString()));
        QCOMPARE(server.requestsTo(kPage).size(), asked + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("keyword"), QString());
    }

    void aSupersededSearchsAnswerIsDropped()
    {
        login(kPhone);
        auto c = openList();
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(2, "Nguyễn Thị Lan")})));
        server.addScript(backend::Script::on("GET", kPage).delay(400).json(pageOf({customerRow(3, "Phạm Văn Đức")})));
        const qsizetype before = server.requestsTo(kPage).size();
        c->onSearch(QStringLiteral("đức"));
        tryVerify([&] { return server.requestsTo(kPage).size() == before + 1; }, "the first search asked");
        c->onSearch(QStringLiteral("lan"));
        tryVerify([&] { return names(c->customers()) == QStringList{"Nguyễn Thị Lan"}; }, "the last search");
        QTest::qWait(600);
        QCOMPARE(names(c->customers()), QStringList{"Nguyễn Thị Lan"});
    }

    void pagingAppendsAndAnEmptyPageGivesItsNumberBack()
    {
        login(kPhone);
        // The stand-in answers the newest script first.
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(10, 300))));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({})));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(4, 200))));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(10, 100))));
        auto c = openList();
        QAbstractItemModelTester tester(c->customersModel());
        QCOMPARE(c->customers().size(), qsizetype(10));
        finish(c->loadMore());
        QCOMPARE(c->customers().size(), qsizetype(14));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("1"));
        finish(c->loadMore());
        // THEN page 2 was asked, brought nothing, and the next pull asks for it again
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("2"));
        QCOMPARE(c->customers().size(), qsizetype(14));
        QCOMPARE(c->page, 1);
        QVERIFY(!c->isLoadingMore());
        // AND a pull-to-refresh starts again at page 0 and replaces the rows
        finish(c->refresh());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isRefreshing());
    }

    void withoutAnAnswerTheRowsStayAndTheIndicatorsEnd()
    {
        login(kPhone);
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(3))));
        auto c = openList();
        const QStringList before = names(c->customers());
        QVERIFY(!before.isEmpty());
        server.addScript(backend::Script::on("GET", kPage).times(4).fault(backend::Fault::DropConnection));
        finish(c->refresh());
        QCOMPARE(names(c->customers()), before);
        QVERIFY(!c->isRefreshing());
        QVERIFY(!c->isLoading());
        finish(c->loadMore());
        QCOMPARE(names(c->customers()), before);
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isLoadingMore());
    }

    void aRefusalListsNothingAndSaysWhy()
    {
        login(kPhone);
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(3), false)));
        auto c = openList();
        QVERIFY(c->customers().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("Không đọc được danh sách"));
        QCOMPARE(snackBars().last().second, QVariant(false));
    }

    // After every page the offline copy is pulled again, and offline the list shows it: every
    // record of the store on the first tab, suppliers included, only suppliers on theirs; never a
    // record of another store.
    void offlineTheCopyShowsTheStoresRecordsOfTheTab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << 0 << QStringList{"Lan", "Công ty Hải Long", "Khách lẻ", "Đức"};
        QTest::newRow("suppliers") << 1 << QStringList{"Công ty Hải Long"};
        QTest::newRow("customers") << 2 << QStringList{"Lan", "Khách lẻ", "Đức"};
    }
    void offlineTheCopyShowsTheStoresRecordsOfTheTab()
    {
        QFETCH(int, index);
        QFETCH(QStringList, shown);
        login(kPhone);
        giveTabs({entry("NCC", "Nhà cung cấp", 1), entry("KH", "Khách hàng", 2)});
        const QJsonArray copy{customerRow(9, "Đức"), customerRow(2, "Lan"), customerRow(5, "Công ty Hải Long", 3),
            customerRow(7, "Khách lẻ", 1, "KH1"), customerRow(3, "Cửa hàng khác", 1, {}, {}, {}, {}, kOtherStore)};
        server.addScript(backend::Script::on("GET", kOffline).always().json(pageOf(copy)));
        auto c = openList();
        QVERIFY(!server.requestsTo(kOffline).isEmpty());
        // WHEN the network goes
        AppConfig::instance().setIsOffline(true);
        const qsizetype asked = server.requestsTo(kPage).size();
        finish(c->onPageViewChange(index));
        // THEN the copy shows in ascending id order, the walk-in customer kept, no other store
        QCOMPARE(names(c->customers()), shown);
        QCOMPARE(server.requestsTo(kPage).size(), asked);
        // AND a search offline keeps the view (the keyword waits for the network)
        finish(c->functionSearch(QStringLiteral("lan")));
        QCOMPARE(names(c->customers()), shown);
        QCOMPARE(server.requestsTo(kPage).size(), asked);
        // AND a load-more offline asks nothing and keeps the page counter
        finish(c->loadMore());
        QCOMPARE(c->page, 0);
        QCOMPARE(server.requestsTo(kPage).size(), asked);
    }

    void offlineTheFirstLoadReadsTheCopy()
    {
        login(kPhone);
        server.addScript(backend::Script::on("GET", kOffline).json(pageOf({customerRow(4, "Vũ Thị Hồng Nhung")})));
        {
            auto first = openList();
        }
        AppConfig::instance().setIsOffline(true);
        const qsizetype asked = server.requestsTo(kPage).size();
        auto c = openList();
        QCOMPARE(names(c->customers()), QStringList{"Vũ Thị Hồng Nhung"});
        QCOMPARE(server.requestsTo(kPage).size(), asked);
    }

    void onAPhoneARowOpensTheDetailPageAndItsReturnReloads()
    {
        login(kPhone);
        server.addScript(backend::Script::on("GET", kPage).times(3).json(pageOf(customerRows(10))));
        auto c = openList();
        finish(c->loadMore());
        finish(c->loadMore());
        QCOMPARE(c->page, 2);
        const qsizetype asked = server.requestsTo(kPage).size();
        c->onTapCustomer(1);
        tryVerify([] { return Router::instance().currentRoute() == kDetailRoute; }, "the detail opened");
        QCOMPARE(Router::instance().top()->arguments().value<CustomerResponse>().id, qint64(101));
        Router::instance().back();
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).size(), asked + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
    }

    void openingACustomerIsGuarded_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("phone without 0302") << kPhone << false << QStringList{"0301"} << BasicFunction::kRefusedMessage;
        QTest::newRow("tablet without 0302")
            << kTablet << false << QStringList{"0301"} << BasicFunction::kRefusedMessage;
        QTest::newRow("phone offline") << kPhone << true << QStringList{"0302"} << QString();
    }
    void openingACustomerIsGuarded()
    {
        QFETCH(QSize, layout);
        QFETCH(bool, offline);
        QFETCH(QStringList, granted);
        QFETCH(QString, dialog);
        login(layout);
        int shownInPane = 0;
        auto c = openList({nullptr, [&shownInPane](const CustomerResponse &) { ++shownInPane; }});
        // The map lists "0302" as refused only when the login listed other codes.
        StoreTestSession::grant(granted);
        AppConfig::instance().setIsOffline(offline);
        finish(c->onFuncItemCustomer(c->customers().first()));
        QCOMPARE(shownInPane, 0);
        QVERIFY(c->chosenCustomer().isEmpty());
        QVERIFY(Router::instance().currentRoute() != kDetailRoute);
        QCOMPARE(countShown(QStringLiteral("dialog")), 1);
        if (!dialog.isEmpty())
            QCOMPARE(dialogs().last(), dialog);
    }

    void onATabletARowFillsTheDetailPane()
    {
        login(kTablet);
        QList<CustomerResponse> handed;
        auto c = openList({nullptr, [&handed](const CustomerResponse &customer) { handed.append(customer); }});
        QSignalSpy chosen(c.get(), &CustomerCtrl::chosenCustomerChanged);
        const CustomerResponse second = c->customers().at(1);
        c->onTapCustomer(1);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first(), second);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(c->chosenCustomer().value("id").toLongLong(), second.id);
        QVERIFY(Router::instance().currentRoute() != kDetailRoute);
    }

    // The route on a wide window makes the detail controller of the pane beside the list: a row
    // opens its customer there, the add button the empty form, and a customer saved or deleted in
    // the pane reloads the list from page 0.
    void onATabletTheListAndTheDetailPaneAreWiredBothWays()
    {
        login(kTablet);
        server.addScript(backend::Script::on("GET", kPage).always().json(pageOf(customerRows(10))));
        auto *list = qobject_cast<CustomerCtrlImp *>(CustomerRoute::controllers());
        QVERIFY(list);
        waitIdle();
        auto *detail = qobject_cast<CustomerDetailCtrlImp *>(list->detailController());
        QVERIFY(detail);
        QCOMPARE(Registry::instance().find<CustomerCtrl>(), list);
        QCOMPARE(Registry::instance().find<CustomerDetailCtrl>(), detail);
        list->onTapCustomer(1);
        tryVerify([&] { return detail->customerId() == list->customers().at(1).id; }, "the pane's customer");
        list->onAddCustomer();
        tryVerify([&] { return detail->customerId() == 0 && !detail->isEmptyPane(); }, "the empty form");
        finish(list->loadMore());
        QCOMPARE(list->page, 1);
        const qsizetype asked = server.requestsTo(kPage).size();
        Q_EMIT detail->customersChanged();
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).size(), asked + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(list->page, 0);
        // AND on a phone the route makes the list alone
        Registry::instance().remove<CustomerCtrl>();
        Registry::instance().remove<CustomerDetailCtrl>();
        AppConfig::instance().setViewSize(kPhone);
        auto *phone = qobject_cast<CustomerCtrlImp *>(CustomerRoute::controllers());
        QVERIFY(phone && !phone->detailController());
        waitIdle();
    }

    void aNewCustomer_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("opens");
        QTest::newRow("tablet with 0301") << kTablet << QStringList{"0301", "0302"} << true;
        QTest::newRow("tablet without 0301") << kTablet << QStringList{"0302"} << false;
        QTest::newRow("phone with 0301") << kPhone << QStringList{"0301"} << true;
        QTest::newRow("phone without 0301") << kPhone << QStringList{"0302"} << false;
    }
    void aNewCustomer()
    {
        QFETCH(QSize, layout);
        QFETCH(QStringList, granted);
        QFETCH(bool, opens);
        login(layout);
        QList<CustomerResponse> handed;
        auto c = openList({nullptr, [&handed](const CustomerResponse &customer) { handed.append(customer); }});
        StoreTestSession::grant(granted);
        const bool tablet = layout == kTablet;
        if (tablet) {
            // The pane holds a customer already: a refusal keeps it.
            c->onTapCustomer(0);
            QCOMPARE(handed.size(), 1);
        }
        c->onAddCustomer();
        QTest::qWait(50);
        if (!opens) {
            QCOMPARE(dialogs().last(), BasicFunction::kRefusedMessage);
            QCOMPARE(handed.size(), tablet ? 1 : 0);
            if (tablet)
                QCOMPARE(c->chosenCustomer().value("id").toLongLong(), c->customers().first().id);
            QVERIFY(Router::instance().currentRoute() != kDetailRoute);
            return;
        }
        if (tablet) {
            QCOMPARE(handed.size(), 2);
            QCOMPARE(handed.last(), CustomerResponse::empty());
            QCOMPARE(c->chosenCustomer().value("id").toLongLong(), qint64(0));
        } else {
            tryVerify([] { return Router::instance().currentRoute() == kDetailRoute; }, "the new customer's page");
            QVERIFY(!Router::instance().top()->arguments().isValid());
        }
    }

    // The phone's contacts: matched by name without regard to case, or else by the first number
    // as typed; each row an empty customer with the contact's name, number and address.
    void theContactsThatMatchAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("no text keeps all") << QString() << QStringList{"Nguyễn Lan", "Minh", ""};
        QTest::newRow("a name without regard to case") << QStringLiteral("LAN") << QStringList{"Nguyễn Lan"};
        QTest::newRow("digits of Minh's first number") << QStringLiteral("0903") << QStringList{"Minh"};
        QTest::newRow("digits of a second number do not count") << QStringLiteral("0988") << QStringList{};
        QTest::newRow("a contact without a name by its number") << QStringLiteral("0977") << QStringList{""};
    }
    void theContactsThatMatchAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, kept);
        const QList<PhoneContact> contacts{{"Nguyễn Lan", {"0912000111"}, {"Số 1 Tràng Tiền, Hà Nội"}},
            {"Minh", {"0903111222", "0988777666"}, {}}, {QString(), {"0977123456"}, {}}};
        const QList<CustomerResponse> rows = ContactBook::matching(contacts, text);
        QCOMPARE(names(rows), kept);
        for (const CustomerResponse &row : rows) {
            QCOMPARE(row.id, qint64(0));
            QCOMPARE(row.type, 1);
            QCOMPARE(row.gender, 1);
        }
        if (kept == QStringList{"Nguyễn Lan"}) {
            QCOMPARE(rows.first().phoneNumber, QStringLiteral("0912000111"));
            QCOMPARE(rows.first().address, QStringLiteral("Số 1 Tràng Tiền, Hà Nội"));
        }
    }

    // With the contacts permission, the contact rows follow a short page on the first two tabs,
    // once: a pull past the last page does not list them again; not on the third tab.
    void theContactRowsFollowAShortPageOnce()
    {
        login(kPhone);
        giveTabs({entry("NCC", "Nhà cung cấp", 1), entry("KH", "Khách hàng", 2)});
        FakeContactBook book;
        book.contacts = {{"Nguyễn Lan", {"0912000111"}, {}}, {"Minh", {"0903111222"}, {}}};
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(customerRows(3))));
        auto c = openList({}, book);
        QCOMPARE(book.asked, 1);
        QCOMPARE(c->listContact().size(), qsizetype(2));
        QCOMPARE(names(c->customers()).mid(3), (QStringList{"Nguyễn Lan", "Minh"}));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({})));
        finish(c->loadMore());
        QCOMPARE(c->customers().size(), qsizetype(5));
        // The supplier tab (index 1) lists them; the customer tab (index 2) does not.
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(60, "Công ty Hải Long", 3)})));
        finish(c->onPageViewChange(1));
        QCOMPARE(names(c->customers()), (QStringList{"Công ty Hải Long", "Nguyễn Lan", "Minh"}));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(2, "Nguyễn Thị Lan")})));
        finish(c->onPageViewChange(2));
        QCOMPARE(names(c->customers()), QStringList{"Nguyễn Thị Lan"});
        // AND a search keeps only the contacts of its text
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({})));
        finish(c->onPageViewChange(0));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({})));
        finish(c->functionSearch(QStringLiteral("minh")));
        QCOMPARE(names(c->customers()), QStringList{"Minh"});
    }

    void theContactsPermissionsRefusals_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("kind");
        QTest::newRow("denied offers the settings")
            << int(PermissionModule::PermissionStatus::Denied) << QStringLiteral("dialog");
        QTest::newRow("denied for good says the contacts are unavailable")
            << int(PermissionModule::PermissionStatus::PermanentlyDenied) << QStringLiteral("snackbar");
    }
    void theContactsPermissionsRefusals()
    {
        QFETCH(int, answer);
        QFETCH(QString, kind);
        login(kPhone);
        FakeContactBook book;
        book.answer = PermissionModule::PermissionStatus(answer);
        book.contacts = {{"Minh", {"0903111222"}, {}}};
        auto c = openList({}, book);
        QVERIFY(c->listContact().isEmpty());
        QCOMPARE(countShown(kind), 1);
        if (kind == QLatin1String("snackbar"))
            QCOMPARE(snackBars().last().first, QStringLiteral("Danh bạ không khả dụng!"));
    }

    void thisMachineHasNoContactsToAskFor()
    {
        login(kPhone);
        auto c = openList();
        QVERIFY(!c->permissionStatus());
        QVERIFY(c->listContact().isEmpty());
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
    }
};

QTEST_MAIN(TestCustomerListCtrl)
#include "tst_customerlistctrl.moc"
