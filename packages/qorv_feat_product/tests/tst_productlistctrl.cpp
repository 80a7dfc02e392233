// The product lists against the in-process stand-in: the page sizes of each layout, the hidden
// products of each list, the chip row's and drop-down's groups, search and paging, a stale page
// dropped, the indicators ended when no answer comes, the barcode lookup (one percent-encoded
// segment; a cancelled scan sends nothing), the group filter of the chips and of the sheet (also
// by a group the chip row lacks), the way into the product form and the reload on return.
#include "productlist/productctrlimp.h"
#include "productlist/productmanagectrlimp.h"
#include "productlist/producttabs.h"
#include "productlist/productwindowctrlimp.h"
#include "repository/productrepository.h"

#include "image/networkimagecache.h"
#include "platform/router/routeentry.h"
#include "platform/tr/tr.h"
#include "productdetail/productdetailctrlimp.h"
#include "productendpoints.h"
#include "utils/appconfig.h"
#include "utils/stringutils.h"

#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// The store every test logs in to. Rows the tests add to the back-end carry it as their comId, so
// they belong to the store whose lists are loaded.
constexpr qint64 kCafe = 101;
// The two sizes decide the page size a list asks for: on the phone size both lists ask for 10, on
// the tablet size the phone list asks for 20 and the desktop pane for 40.
const QSize kPhone{390, 844};
const QSize kTablet{1280, 800};
const QString kPage = ProductRepository::kPage;
const QString kByBarcode = ProductRepository::kByBarcode;
const QString kAllGroups = ProductGroupRepository::kAll;
const QString kGroupPage = ProductGroupRepository::kPage;
const QString kDetailRoute = ProductCtrl::kDetailRoute;

// Flattens a list to its names, so that one comparison covers content, order and length together.
QStringList names(const QList<ProductListModel> &products)
{
    QStringList out;
    for (const ProductListModel &p : products)
        out << p.name;
    return out;
}

QStringList groupNames(const QList<ProductGroupResponse> &groups)
{
    QStringList out;
    for (const ProductGroupResponse &g : groups)
        out << g.name;
    return out;
}

