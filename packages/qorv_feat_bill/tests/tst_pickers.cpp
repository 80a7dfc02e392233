// The product-group page's and the customer picker's controllers against the in-process stand-in,
// and the walk-in customer and the bill customer's record of the selling screen: what goes on the
// wire, the order and paging of the lists, the walk-in customer never listed, the results they
// close with, failures, and the pull-to-refresh and load-more ends online and offline.

#include "createorder/subcontroller/customerandcategoryhanlingctrl.h"
#include "picker/categoryholder.h"
#include "picker/controller/categoryctrlimp.h"
#include "picker/controller/selectcustomerctrl.h"
#include "picker/selectcustomerholder.h"

#include "env/envswitcher.h"
#include "platform/router/pendingscreen.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "createordertesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kGroupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");

QJsonObject customer(qint64 id, const QString &code, const QString &name, qint64 comId = 101, int type = 1)
{
    return {{"id", id}, {"comId", comId}, {"code", code}, {"name", name},
        {"phoneNumber", QStringLiteral("09000000%1").arg(id, 2, 10, QLatin1Char('0'))}, {"type", type}};
}
} // namespace

class TestPickers : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    // The pages' holders: each keeps its controller registered while it lives.
    std::unique_ptr<CategoryHolder> categoryHolder;
    std::unique_ptr<SelectCustomerHolder> customerHolder;

    /// The café's groups replaced by `names` (ids from 1, in that order).
    void seedGroups(const QStringList &names)
    {
        backend::Collection *groups = server.collection(QStringLiteral("product_group"));
        QVERIFY(groups);
        groups->clear();
        qint64 id = 1;
        for (const QString &name : names)
            groups->insert({{"id", id++}, {"comId", 101}, {"name", name}, {"code", QStringLiteral("N%1").arg(id)}});
    }
    /// The café's customers replaced by `records`.
    void seedCustomers(const QList<QJsonObject> &records)
    {
        backend::Collection *book = server.collection(QStringLiteral("customer"));
        QVERIFY(book);
        book->clear();
        for (const QJsonObject &r : records)
            book->insert(r);
    }
    /// 25 customers KH2..KH26 with the walk-in customer "KH1" at `walkInAt`.
    static QList<QJsonObject> customersWithWalkInAt(int walkInAt)
    {
        QList<QJsonObject> list;
        for (int i = 2; i <= 26; ++i)
            list << customer(i, QStringLiteral("KH%1").arg(i), QStringLiteral("Khách %1").arg(i));
        list.insert(walkInAt, customer(1, QStringLiteral("KH1"), QStringLiteral("Khách lẻ")));
        return list;
    }

    /// A group page's controller as the page gets it, its first page loaded.
    CategoryCtrl *openCategory(const QVariant &groupId = {})
    {
        categoryHolder = std::make_unique<CategoryHolder>();
        categoryHolder->setGroupId(groupId);
        const qsizetype before = server.requestsTo(kGroupPage).size();
        categoryHolder->componentComplete();
        CategoryCtrl *c = categoryHolder->controller();
        if (!tryVerify([&] { return server.requestsTo(kGroupPage).size() > before; }, "the first page asked"))
            return c;
        QTest::qWait(50); // the answer read
        return c;
    }
    SelectCustomerCtrl *openCustomers()
    {
        customerHolder = std::make_unique<SelectCustomerHolder>();
        const qsizetype before = server.requestsTo(kCustomers).size();
        customerHolder->componentComplete();
        SelectCustomerCtrl *c = customerHolder->controller();
        tryVerify([&] { return server.requestsTo(kCustomers).size() > before; }, "the first page asked");
        QTest::qWait(50);
        return c;
    }
    backend::RecordedRequest lastTo(const QString &path) const { return server.requestsTo(path).last(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        SessionFixture::setNetwork(true);
    }
    void cleanup()
    {
        UiBus::instance().reset();
        categoryHolder.reset();
        customerHolder.reset();
        s.reset();
    }

    // ---- the group page ----

    // Groups named An, Bánh and Cà phê come Z before A; every page is sorted by itself and
    // appended after the ones before; the query on the wire is page, size 10, sort, keyword.
    void groupsSortedPerPage_data()
    {
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<QStringList>("firstPage");
        QTest::addColumn<QStringList>("afterLoadMore");

        QTest::newRow("three groups") << QStringList{"An", "Bánh", "Cà phê"} << QStringList{"Cà phê", "Bánh", "An"}
                                      << QStringList{"Cà phê", "Bánh", "An"};
        QStringList twelve;
        for (const char *n : {"b1", "B2", "c1", "a1", "a2", "d1", "e1", "f1", "g1", "h1", "Z9", "a0"})
            twelve << QString::fromLatin1(n);
        QTest::newRow("two pages") << twelve << QStringList{"h1", "g1", "f1", "e1", "d1", "c1", "B2", "b1", "a2", "a1"}
                                   << QStringList{
                                          "h1", "g1", "f1", "e1", "d1", "c1", "B2", "b1", "a2", "a1", "Z9", "a0"};
    }
    void groupsSortedPerPage()
    {
        QFETCH(QStringList, seed);
        QFETCH(QStringList, firstPage);
        QFETCH(QStringList, afterLoadMore);
        seedGroups(seed);
        CategoryCtrl *c = openCategory();
        QAbstractItemModelTester tester(c->listProductGroupModel());
        QTRY_COMPARE(namesOf(c->listProductGroup()), firstPage);
        const auto first = lastTo(kGroupPage);
        QCOMPARE(first.queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(first.queryValue(QStringLiteral("size")), QStringLiteral("10"));
        QCOMPARE(first.queryValue(QStringLiteral("keyword")), QString());

        finish(c->onLoadMore());
        QCOMPARE(lastTo(kGroupPage).queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(namesOf(c->listProductGroup()), afterLoadMore);
        QVERIFY(!c->isLoadingMore());
    }

    // The search goes back to page 0 with the keyword (trimmed on the wire) and replaces the list.
    void groupSearch()
    {
        seedGroups({"Cà phê", "Trà sữa", "Trà chanh", "Bánh ngọt"});
        CategoryCtrl *c = openCategory();
        QTRY_COMPARE(c->listProductGroup().size(), 4);
        c->page = 3;
        finish(c->functionSearch(QStringLiteral("  trà ")));
        const auto sent = lastTo(kGroupPage);
        QCOMPARE(sent.queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(sent.queryValue(QStringLiteral("keyword")), QStringLiteral("trà"));
        QCOMPARE(c->page, 0);
        QCOMPARE(namesOf(c->listProductGroup()), (QStringList{"Trà sữa", "Trà chanh"}));
    }

    // What the page closes with: "Áp dụng" gives the chosen group's id (the one it was opened
    // with until a chip is tapped; null with none), "Bỏ qua" gives nothing.
    void groupResult_data()
    {
        QTest::addColumn<QVariant>("opened");
        QTest::addColumn<int>("tapRow");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QVariant>("result");

        QTest::newRow("apply without a tap") << QVariant(qint64(2)) << -1 << true << QVariant(qint64(2));
        QTest::newRow("apply without a tap, opened on all groups")
            << QVariant::fromValue(nullptr) << -1 << true << QVariant::fromValue(nullptr);
        // Rows Z to A: Trà (3), Cà phê (2), Bánh (1).
        QTest::newRow("apply after a tap") << QVariant(qint64(2)) << 0 << true << QVariant(qint64(3));
        QTest::newRow("a tap on no row keeps the choice") << QVariant(qint64(2)) << 7 << true << QVariant(qint64(2));
        QTest::newRow("skip after a tap") << QVariant(qint64(2)) << 2 << false << QVariant();
    }
    void groupResult()
    {
        QFETCH(QVariant, opened);
        QFETCH(int, tapRow);
        QFETCH(bool, apply);
        QFETCH(QVariant, result);
        seedGroups({"Bánh", "Cà phê", "Trà"});
        CategoryCtrl *c = openCategory(opened);
        QTRY_COMPARE(c->listProductGroup().size(), 3);
        QCOMPARE(c->groupIdSelectedValue().isNull(), opened.isNull());
        if (!opened.isNull())
            QCOMPARE(c->groupIdSelectedValue().toLongLong(), opened.toLongLong());
        QSignalSpy closed(c, &CategoryCtrl::closeRequested);
        if (tapRow >= 0) {
            c->tapGroup(tapRow);
            c->tapGroup(tapRow); // a second tap keeps it chosen
        }
        if (apply)
            c->applyChoice();
        else
            c->skipChoice();
        QCOMPARE(closed.size(), 1);
        const QVariant got = closed.first().first().value<QVariant>();
        QCOMPARE(got.isValid(), result.isValid());
        QCOMPARE(got.isNull(), result.isNull());
        if (result.isValid() && !result.isNull())
            QCOMPARE(got.toLongLong(), result.toLongLong());
    }

    // A refused page (status false) or no answer empties the list outside load-more, without a
    // message; a refused load-more keeps what was shown and asks that page again next time.
    void groupFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("status false") << J("{'status':false,'message':[{'code':'X','message':'Lỗi'}],'data':[]}")
                                      << 200;
        QTest::newRow("HTTP 500") << J("{'status':500,'message':'Internal'}") << 500;
    }
    void groupFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        seedGroups({"Bánh", "Cà phê"});
        CategoryCtrl *c = openCategory();
        QTRY_COMPARE(c->listProductGroup().size(), 2);
        UiBus::instance().clearHistory();

        server.addScript(Script::on("GET", kGroupPage).status(status).json(answer));
        c->page = 1;
        finish(c->onLoadMore());
        QCOMPARE(c->listProductGroup().size(), 2);
        QCOMPARE(c->page, 1); // the failed page is asked for again
        QVERIFY(!c->isLoadingMore());

        server.addScript(Script::on("GET", kGroupPage).status(status).json(answer));
        finish(c->functionSearch(QStringLiteral("bánh")));
        QVERIFY(c->listProductGroup().isEmpty());
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // Pull-to-refresh and load-more end in both modes, also when nothing loads; offline nothing is
    // asked of the back-end (this run has no offline store: the failed read leaves the list).
    void groupIndicatorsEnd_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void groupIndicatorsEnd()
    {
        QFETCH(bool, online);
        seedGroups({"Bánh", "Cà phê"});
        CategoryCtrl *c = openCategory();
        QTRY_COMPARE(c->listProductGroup().size(), 2);
        SessionFixture::setNetwork(online);
        const qsizetype asked = server.requestsTo(kGroupPage).size();
        QSignalSpy states(c, &BaseRefreshGetxController::refreshStateChanged);

        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        QCOMPARE(c->listProductGroup().size(), 2);
        finish(c->onLoadMore());
        QVERIFY(!c->isLoadingMore());
        QCOMPARE(c->listProductGroup().size(), 2);
        finish(c->functionSearch(QStringLiteral("bánh")));
        QCOMPARE(server.requestsTo(kGroupPage).size(), asked + (online ? 3 : 0));
        if (online) {
            QVERIFY(states.size() >= 2); // shown, then ended
            QCOMPARE(c->page, 0);
        } else {
            QCOMPARE(c->requestOffline().key, QStringLiteral("bánh"));
            QCOMPARE(c->listProductGroup().size(), 2); // the offline read leaves the list
        }
    }

    // ---- the customer picker ----

    // The walk-in customer "KH1" is never listed, on whichever page it comes; pages hold 20.
    void walkInNeverListed_data()
    {
        QTest::addColumn<int>("walkInAt");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("first on the first page") << 0 << QString();
        QTest::newRow("on the second page") << 23 << QString();
        QTest::newRow("last") << 25 << QString();
        QTest::newRow("found by a search") << 5 << QStringLiteral("KH1");
        QTest::newRow("a search of its name") << 12 << QStringLiteral("khách lẻ");
    }
    void walkInNeverListed()
    {
        QFETCH(int, walkInAt);
        QFETCH(QString, keyword);
        seedCustomers(customersWithWalkInAt(walkInAt));
        SelectCustomerCtrl *c = openCustomers();
        QAbstractItemModelTester tester(c->listCustomerModel());
        if (!keyword.isEmpty())
            finish(c->functionSearch(keyword));
        for (int i = 0; i < 3; ++i)
            finish(c->onLoadMore());
        QVERIFY(!c->listCustomer().isEmpty() || !keyword.isEmpty());
        QVERIFY2(!codesOf(c->listCustomer()).contains(QStringLiteral("KH1")),
            qPrintable(codesOf(c->listCustomer()).join(',')));
        const auto sent = lastTo(kCustomers);
        QCOMPARE(sent.queryValue(QStringLiteral("size")), QStringLiteral("20"));
        QCOMPARE(sent.queryValue(QStringLiteral("type")), QStringLiteral("1"));
        QCOMPARE(sent.queryValue(QStringLiteral("keyword")), keyword.trimmed());
        if (keyword.isEmpty())
            QCOMPARE(c->listCustomer().size(), 25); // every other customer, once
    }

    // Paging: page 0 of 20, then page 1 appended; a page that brings nothing is asked again.
    void customerPaging()
    {
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(c->listCustomer().size(), 19);
        finish(c->onLoadMore());
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(c->listCustomer().size(), 25);
        QCOMPARE(c->page, 1);
        QVERIFY(c->noMoreData());
        finish(c->onLoadMore());
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(c->page, 1);
        QCOMPARE(c->listCustomer().size(), 25);
    }

    // A refused page shows its first message (or, with none, a general one) in an error snack
    // bar, and the list keeps what it had; no answer shows nothing of the picker's own.
    void customerFailure_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("first message") << J("{'status':false,'message':[{'code':'E1','message':'Không tải được "
                                            "khách hàng'},{'code':'E2','message':'Thứ hai'}],'data':[]}")
                                       << 200 << QStringLiteral("Không tải được khách hàng");
        QTest::newRow("no message") << J("{'status':false,'message':[],'data':[]}") << 200
                                    << QStringLiteral("error_errorSystem1");
        QTest::newRow("HTTP 500") << J("{'status':500,'message':'Internal'}") << 500 << QString();
    }
    void customerFailure()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        QCOMPARE(c->listCustomer().size(), 19);
        UiBus::instance().clearHistory();
        server.addScript(Script::on("GET", kCustomers).status(status).json(answer));
        finish(c->onRefresh());
        QCOMPARE(c->listCustomer().size(), 19);
        QVERIFY(!c->isRefreshing());
        const auto bars = snackBars();
        if (message.isEmpty()) {
            QCOMPARE(bars.size(), 0); // the request service reports it, in its own dialog
        } else {
            QCOMPARE(bars.size(), 1);
            QCOMPARE(bars.first().first, message);
            QCOMPARE(bars.first().second, QVariant(false));
        }
    }

    // The search: page 0 with the trimmed keyword; a text empties the list first, clearing the
    // text reloads page 0 with the list still shown until the answer replaces it.
    void customerSearch()
    {
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        finish(c->onLoadMore());
        QCOMPARE(c->listCustomer().size(), 25);

        server.addScript(Script::on("GET", kCustomers).delay(300));
        auto searching = c->functionSearch(QStringLiteral(" KH2 "));
        QVERIFY(c->listCustomer().isEmpty()); // emptied at once
        finish(std::move(searching));
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("keyword")), QStringLiteral("KH2"));
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(
            codesOf(c->listCustomer()), (QStringList{"KH2", "KH20", "KH21", "KH22", "KH23", "KH24", "KH25", "KH26"}));

        server.addScript(Script::on("GET", kCustomers).delay(300));
        c->page = 2;
        auto clearing = c->functionSearch(QString());
        QCOMPARE(c->listCustomer().size(), 8); // not emptied first
        QCOMPARE(c->page, 0);
        finish(std::move(clearing));
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("keyword")), QString());
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(c->listCustomer().size(), 19);
    }

    // A slow answer of an older search never replaces the list of a newer one: clearing the text
    // while "KH2" is still on its way shows every customer, and the late "KH2" page is dropped;
    // a load-more overtaken by a refresh neither appends nor moves the page.
    void olderAnswersAreDropped()
    {
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        QCOMPARE(c->listCustomer().size(), 19);
        server.addScript(Script::on("GET", kCustomers).delay(400));
        auto slow = c->functionSearch(QStringLiteral("KH2"));
        QTest::qWait(50);
        finish(c->functionSearch(QString()));
        QCOMPARE(c->listCustomer().size(), 19);
        finish(std::move(slow));
        QCOMPARE(c->listCustomer().size(), 19);
        QVERIFY(codesOf(c->listCustomer()).contains(QStringLiteral("KH3")));

        server.addScript(Script::on("GET", kCustomers).delay(400));
        auto more = c->onLoadMore();
        QTest::qWait(50);
        finish(c->onRefresh());
        finish(std::move(more));
        QCOMPARE(c->listCustomer().size(), 19);
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isLoadingMore());
    }
    void olderGroupAnswersAreDropped()
    {
        seedGroups({"Cà phê", "Trà sữa", "Trà chanh", "Bánh ngọt"});
        CategoryCtrl *c = openCategory();
        QTRY_COMPARE(c->listProductGroup().size(), 4);
        server.addScript(Script::on("GET", kGroupPage).delay(400));
        auto slow = c->functionSearch(QStringLiteral("trà"));
        QTest::qWait(50);
        finish(c->functionSearch(QString()));
        finish(std::move(slow));
        QCOMPARE(namesOf(c->listProductGroup()), (QStringList{"Trà sữa", "Trà chanh", "Cà phê", "Bánh ngọt"}));
    }

    // A tap closes the picker with that customer's record.
    void customerTapCloses()
    {
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        QSignalSpy closed(c, &SelectCustomerCtrl::closeRequested);
        c->tapCustomer(99);
        QCOMPARE(closed.size(), 0);
        c->tapCustomer(1);
        QCOMPARE(closed.size(), 1);
        const QVariant result = closed.first().first().value<QVariant>();
        QCOMPARE(result.metaType(), QMetaType::fromType<CustomerResponse>());
        QCOMPARE(result.value<CustomerResponse>().code, QStringLiteral("KH3"));
        QCOMPARE(result.value<CustomerResponse>().phoneNumber, QStringLiteral("0900000003"));
    }

    // Pull-to-refresh and load-more end in both modes; offline nothing is asked.
    void customerIndicatorsEnd_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void customerIndicatorsEnd()
    {
        QFETCH(bool, online);
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        SessionFixture::setNetwork(online);
        const qsizetype asked = server.requestsTo(kCustomers).size();
        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        finish(c->onLoadMore());
        QVERIFY(!c->isLoadingMore());
        QCOMPARE(server.requestsTo(kCustomers).size(), asked + (online ? 2 : 0));
        QCOMPARE(c->listCustomer().size(), online ? 25 : 19);
        QCOMPARE(c->requestOffline().pageSize, 20);
    }

    // "+" opens the customer list on a tablet or desktop and the customer form on a phone (pages
    // to come, pending for now) and loads page 0 again when they close.
    void addCustomerOpensTheCustomerPages_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QString>("route");
        QTest::newRow("phone") << QSizeF(390, 844) << QStringLiteral("/customer_detail");
        QTest::newRow("desktop") << QSizeF(1280, 800) << QStringLiteral("/customer");
    }
    void addCustomerOpensTheCustomerPages()
    {
        QFETCH(QSizeF, view);
        QFETCH(QString, route);
        Router::instance().addRoutes(
            {PendingScreen::route(QStringLiteral("/customer"), QStringLiteral("home_customer")),
                PendingScreen::route(QStringLiteral("/customer_detail"), QStringLiteral("Chi tiết khách hàng"))});
        AppConfig::instance().setViewSize(view);
        seedCustomers(customersWithWalkInAt(0));
        SelectCustomerCtrl *c = openCustomers();
        finish(c->onLoadMore());
        QCOMPARE(c->page, 1);
        auto adding = c->addCustomer();
        QCOMPARE(SessionFixture::route(), route);
        const qsizetype asked = server.requestsTo(kCustomers).size();
        // A customer added on the customer pages shows when they close.
        server.collection(QStringLiteral("customer"))
            ->insert(customer(40, QStringLiteral("KH40"), QStringLiteral("An")));
        Router::instance().back();
        finish(std::move(adding));
        QCOMPARE(server.requestsTo(kCustomers).size(), asked + 1);
        QCOMPARE(lastTo(kCustomers).queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
        QCOMPARE(c->listCustomer().size(), 19);
        QVERIFY(!c->isRefreshing());
    }

    // A page's holder registers one controller per opening by its type and drops it when the page
    // goes (not when an older page goes after a newer one opened); a controller done on a page
    // outside the overlay hands its result to the page.
    void oneControllerPerOpening()
    {
        auto first = std::make_unique<CategoryHolder>();
        first->setGroupId(QVariant(qint64(4)));
        first->componentComplete();
        QCOMPARE(Registry::instance().find<CategoryCtrl>(), first->controller());
        QCOMPARE(first->controller()->initialGroupId(), std::optional<qint64>(4));
        first->componentComplete(); // built once
        QCOMPARE(Registry::instance().find<CategoryCtrl>(), first->controller());

        auto second = std::make_unique<CategoryHolder>();
        second->setGroupId(QStringLiteral("không phải số"));
        second->componentComplete();
        QCOMPARE(Registry::instance().find<CategoryCtrl>(), second->controller());
        QCOMPARE(second->controller()->initialGroupId(), std::nullopt);
        first.reset();
        QCOMPARE(Registry::instance().find<CategoryCtrl>(), second->controller());
        QSignalSpy closed(second.get(), &SheetHolder::closeRequested);
        second->controller()->applyChoice();
        QCOMPARE(closed.size(), 1);
        QVERIFY(closed.first().first().value<QVariant>().isNull());
        second.reset();
        QVERIFY(!Registry::instance().isRegistered<CategoryCtrl>());

        auto customers = std::make_unique<SelectCustomerHolder>();
        customers->componentComplete();
        QCOMPARE(Registry::instance().find<SelectCustomerCtrl>(), customers->controller());
        customers.reset();
        QVERIFY(!Registry::instance().isRegistered<SelectCustomerCtrl>());
        QTest::qWait(50);
    }

    // A page inside the overlay closes its sheet with the controller's result as it is: the
    // customer's record keeps its type on its way to the opener.
    void resultReachesTheOpener()
    {
        seedCustomers(customersWithWalkInAt(0));
        SheetRequest request;
        request.component = QUrl(QStringLiteral("qrc:/nothing.qml"));
        auto shown = UiBus::instance().showSheet(request);
        const auto sheetId = UiBus::instance().sheets().last().toMap().value(QStringLiteral("id")).toInt();
        QVERIFY(sheetId > 0);
        SelectCustomerCtrl *c = openCustomers();
        customerHolder->setSheetId(sheetId);
        QSignalSpy closed(customerHolder.get(), &SheetHolder::closeRequested);
        c->tapCustomer(0);
        QVERIFY(shown.isReady());
        const QVariant result = QCoro::waitFor(std::move(shown));
        QCOMPARE(result.metaType(), QMetaType::fromType<CustomerResponse>());
        QCOMPARE(result.value<CustomerResponse>().code, QStringLiteral("KH2"));
        QCOMPARE(closed.size(), 0);
    }

    // ---- the selling screen's walk-in customer and bill customer ----

    // The walk-in customer is asked for by its code (keyword "KH1", type 1) and is the customer
    // whose code is exactly "KH1", also beyond the first 10 that the keyword finds; none gives
    // the empty customer; an empty or failed first page leaves it as it was.
    void walkInCustomer_data()
    {
        QTest::addColumn<QList<QJsonObject>>("book");
        QTest::addColumn<QByteArray>("scripted");
        QTest::addColumn<qint64>("expectedId");
        QTest::addColumn<int>("pagesAsked");

        QList<QJsonObject> first;
        first << customer(2, "KH2", "Lan") << customer(1, "KH1", "Khách lẻ") << customer(3, "KH10", "Đức");
        QTest::newRow("on the first page") << first << QByteArray() << qint64(1) << 1;

        QList<QJsonObject> beyond;
        for (int i = 10; i <= 21; ++i)
            beyond << customer(100 + i, QStringLiteral("KH%1").arg(i), QStringLiteral("Khách %1").arg(i));
        beyond << customer(1, "KH1", "Khách lẻ");
        QTest::newRow("after twelve others the keyword finds") << beyond << QByteArray() << qint64(1) << 2;

        QList<QJsonObject> many;
        for (int i = 2; i <= 40; ++i)
            many << customer(i, QStringLiteral("KH%1").arg(i), QStringLiteral("Khách %1").arg(i));
        many << customer(1, "KH1", "Khách lẻ");
        QTest::newRow("the last of a big store") << many << QByteArray() << qint64(1) << 2;

        QList<QJsonObject> none;
        for (int i = 10; i <= 14; ++i)
            none << customer(100 + i, QStringLiteral("KH%1").arg(i), QStringLiteral("Khách %1").arg(i));
        none << customer(50, "kh1", "Chữ thường");
        QTest::newRow("only look-alikes") << none << QByteArray() << qint64(0) << 1;

        QList<QJsonObject> supplier;
        supplier << customer(5, "KH1", "Nhà cung cấp", 101, 3);
        QTest::newRow("a supplier only: an empty page") << supplier << QByteArray() << qint64(-1) << 1;
        QTest::newRow("a refused page") << first << J("{'status':false,'message':[],'data':[]}") << qint64(-1) << 1;
        QTest::newRow("HTTP 500") << first << J("{'status':500}") << qint64(-1) << 1;
    }
    void walkInCustomer()
    {
        QFETCH(QList<QJsonObject>, book);
        QFETCH(QByteArray, scripted);
        QFETCH(qint64, expectedId);
        QFETCH(int, pagesAsked);
        seedCustomers(book);
        if (!scripted.isEmpty())
            server.addScript(Script::on("GET", kCustomers).status(scripted.contains("500") ? 500 : 200).json(scripted));
        auto c = s->controller();
        CustomerResponse before = CustomerResponse::empty();
        before.id = 77;
        before.name = QStringLiteral("đã có");
        c->setCustomerDefault(before);

        finish(c->customerAndCategoryHanlingCtrl().getCustomerDefault());

        const auto asked = server.requestsTo(kCustomers);
        QCOMPARE(asked.size(), pagesAsked);
        for (int i = 0; i < asked.size(); ++i) {
            QCOMPARE(asked[i].queryValue(QStringLiteral("keyword")), QStringLiteral("KH1"));
            QCOMPARE(asked[i].queryValue(QStringLiteral("type")), QStringLiteral("1"));
            QCOMPARE(asked[i].queryValue(QStringLiteral("size")), QStringLiteral("10"));
            QCOMPARE(asked[i].queryValue(QStringLiteral("page")), QString::number(i));
        }
        if (expectedId < 0) {
            QCOMPARE(c->customerDefault(), before);
        } else if (expectedId == 0) {
            QCOMPARE(c->customerDefault(), CustomerResponse::empty());
        } else {
            QCOMPARE(c->customerDefault().id, expectedId);
            QCOMPARE(c->customerDefault().code, QStringLiteral("KH1"));
        }
    }

    // The fuel station of the demo store lists its walk-in customer after a dozen others: it is
    // found all the same, and the picker there never shows it either.
    void walkInCustomerOfTheFuelStation()
    {
        s.reset(); // the café's session goes before the station's opens
        s = std::make_unique<CartSession>(102);
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("thungan.baichay"), 102));
        auto c = s->controller();
        finish(c->customerAndCategoryHanlingCtrl().getCustomerDefault());
        QCOMPARE(c->customerDefault().id, qint64(6));
        QCOMPARE(c->customerDefault().name, QStringLiteral("Khách lẻ"));

        SelectCustomerCtrl *picker = openCustomers();
        QVERIFY(picker->listCustomer().size() > 10);
        QVERIFY(!codesOf(picker->listCustomer()).contains(QStringLiteral("KH1")));
    }

    // The bill customer's full record by id: taken when the answer holds it, otherwise the
    // customer stays.
    void infoCustomer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("expectedId");
        QTest::newRow("found") << J("{'status':true,'message':[],'data':{'id':3,'comId':101,'code':'KH3','name':"
                                    "'Đức','pointBalance':120,'moneyBalance':50000,'cardInformation':{'cardId':9,"
                                    "'cardName':'Vàng','point':120,'redeemValue':1000}}}")
                               << 200 << qint64(3);
        QTest::newRow("refused") << J("{'status':false,'message':[{'code':'NF','message':'NOT_FOUND'}],'data':null}")
                                 << 200 << qint64(-1);
        QTest::newRow("no data") << J("{'status':true,'message':[],'data':null}") << 200 << qint64(-1);
        QTest::newRow("HTTP 500") << J("{'status':500}") << 500 << qint64(-1);
    }
    void infoCustomer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(qint64, expectedId);
        const QString path = QStringLiteral("/api/client/page/customer/by-id/3");
        server.addScript(Script::on("GET", path).status(status).json(answer));
        auto c = s->controller();
        CustomerResponse before = CustomerResponse::empty();
        before.id = 2;
        c->setCustomer(before);

        finish(c->customerAndCategoryHanlingCtrl().getInfoCustomer(3));

        QCOMPARE(server.requestsTo(path).size(), 1);
        if (expectedId < 0) {
            QCOMPARE(c->customer(), before);
            return;
        }
        QCOMPARE(c->customer().id, expectedId);
        QCOMPARE(c->customer().moneyBalance, 50000.0);
        QVERIFY(c->customer().cardInformation);
        QCOMPARE(c->customer().cardInformation->redeemValue, qint64(1000));
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