/// A page envelope of products {id, name, code, isDefault}.
QByteArray productPage(const QList<std::tuple<qint64, QString, QString, bool>> &rows, bool status = true)
{
    // A refused envelope differs in three fields: status is false, reason is "Lỗi" and message
    // holds one entry. The entry's text, not the reason, is what the snack bar is expected to
    // show. The count is the size of the rows given, not a total over several pages.
    QJsonArray data;
    for (const auto &[id, name, code, isDefault] : rows)
        data.append(
            QJsonObject{{"id", id}, {"comId", kCafe}, {"name", name}, {"code", code}, {"isDefault", isDefault}});
    const QJsonObject body{{"status", status}, {"reason", status ? "Thành công!" : "Lỗi"},
        {"message", status ? QJsonArray() : QJsonArray{QJsonObject{{"code", "E"}, {"message", "Không đọc được"}}}},
        {"data", data}, {"count", data.size()}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
} // namespace

// The back-end is shared by the whole run, while the session is rebuilt around each test. A script
// meant to answer without end therefore outlives its test unless something takes it away.
class TestProductListCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;

    // Called before a controller is made, because the first load already picks its page size from
    // the layout set here.
    void login(QSize layout)
    {
        AppConfig::instance().setViewSize(layout);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
    }

    /// The store's display entries of the three tabs, as the café's configuration has them.
    static void giveTabs()
    {
        QList<DisplayConfigModel> list;
        // Code, shown name and position. The positions rise in the order written, so the tabs come
        // out as products, groups, toppings, and tab 2 carries the name "Nhóm topping".
        const QList<std::tuple<QString, QString, int>> rows{
            {"SP", "Sản phẩm", 44}, {"NSP", "Nhóm sản phẩm", 45}, {"NBK", "Nhóm topping", 46}};
        for (const auto &[code, name, position] : rows) {
            DisplayConfigModel config;
            config.code = code;
            config.displayName = name;
            config.position = position;
            config.active = true;
            list.append(config);
        }
        // A failed check in a helper leaves the helper alone, not the test that called it; the
        // test is marked as failed but runs on.
        QVERIFY(AppInfor::instance().updateDisplayConfig(list));
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        // Starts at a count no log can have, so at least one window is waited even when nothing
        // has been asked yet.
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    // The controller is made by hand, so onInit is called here too. The first load has settled on
    // return, so a test can take its request counts as a baseline and compare by difference.
    ClosingPtr<ProductCtrlImp> openPhoneList()
    {
        ClosingPtr<ProductCtrlImp> c(new ProductCtrlImp());
        c->onInit();
        waitIdle();
        return c;
    }

    // The desktop twin of openPhoneList: same steps, but the pane has a drop-down in place of
    // chips and loads no group sheet.
    ClosingPtr<ProductWindowCtrlImp> openPane()
    {
        ClosingPtr<ProductWindowCtrlImp> c(new ProductWindowCtrlImp(nullptr));
        c->onInit();
        waitIdle();
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        // Real time matters here: the waits and the delayed answers of these tests run on the
        // event loop's own clock.
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real, QStringList{kDetailRoute});
        // The offline flag and the bus are singletons that outlive a test. Resetting them before
        // and after each test keeps one that stopped at a failed check from changing the next.
        AppConfig::instance().setIsOffline(false);
        UiBus::instance().reset();
    }
    void cleanup()
    {
        // Closes sheets one at a time until the bus reports that none was left to close. Sheets
        // and routes go before the session, so nothing on screen is left standing when the session
        // ends.
        while (UiBus::instance().closeTopSheet()) { }
        Router::instance().clear();
        AppConfig::instance().setIsOffline(false);
        s.reset();
    }

    void theFirstLoadAsksForTheLayoutsPageSize_data()
    {
        QTest::addColumn<bool>("pane");
        QTest::addColumn<QSize>("layout");
        // The size is text because it is compared with a query value as it was sent.
        QTest::addColumn<QString>("size");
        QTest::newRow("phone list on a phone") << false << kPhone << "10";
        QTest::newRow("phone list on a tablet") << false << kTablet << "20";
        QTest::newRow("desktop pane on a tablet") << true << kTablet << "40";
        QTest::newRow("desktop pane on a phone") << true << kPhone << "10";
    }
    void theFirstLoadAsksForTheLayoutsPageSize()
    {
        QFETCH(bool, pane);
        QFETCH(QSize, layout);
        QFETCH(QString, size);
        login(layout);
        // Both pointers live outside the branch, so the controller that gets made stays alive
        // until the last check; the other stays null.
        ClosingPtr<ProductCtrlImp> phone;
        ClosingPtr<ProductWindowCtrlImp> desktop;
        if (pane)
            desktop = openPane();
        else
            phone = openPhoneList();
        // THEN the groups came first, then page 0 of every group with the layout's size
        QCOMPARE(server.requestsTo(kAllGroups).size(), 1);
        // The log is read as an absolute count here, not as a difference, so a second page request
        // during the first load would fail the test.
        const auto pages = server.requestsTo(kPage);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(pages.first().queryValue("size"), size);
        // A null QString equals an empty one in this comparison, so the check holds whether the
        // parameter is left out or sent empty. Either way no group and no keyword narrows the
        // first page.
        QCOMPARE(pages.first().queryValue("groupId"), QString());
        QCOMPARE(pages.first().queryValue("keyword"), QString());
        // AND the phone list also loaded its sheet's first page of 10 groups
        const auto sheetPages = server.requestsTo(kGroupPage);
        // The pane has no group sheet, so it must not ask for the paged groups at all.
        QCOMPARE(sheetPages.size(), pane ? 0 : 1);
        if (!pane)
            QCOMPARE(sheetPages.first().queryValue("size"), QStringLiteral("10"));
        // The two controllers are of different classes, and the conditional needs one common
        // pointer type, hence the cast on one arm.
        BaseGetxController *c = pane ? static_cast<BaseGetxController *>(desktop.get()) : phone.get();
        QVERIFY(!c->isLoadingOverlay());
        QVERIFY(!c->isLoading());
        const int shown = pane ? int(desktop->products().size()) : int(phone->products().size());
        QVERIFY(shown > 0);
    }

    void eachListHidesItsOwnProducts_data()
    {
        // Both lists get the same three products. "Khách" has the code KH1, "Mặc định" is marked
        // as default, "Trà" is neither. The phone list drops the first by its code and keeps the
        // default one; the pane does the reverse.
        QTest::addColumn<bool>("pane");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the phone list hides the walk-in code") << false << QStringList{"Mặc định", "Trà"};
        QTest::newRow("the desktop pane hides the default products") << true << QStringList{"Khách", "Trà"};
    }
    void eachListHidesItsOwnProducts()
    {
        QFETCH(bool, pane);
        QFETCH(QStringList, shown);
        login(kTablet);
        // The script answers each page request with the same rows, so page 1 repeats page 0. Two
        // of the three survive the filter each time, which makes four names after a load-more.
        // Rows with an id already in the list are appended all the same.
        server.addScript(backend::Script::on("GET", kPage)
                             .always()
                             .json(productPage({{1, "Khách", "KH1", false}, {2, "Mặc định", "SP1", true},
                                 {3, "Trà", "SP3", false}})));
        if (pane) {
            auto c = openPane();
            QCOMPARE(names(c->products()), shown);
            // AND a load-more appends the next page with the same rule
            finish(c->loadMore());
            QCOMPARE(names(c->products()), shown + shown);
        } else {
            auto c = openPhoneList();
            QCOMPARE(names(c->products()), shown);
            finish(c->loadMore());
            QCOMPARE(names(c->products()), shown + shown);
        }
    }

    void theChipRowSortsWithoutAccentsTheDropDownKeepsTheServersOrder()
    {
        login(kPhone);
        // Inserted before the list is opened, since the chips are loaded in onInit. The name is
        // chosen for its first letter: by code point "ă" comes after "C", without accents "an vat"
        // comes before "ca phe", so the two ways of sorting give different orders.
        server.collection(backend::ProductEndpoints::groupCollection)
            ->insert(QJsonObject{{"comId", kCafe}, {"name", "ăn vặt"}, {"productCount", 0}});
        auto phone = openPhoneList();
        // The tester follows the model's signals and fails the test when rows and signals
        // disagree. Declared after the controller, it is destroyed before the model it watches.
        QAbstractItemModelTester tester(phone->groupsModel());
        const QStringList chips = groupNames(phone->groups());
        QCOMPARE(chips.first(), QStringLiteral("Tất cả"));
        QVERIFY(!phone->groups().first().id);
        // The first chip is left out of the sort: "Tất cả" is pinned to the front and has no id,
        // whatever its letters.
        QStringList sorted = chips.mid(1);
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return StringUtils::removeDiacritics(a.toLower()) < StringUtils::removeDiacritics(b.toLower());
        });
        QCOMPARE(chips.mid(1), sorted);
        QVERIFY(chips.indexOf(QStringLiteral("ăn vặt")) < chips.indexOf(QStringLiteral("Cà phê")));
        // The chip's text carries the count only when there is one.
        for (const ProductGroupResponse &g : phone->groups()) {
            if (g.name == QStringLiteral("Cà phê"))
                QCOMPARE(g.label(), QStringLiteral("Cà phê (12)"));
            // The group was inserted with a productCount of 0, so its label is the bare name,
            // without "(0)".
            if (g.name == QStringLiteral("ăn vặt"))
                QCOMPARE(g.label(), QStringLiteral("ăn vặt"));
        }

        // The same group sits near the front of the chips but at the end of the drop-down, because
        // the pane keeps the order of the answer and this group was added last.
        auto pane = openPane();
        const QStringList entries = groupNames(pane->groups());
        QCOMPARE(entries.first(), QStringLiteral("Tất cả"));
        QCOMPARE(entries.last(), QStringLiteral("ăn vặt"));
        QCOMPARE(pane->selectedGroupIndex(), 0);
    }

    void searchAndPaging()
    {
        login(kPhone);
        auto c = openPhoneList();
        QAbstractItemModelTester tester(c->productsModel());
        // WHEN a text is searched
        c->onSearch(QStringLiteral("  cà phê "));
        waitIdle();
        // The text is trimmed at both ends before it is sent, while the space inside it stays.
        auto last = server.requestsTo(kPage).last();
        QCOMPARE(last.queryValue("keyword"), QStringLiteral("cà phê"));
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        // The search state picks the text for an empty list: "no results" while a search text is
        // set, "no product" once it is cleared. The text can be read even though this list has
        // rows.
        QVERIFY(c->isSearching());
        QCOMPARE(c->emptyText(), QStringLiteral("Không có kết quả tìm kiếm"));
        // AND more is pulled until a page is empty
        const qsizetype firstPage = c->products().size();
        QVERIFY(firstPage > 0);
        // Without always() the script is used up by one request, so the search further down gets
        // the back-end's normal answer again.
        server.addScript(backend::Script::on("GET", kPage).json(productPage({})));
        // loadMore is called directly, without the view that would raise the indicator. It is
        // raised by hand so that the check below can show that loadMore lowers it.
        c->setLoadingMore(true);
        finish(c->loadMore());
        // THEN the empty page added nothing and gave its number back
        QCOMPARE(c->products().size(), firstPage);
        // Page 1 was asked for and came back empty, so the page number returns to 0. Without that
        // step back the next pull would ask for page 2 and skip page 1 for good.
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isLoadingMore());
        // AND the cleared search shows the no-product text and asks without a keyword
        c->onSearch(QString());
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).last().queryValue("keyword"), QString());
        QCOMPARE(c->emptyText(), QStringLiteral("Không có sản phẩm nào"));
    }

    void aSlowPageOvertakenBySearchIsDropped()
    {
        login(kPhone);
        auto c = openPhoneList();
        // GIVEN a refresh whose page comes late
        server.addScript(backend::Script::on("GET", kPage).delay(400).json(productPage({{9, "Cũ", "SP9", false}})));
        c->onRefresh();
        // One page request came from the opening, the second is the refresh. The search must wait
        // for it: scripts are used up in order of arrival, and a search that came first would take
        // the slow answer meant for the refresh.
        tryVerify([&] { return server.requestsTo(kPage).size() == 2; }, "the slow page asked");
        // WHEN a search is answered first
        server.addScript(backend::Script::on("GET", kPage).json(productPage({{7, "Mới", "SP7", false}})));
        c->onSearch(QStringLiteral("mới"));
        tryVerify([&] { return names(c->products()) == QStringList{"Mới"}; }, "the search's page");
        // The late answer is due 400 ms after the refresh was asked. Waiting 600 ms goes past that
        // point, so an answer that is not dropped would have replaced "Mới" with "Cũ" by now.
        QTest::qWait(600);
        // THEN the late page never lands on the search's list, and the refresh ended
        QCOMPARE(names(c->products()), QStringList{"Mới"});
        // A dropped answer must not leave the refresh indicator turning, although its rows are
        // thrown away.
        QVERIFY(!c->isRefreshing());
    }

    void everyIndicatorEndsWithNoAnswer_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("operation");
        // The fault travels as an int and is cast back when the script is built.
        QTest::addColumn<int>("fault");
        const QList<std::pair<backend::Fault, const char *>> faults{
            {backend::Fault::MalformedJson, "broken JSON"}, {backend::Fault::DropConnection, "dropped connection"}};
        // Two faults, three lists and two operations make twelve rows, each with a name of its own
        // in the test's output.
        for (const auto &[fault, faultName] : faults) {
            for (const char *list : {"products", "sheet", "pane"}) {
                for (const char *operation : {"refresh", "more"}) {
                    QTest::addRow("%s %s, %s", list, operation, faultName)
                        << QString::fromLatin1(list) << QString::fromLatin1(operation) << int(fault);
                }
            }
        }
    }
    void everyIndicatorEndsWithNoAnswer()
    {
        QFETCH(QString, list);
        QFETCH(QString, operation);
        QFETCH(int, fault);
        login(kPhone);
        ClosingPtr<ProductCtrlImp> phone;
        ClosingPtr<ProductWindowCtrlImp> pane;
        // A borrowed pointer to whichever controller is under test. The sheet is a controller of
        // its own with its own page number and indicators, but it is reached through the phone
        // list, which has to stay alive for it.
        BaseSearchAppbarController *target = nullptr;
        if (list == QLatin1String("pane")) {
            pane = openPane();
            target = pane.get();
        } else {
            phone = openPhoneList();
            target = list == QLatin1String("sheet") ? static_cast<BaseSearchAppbarController *>(phone->groupSheet())
                                                    : phone.get();
        }
        const QString path = list == QLatin1String("sheet") ? kGroupPage : kPage;
        const int pageBefore = target->page;
        const int asked = int(server.requestsTo(path).size());
        // The fault repeats, so a second attempt would fail as well. The number returned is kept
        // because the back-end outlives this row, and the script has to be removed before the next
        // one.
        const int script = server.addScript(backend::Script::on("GET", path).always().fault(backend::Fault(fault)));
        if (operation == QLatin1String("refresh")) {
            // The indicator is raised first, as a pull in the view would do, and then the slot is
            // called by name, because the sheet's slots are named differently from the lists'. A
            // name that no longer exists would start nothing, leave the indicator up and fail the
            // wait below.
            target->setRefreshing(true);
            QMetaObject::invokeMethod(target, list == QLatin1String("sheet") ? "onRefreshGroup" : "onRefresh");
        } else {
            target->setLoadingMore(true);
            QMetaObject::invokeMethod(target, list == QLatin1String("sheet") ? "onLoadMoreGroup" : "onLoadMore");
        }
        tryVerify([&] { return !target->isRefreshing() && !target->isLoadingMore(); }, "the indicators end");
        // Shows that a request really went out, so the indicator did not end simply because
        // nothing was tried.
        QVERIFY(server.requestsTo(path).size() > asked);
        // A failed load-more gives its page number back, as an empty page does; the next pull then
        // asks for the same page again.
        QCOMPARE(target->page, pageBefore);
        QVERIFY(!target->isLoading());
        server.removeScript(script);
    }

    void aCancelledOrBlankScanSendsNothing_data()
    {
        QTest::addColumn<QString>("scanned");
        // "-1" is what a cancelled scan hands over, so it has to be treated as no barcode and not
        // looked up as text.
        QTest::newRow("cancelled") << "-1";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
    }
    void aCancelledOrBlankScanSendsNothing()
    {
        QFETCH(QString, scanned);
        login(kPhone);
        auto c = openPhoneList();
        const QStringList before = names(c->products());
        // Counts the whole log, not just the barcode lookups, so a needless reload of the list
        // would fail the test too.
        const int requests = int(server.requests().size());
        c->onBarcodeScanned(scanned);
        waitIdle();
        QCOMPARE(int(server.requests().size()), requests);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        QCOMPARE(names(c->products()), before);
    }

    void aScannedBarcodeShowsItsProductAlone()
    {
        login(kPhone);
        auto c = openPhoneList();
        c->onBarcodeScanned(QStringLiteral("8935049500308"));
        waitIdle();
        // The barcode is part of the path, not a query value, so the lookup is found in the log by
        // its full path.
        QCOMPARE(server.requestsTo(kByBarcode + QStringLiteral("8935049500308")).size(), 1);
        // The found product replaces the list; it is not added to the page that was there.
        QCOMPARE(names(c->products()), QStringList{"Coca-Cola lon"});
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        QVERIFY(!c->isLoading());
    }

    void anUnknownBarcodeReloadsThePageAndSaysWhy()
    {
        login(kPhone);
        auto c = openPhoneList();
        const int pages = int(server.requestsTo(kPage).size());
        c->onBarcodeScanned(QStringLiteral("0000000000000"));
        waitIdle();
        // The failed lookup is followed by one page request, which fills the list again from page
        // 0 instead of leaving it empty.
        QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QVERIFY(!c->products().isEmpty());
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QVERIFY(!bars.first().first.isEmpty());
        // The second value of a snack bar's pair is false here and for a refused page, the two
        // failures whose value these tests check.
        QCOMPARE(bars.first().second, QVariant(false));
    }

    void aBarcodeTravelsAsOnePathSegment()
    {
        login(kPhone);
        auto c = openPhoneList();
        // Sent as it stands, this text would climb out of the barcode path and name the delete
        // path instead. With its slashes percent-encoded it stays a single segment below the
        // barcode path.
        c->onBarcodeScanned(QStringLiteral("../delete/1"));
        waitIdle();
        int asked = 0;
        for (const auto &r : server.requests()) {
            // The lookup is recognised by the path as sent, with its encoding in place. The check
            // after it uses the decoded path, so a delete request would be noticed in either
            // spelling.
            if (r.encodedPath.startsWith(kByBarcode))
                ++asked;
            QVERIFY(!r.path.startsWith(ProductRepository::kDelete));
        }
        QCOMPARE(asked, 1);
        // AND nothing matched: the first page again, with the back-end's reason
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(snackBars().size(), 1);
    }

    void aChipFiltersByItsGroup()
    {
        login(kPhone);
        auto c = openPhoneList();
        QSignalSpy scrolled(c.get(), &ProductCtrl::scrollGroupRowTo);
        // The last chip is taken because its neighbour on the left exists, which makes the scroll
        // target differ from the row itself.
        const int row = int(c->groups().size()) - 1;
        const qint64 id = c->groups().at(row).id;
        c->onTapGroup(row);
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(id));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->selectedGroupId(), std::optional<qint64>(id));
        // The row scrolls to the chip before the tapped one: with six chips a tap on row 5 gives
        // 4. For row 0 the target is held at 0 and does not become -1. Taking the entry out of the
        // spy leaves the next tap's signal as the first one.
        QCOMPARE(scrolled.takeFirst().at(0).toInt(), row - 1);
        // Exactly one chip is marked, so the earlier choice has to be cleared in the same step.
        for (int i = 0; i < c->groups().size(); ++i)
            QCOMPARE(c->isGroupChosen(i), i == row);
        // The rows the chip row binds: "Tất cả" has a null id, the chosen chip is marked.
        QVERIFY(c->groupsModel()->get(0).value("id").isNull());
        QCOMPARE(c->groupsModel()->get(row).value("id").toLongLong(), id);
        QCOMPARE(c->groupsModel()->get(row).value("isSelect").toBool(), true);
        QCOMPARE(c->groupsModel()->get(0).value("isSelect").toBool(), false);
        // WHEN the first chip ("Tất cả") is tapped
        c->onTapGroup(0);
        waitIdle();
        QCOMPARE(scrolled.takeFirst().at(0).toInt(), 0);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString());
        // The first chip stands for no filter: the selection is empty, not some id meaning all
        // groups, and the request carries no groupId.
        QVERIFY(!c->selectedGroupId());
    }

    void aGroupTheChipRowLacksFiltersByItsId()
    {
        login(kPhone);
        auto c = openPhoneList();
        // GIVEN a group made after the chip row loaded
        const qint64 id = server.collection(backend::ProductEndpoints::groupCollection)
                              ->insert(QJsonObject{{"comId", kCafe}, {"name", "Mới thêm"}})
                              .value("id")
                              .toInteger();
        // Takes a group's id and not a row, so it works for a group that has no chip. The chips
        // are not reloaded by it.
        c->getFilterGroup(id);
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(id));
        QCOMPARE(c->selectedGroupId(), std::optional<qint64>(id));
        // Not even "Tất cả" is marked, since a filter is active although no chip stands for it.
        for (int i = 0; i < c->groups().size(); ++i)
            QVERIFY(!c->isGroupChosen(i));
    }

    void theGroupSheetAppliesOrSkips_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Áp dụng") << true;
        QTest::newRow("Bỏ qua") << false;
    }
    void theGroupSheetAppliesOrSkips()
    {
        QFETCH(bool, apply);
        login(kPhone);
        auto c = openPhoneList();
        // The sheet's first page was already loaded with the list, so the reload on opening is
        // measured as a difference.
        const int sheetPages = int(server.requestsTo(kGroupPage).size());
        c->onTapGroupSheet();
        waitIdle();
        // THEN the sheet opened on its first page again
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(server.requestsTo(kGroupPage).size(), sheetPages + 1);
        QCOMPARE(server.requestsTo(kGroupPage).last().queryValue("page"), QStringLiteral("0"));
        QVERIFY(!c->groupSheet()->groups().isEmpty());
        // WHEN a chip of the sheet is tapped
        const qint64 id = c->groupSheet()->groups().at(1).id;
        const int pages = int(server.requestsTo(kPage).size());
        // Tapping a chip of the sheet changes the selected group at once but asks for nothing. The
        // request waits for the apply button, which is why the page count must not have moved yet.
        c->selectSheetGroup(1);
        QCOMPARE(c->selectedGroupId(), std::optional<qint64>(id));
        QCOMPARE(server.requestsTo(kPage).size(), pages);
        if (apply)
            c->applyGroupSheet();
        else
            c->skipGroupSheet();
        waitIdle();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        if (apply) {
            QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
            QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(id));
        } else {
            // Skipping closes the sheet without asking for a page, although the tapped group had
            // already been taken as the selection.
            QCOMPARE(server.requestsTo(kPage).size(), pages);
        }
    }

    void theSheetSearchesItsOwnText()
    {
        login(kPhone);
        auto c = openPhoneList();
        c->groupSheet()->functionSearchGroup(QStringLiteral(" trà "));
        waitIdle();
        const auto last = server.requestsTo(kGroupPage).last();
        QCOMPARE(last.queryValue("keyword"), QStringLiteral("trà"));
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        // The sheet's search text is its own; the list's search stays empty and would not be
        // narrowed by it.
        QCOMPARE(c->searchText(), QString());
    }

    void theFormReloadsTheListWhenItCloses_data()
    {
        // The id of the tapped product, or an invalid QVariant for a new product. The same
        // difference must reach the form as the route's arguments.
        QTest::addColumn<QVariant>("id");
        QTest::newRow("a tile") << QVariant(qint64(2));
        QTest::newRow("the add button") << QVariant();
    }
    void theFormReloadsTheListWhenItCloses()
    {
        QFETCH(QVariant, id);
        login(kPhone);
        auto c = openPhoneList();
        // Moves the list on to page 1 first. If it were still on page 0, the return to page 0
        // after closing would prove nothing.
        finish(c->loadMore());
        QCOMPARE(c->page, 1);
        const int pages = int(server.requestsTo(kPage).size());
        c->openProduct(id);
        tryVerify([] { return Router::instance().currentRoute() == kDetailRoute; }, "the form opened");
        QCOMPARE(Router::instance().top()->arguments(), id.isNull() ? QVariant() : QVariant(id.toLongLong()));
        // Going back without saving is enough to start the reload: the list reacts to the form
        // closing, not to a result from it.
        Router::instance().back();
        waitIdle();
        // THEN page 0 again, even though nothing was saved
        QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
    }

    void offlineTheFormDoesNotOpen()
    {
        login(kPhone);
        auto c = openPhoneList();
        // Set after the list has loaded, so the opening itself still ran online and just the way
        // into the form is refused.
        AppConfig::instance().setIsOffline(true);
        c->openProduct(QVariant(qint64(2)));
        // That something does not happen cannot be polled for, so a fixed time is given in which a
        // wrongly opened form would show up.
        QTest::qWait(50);
        QVERIFY(Router::instance().currentRoute() != kDetailRoute);
        QCOMPARE(countShown(QStringLiteral("dialog")), 1);
    }

    void thePaneFiltersByTheDropDownAndResetsAfterAChange()
    {
        login(kTablet);
        auto c = openPane();
        // Index 2 counts from "Tất cả" at 0, so it is the second real group. The drop-down works
        // with indexes while the request needs the id.
        const qint64 id = c->groups().at(2).id;
        c->onSelectGroup(2);
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(id));
        QCOMPARE(c->selectedGroupIndex(), 2);
        QCOMPARE(c->selectedGroupId(), std::optional<qint64>(id));
        // WHEN a product is saved in the form beside it
        const int groupLoads = int(server.requestsTo(kAllGroups).size());
        // Called directly in place of a save in the form. It drops the filter as well as
        // reloading, because the groups are loaded anew and an old index might point at a
        // different one.
        finish(c->onProductsChanged());
        waitIdle();
        // THEN all groups again, page 0, and the drop-down back on "Tất cả"
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(server.requestsTo(kAllGroups).size(), groupLoads + 1);
        QCOMPARE(c->selectedGroupIndex(), 0);
        QVERIFY(!c->selectedGroupId());
    }

    void theManagementTabsFollowTheDisplayConfiguration_data()
    {
        // Each entry's position; -1: no entry, -2: an inactive entry.
        QTest::addColumn<int>("sp");
        QTest::addColumn<int>("nsp");
        QTest::addColumn<int>("nbk");
        QTest::addColumn<QString>("spName");
        QTest::addColumn<int>("businessType");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("icons");
        // The titles used when an entry has no name of its own. For the toppings that is "Bán
        // kèm", not the "Nhóm topping" the store's configuration gives.
        const QStringList all{"Sản phẩm", "Nhóm sản phẩm", "Bán kèm"};
        const QStringList allIcons{"products", "goodsBox", "topping"};
        QTest::newRow("all three, equal positions keep their order")
            << 0 << 0 << 0 << "" << 2 << QList<int>{0, 1, 2} << all << allIcons;
        // Products at 3, groups at 1 and toppings at 2 are sorted upwards, which gives the types
        // 1, 2, 0. Titles and icons must move along with their type.
        QTest::newRow("positions 3, 1, 2")
            << 3 << 1 << 2 << "" << 2 << QList<int>{1, 2, 0} << QStringList{"Nhóm sản phẩm", "Bán kèm", "Sản phẩm"}
            << QStringList{"goodsBox", "topping", "products"};
        QTest::newRow("no groups entry") << 0 << -1 << 0 << "" << 2 << QList<int>{0, 2}
                                         << QStringList{"Sản phẩm", "Bán kèm"} << QStringList{"products", "topping"};
        QTest::newRow("an inactive groups entry")
            << 0 << -2 << 0 << "" << 2 << QList<int>{0, 2} << QStringList{"Sản phẩm", "Bán kèm"}
            << QStringList{"products", "topping"};
        QTest::newRow("none active") << -2 << -1 << -2 << "" << 2 << QList<int>{} << QStringList{} << QStringList{};
        QTest::newRow("the entry's own name") << 0 << 0 << 0 << "Hàng hoá" << 2 << QList<int>{0, 1, 2}
                                              << QStringList{"Hàng hoá", "Nhóm sản phẩm", "Bán kèm"} << allIcons;
        // The business type changes the icon of the products tab: 4 gives "gasCylinder" where 2
        // gives "products". The title stays the same.
        QTest::newRow("a gas seller") << 0 << -1 << -1 << "" << 4 << QList<int>{0} << QStringList{"Sản phẩm"}
                                      << QStringList{"gasCylinder"};
    }
    void theManagementTabsFollowTheDisplayConfiguration()
    {
        QFETCH(int, sp);
        QFETCH(int, nsp);
        QFETCH(int, nbk);
        QFETCH(QString, spName);
        QFETCH(int, businessType);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, icons);
        const QHash<QString, int> positions{{"SP", sp}, {"NSP", nsp}, {"NBK", nbk}};
        // The entries are handed over through a callback, so the rules for the tabs can be tested
        // without a login or a stored configuration. A position of -1 gives no entry, -2 an
        // inactive one at position 0, and 0 or more an active one at that position. The products
        // entry alone can get a name; the other two leave theirs empty.
        const auto entry = [&](const QString &code) -> std::optional<DisplayConfigModel> {
            const int position = positions.value(code, -1);
            if (position == -1)
                return std::nullopt;
            DisplayConfigModel config;
            config.code = code;
            config.active = position >= 0;
            config.position = std::max(position, 0);
            if (code == QLatin1String("SP"))
                config.displayName = spName;
            return config;
        };
        const QList<ProductFilterModel> tabs = ProductTabs::checkInitTab(entry, businessType, Tr::instance());
        QList<int> gotTypes;
        QStringList gotTitles;
        QStringList gotIcons;
        for (const ProductFilterModel &tab : tabs) {
            gotTypes << tab.type;
            gotTitles << tab.title;
            gotIcons << tab.icon;
        }
        QCOMPARE(gotTypes, types);
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotIcons, icons);
        const QVariantList shown = ProductTabs::toVariantList(tabs);
        QCOMPARE(shown.size(), tabs.size());
        // The row with no active entry gives an empty list, which has no first element to look at.
        if (!shown.isEmpty())
            QCOMPARE(shown.first().toMap().value("title").toString(), titles.first());
    }

    void thePhoneManagementPageShowsTheStoresTabs()
    {
        login(kPhone);
        // The tabs are built in onInit, so the configuration has to be in place before that call.
        giveTabs();
        ClosingPtr<ProductManageCtrlImp> c(new ProductManageCtrlImp());
        c->onInit();
        QCOMPARE(c->tabs().size(), 3);
        QCOMPARE(c->tabs().at(2).title, QStringLiteral("Nhóm topping"));
        QCOMPARE(c->currentTab(), 0);
        c->setCurrentTab(2);
        QCOMPARE(c->currentTab(), 2);
        // With three tabs the valid indexes are 0 to 2. An index of 3 is ignored and the current
        // tab stays, instead of being moved to the nearest valid one.
        c->setCurrentTab(3);
        QCOMPARE(c->currentTab(), 2);
        // The products tab's page finds one list controller, made on first lookup.
        ProductCtrl *list = ProductCtrlImp::obtain();
        QCOMPARE(ProductCtrlImp::obtain(), list);
        // Lets the requests of the list controller just made come to an end before the test is
        // cleaned up.
        waitIdle();
    }

    void theDesktopManagementPageMakesThePanesOnce()
    {
        login(kTablet);
        giveTabs();
        // The order of these locals matters: they are destroyed in reverse, so the page goes
        // first, then the picture cache it was given, then the folder the cache writes to.
        QTemporaryDir scratch;
        NetworkImageCache pictures(scratch.filePath(QStringLiteral("cache")));
        ClosingPtr<ProductWindowManageCtrlImp> c(new ProductWindowManageCtrlImp(pictures, s->fx->box));
        c->onInit();
        waitIdle();
        QCOMPARE(c->tabs().size(), 3);
        QCOMPARE(c->currentTabType(), 0);
        // The page hands out the abstract type; the cast reaches the members of the implementation
        // and gives null if another class were behind it.
        auto *list = qobject_cast<ProductWindowCtrlImp *>(c->productWindowCtrl());
        QVERIFY(list);
        QCOMPARE(Registry::instance().find<ProductWindowCtrl>(), c->productWindowCtrl());
        QCOMPARE(Registry::instance().find<ProductDetailCtrl>(), c->productDetailCtrl());
        // The list and the page must share one form. With two, a tile tapped in the list would
        // fill a form that is not the one shown beside it.
        QCOMPARE(static_cast<ProductDetailCtrl *>(list->detail()), c->productDetailCtrl());
        QVERIFY(!list->products().isEmpty());
        QVERIFY(c->productGroupCtrl());
        QCOMPARE(Registry::instance().find<ProductGroupCtrl>(), c->productGroupCtrl());
        QCOMPARE(Registry::instance().find<ProductGroupDetailCtrl>(), c->productGroupDetailCtrl());
        QCOMPARE(Registry::instance().find<ProductToppingCtrl>(), c->productToppingCtrl());
        QCOMPARE(Registry::instance().find<ProductToppingDetailCtrl>(), c->productToppingDetailCtrl());
        // A second call must still leave the registry and the page holding the same controllers,
        // so that a pane looked up later is the one the page is wired to.
        c->createController();
        QCOMPARE(Registry::instance().find<ProductWindowCtrl>(), c->productWindowCtrl());
        QCOMPARE(Registry::instance().find<ProductGroupCtrl>(), c->productGroupCtrl());
        // A group saved in its pane reloads the product list's drop-down.
        const int groupLoads = int(server.requestsTo(kAllGroups).size());
        // Emitted by hand in place of a real save, which tests the connection between the group
        // pane and the product list by itself.
        Q_EMIT c->productGroupDetailCtrl()->groupsChanged();
        waitIdle();
        QCOMPARE(server.requestsTo(kAllGroups).size(), groupLoads + 1);
        // A tab button takes only a type among the tabs.
        c->setCurrentTabType(2);
        QCOMPARE(c->currentTabType(), 2);
        // This page chooses a tab by its type, where the phone page uses the index. No tab has
        // type 7, so the call is ignored and type 2 stays.
        c->setCurrentTabType(7);
        QCOMPARE(c->currentTabType(), 2);
        // WHEN a tile is tapped THEN the form beside the list loads that product
        const qint64 id = list->products().first().id;
        list->openProduct(QVariant(id));
        waitIdle();
        // On the desktop a tapped tile fills the form in place, where the phone list opens a
        // route.
        QVERIFY(!c->productDetailCtrl()->isCreate());
        QCOMPARE(c->productDetailCtrl()->name(), list->products().first().name);
        // AND the add button empties it for a new product, without reloading the list
        const int pagesBefore = int(server.requestsTo(kPage).size());
        list->openProduct(QVariant());
        waitIdle();
        // Emptying the form changes no data, so the list is not asked for again. On the phone the
        // add button does lead to a reload, but there it comes from the form closing.
        QCOMPARE(server.requestsTo(kPage).size(), pagesBefore);
        QVERIFY(c->productDetailCtrl()->isCreate());
        QCOMPARE(c->productDetailCtrl()->name(), QString());
        // AND a save that keeps the form reloads the list on all groups
        const int pages = int(server.requestsTo(kPage).size());
        // The signal is reached through the implementation class, hence the cast. One signal must
        // give exactly one page request; a connection made twice by the second createController
        // call would show up here.
        Q_EMIT static_cast<ProductDetailCtrlImp *>(c->productDetailCtrl())->productsChanged();
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
        // The registry is a singleton that still lists this test's panes, so it is emptied to keep
        // a later lookup from finding them.
        Registry::instance().reset();
    }

    void aRefusedPageKeepsTheListAndSaysWhy()
    {
        login(kPhone);
        auto c = openPhoneList();
        const QStringList before = names(c->products());
        // The refusal carries empty data, just like a true last page. The status has to be looked
        // at before the data, otherwise the refresh would replace the list with nothing.
        server.addScript(backend::Script::on("GET", kPage).json(productPage({}, false)));
        c->setRefreshing(true);
        finish(c->refresh());
        QCOMPARE(names(c->products()), before);
        QVERIFY(!c->isRefreshing());
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        // The text comes from the entry in the message array and not from the envelope's general
        // reason, "Lỗi".
        QCOMPARE(bars.first().first, QStringLiteral("Không đọc được"));
        QCOMPARE(bars.first().second, QVariant(false));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it in this
// same file; without that the class's meta-object would be missing when linking.
QTEST_MAIN(TestProductListCtrl)
#include "tst_productlistctrl.moc"
