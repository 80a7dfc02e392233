// The kitchen controller against the in-process stand-in: the tabs from the display
// configuration, the lists by view type and layout with their page sizes and page counters, the
// entry buttons' changes with their bodies, permission codes and texts, and the reloads after an
// accepted change.
#include "kitchentesthelpers.h"
#include "testjson.h"
#include "uibusreader.h"

#include "platform/record/recordio.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// The paths are spelled out here and not taken from ProcessingRepository, so a changed path there
// makes the request checks below fail.
const QString kQueue = QStringLiteral("/api/client/page/processing-area/get-for-processing");
const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update-status");
const QString kRefused = BasicFunction::kRefusedMessage;
const QString kCCB = QStringLiteral("CCB");
const QString kCCU = QStringLiteral("CCU");

// A table group is named by its table, because its dishes sit in areaProcessing and it has no
// product name of its own. The take-away group therefore gives an empty string. An entry whose
// type is unset compares unequal to kByTable and gives its product name.
QStringList namesOf(const ProcessingListModel &list)
{
    QStringList out;
    for (const ProcessingModel &e : list.items())
        out << (e.type == ProcessingCodes::kByTable ? e.areaUnitName : e.productName);
    return out;
}

/// The (status, type, page, size) of each page asked for, in order.
QList<QList<int>> pagesAskedFor(const backend::StandInBackend &server)
{
    // Each row reads like {0, 1, 1, 20}: preparation list, entry by entry, second page, 20 a page.
    // toInt() gives 0 for text that is not a number, so a row alone does not prove that a key was
    // sent; thePageSizeFollowsTheLayout() checks the key names.
    QList<QList<int>> out;
    for (const backend::RecordedRequest &r : server.requestsTo(kQueue))
        out << QList<int>{r.queryValue("status").toInt(), r.queryValue("type").toInt(), r.queryValue("page").toInt(),
            r.queryValue("size").toInt()};
    return out;
}

// The statuses in the order the tabs are shown: {1, 0} means that the completion tab comes before
// the preparation tab.
QList<int> tabStatuses(const ProcessingCtrl &c)
{
    QList<int> out;
    for (const ProcessingFilterModel &tab : c.listFilter())
        out << tab.status;
    return out;
}

QStringList tabNames(const ProcessingCtrl &c)
{
    QStringList out;
    for (const ProcessingFilterModel &tab : c.listFilter())
        out << tab.name;
    return out;
}

/// The body of the last state change, as sent.
QByteArray lastChange(const backend::StandInBackend &server)
{
    const auto sent = server.requestsTo(kUpdate);
    // With no change sent, the empty text parses to an empty object. Its doneWithTable is then
    // undefined, not null, so a comparison that expects null still fails.
    return sent.isEmpty() ? QByteArray() : sent.last().body;
}
} // namespace

class TestKitchenCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Lives for one test: init() makes it and cleanup() destroys it, while the server stays for
    // the whole run.
    std::unique_ptr<KitchenSession> s;
    // Texts the presenter was asked to show for refused actions, in order; init() empties it, so a
    // test sees its own alone.
    QStringList refusals;
    int noInternet = 0;

    /// The café's afternoon: Bàn 1 with 3 cakes and half a coffee, a take-away of 1 cake, and
    /// Bàn 5 with 2 coffees, each later than the one before.
    void afternoon()
    {
        // Eleven o'clock holds two lines of one bill, the later bills one line each. Entry by
        // entry this gives quantities 3, 0.5, 1 and 2; by dish 3 + 1 = 4 cakes and 0.5 + 2 = 2.5
        // coffees; by table 3.5, 1 and 2. The expected values of several tests rest on these sums,
        // so a changed quantity or time here must be carried through to them.
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 3, QStringLiteral("Cái")},
                    {21, QStringLiteral("Cà phê sữa đá"), 0.5, QStringLiteral("Ly")}},
            1101, QStringLiteral("Bàn 1"), QTime(11, 0));
        // Table 0 leaves the table fields out of the bill, which is what makes the entry a
        // take-away order with an empty table name.
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 1, QStringLiteral("Cái")}}, 0, {}, QTime(11, 10));
        s->bill({{21, QStringLiteral("Cà phê sữa đá"), 2, QStringLiteral("Ly")}}, 1105, QStringLiteral("Bàn 5"),
            QTime(11, 20));
    }

private Q_SLOTS:
    // QVERIFY makes a failed start stop the run here, since a failure in initTestCase() keeps the
    // test functions from being run.
    void initTestCase() { QVERIFY(KitchenSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<KitchenSession>(server);
        refusals.clear();
        noInternet = 0;
        // The first callback counts no-internet dialogs and the second collects refusal texts, so
        // tests can tell the two outcomes apart without any window.
        BasicFunction::setPresenter({[this] { ++noInternet; }, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The callbacks go before the session does, so nothing that happens during its teardown
        // can still be counted through them.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- tabs and first load ----

    void tabsFollowTheDisplayConfiguration_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("display");
        QTest::addColumn<QSizeF>("layout");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("selected");
        // On a wide layout this holds one status per active list, on a phone the selected status
        // alone.
        QTest::addColumn<QList<int>>("loaded"); ///< the statuses of the pages asked for, in order
        const QSizeF tablet = KitchenSession::kTablet;
        const QSizeF phone = KitchenSession::kPhone;
        using K = KitchenSession;
        // Without tabs the selected status stays 0. A phone still loads that status, while a wide
        // layout, which loads a list only when it is active, asks for nothing in the next row.
        QTest::newRow("neither, on a phone")
            << QList<DisplayConfigModel>{} << phone << QStringList{} << QList<int>{} << 0 << QList<int>{0};
        QTest::newRow("neither, on a tablet")
            << QList<DisplayConfigModel>{K::config(kCCB, false, 1), K::config(kCCU, false, 2)} << tablet
            << QStringList{} << QList<int>{} << 0 << QList<int>{};
        // The selection moves to 1 because the completion tab is the first and sole one. The
        // configuration gives no name here, so the default label is expected; the next row gives
        // one and expects it unchanged.
        QTest::newRow("only the completion list")
            << QList<DisplayConfigModel>{K::config(kCCB, false, 1), K::config(kCCU, true, 2)} << tablet
            << QStringList{"Đã xong/ Chờ cung ứng"} << QList<int>{1} << 1 << QList<int>{1};
        QTest::newRow("only the completion list, on a phone")
            << QList<DisplayConfigModel>{K::config(kCCU, true, 2, QStringLiteral("Chờ phục vụ"))} << phone
            << QStringList{"Chờ phục vụ"} << QList<int>{1} << 1 << QList<int>{1};
        QTest::newRow("the store's names in position order")
            << QList<DisplayConfigModel>{K::config(kCCB, true, 17, QStringLiteral("Chờ pha chế")),
                   K::config(kCCU, true, 18, QStringLiteral("Chờ phục vụ"))}
            << tablet << QStringList{"Chờ pha chế", "Chờ phục vụ"} << QList<int>{0, 1} << 0 << QList<int>{0, 1};
        // The configuration lists CCU first on purpose: with both at position 3, the order of the
        // entries must not decide, and status 0 has to come out ahead of status 1.
        QTest::newRow("equal positions: preparation first")
            << QList<DisplayConfigModel>{K::config(kCCU, true, 3), K::config(kCCB, true, 3)} << tablet
            << QStringList{"Chờ chế biến", "Đã xong/ Chờ cung ứng"} << QList<int>{0, 1} << 0 << QList<int>{0, 1};
        // The lower position wins, so completion leads, becomes the selected status, and is also
        // asked for first: the wide layout loads {1, 0}, in tab order.
        QTest::newRow("CCB at 2, CCU at 1")
            << QList<DisplayConfigModel>{K::config(kCCB, true, 2), K::config(kCCU, true, 1)} << tablet
            << QStringList{"Đã xong/ Chờ cung ứng", "Chờ chế biến"} << QList<int>{1, 0} << 1 << QList<int>{1, 0};
        // The same tabs as in the row above, but a phone shows one list at a time and so loads the
        // first tab, status 1, and leaves status 0 until it is chosen.
        QTest::newRow("CCB at 2, CCU at 1, on a phone")
            << QList<DisplayConfigModel>{K::config(kCCB, true, 2), K::config(kCCU, true, 1)} << phone
            << QStringList{"Đã xong/ Chờ cung ứng", "Chờ chế biến"} << QList<int>{1, 0} << 1 << QList<int>{1};
    }
    void tabsFollowTheDisplayConfiguration()
    {
        QFETCH(QList<DisplayConfigModel>, display);
        QFETCH(QSizeF, layout);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, statuses);
        QFETCH(int, selected);
        QFETCH(QList<int>, loaded);
        s->login(101, KitchenSession::kAllCodes, layout, display);
        auto c = s->loaded();
        QCOMPARE(tabNames(*c), names);
        QCOMPARE(tabStatuses(*c), statuses);
        QCOMPARE(c->selectedStatus(), selected);
        QList<int> asked;
        // Index 0 of a recorded page is its status; type, page and size are left to other tests.
        for (const QList<int> &p : pagesAskedFor(server))
            asked << p.at(0);
        QCOMPARE(asked, loaded);
        // AND the views read the tabs as maps
        QCOMPARE(c->listFilterVariant().size(), names.size());
        // The guard is needed because first() must not be called on an empty list, and two of the
        // rows have no tabs.
        if (!names.isEmpty())
            QCOMPARE(c->listFilterVariant().first().toMap().value("name").toString(), names.first());
    }

    void theWideLayoutsArrangementAndTitles_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("display");
        QTest::addColumn<bool>("preparationFirst");
        QTest::addColumn<QString>("preparationTitle");
        QTest::addColumn<QString>("completionTitle");
        using K = KitchenSession;
        // One list has a name of its own and the other has none, so this row checks that each
        // title falls back to its default independently.
        QTest::newRow("CCB before CCU") << QList<DisplayConfigModel>{K::config(kCCB, true, 1, QStringLiteral("Bếp")),
            K::config(kCCU, true, 2)} << true
                                        << "Bếp"
                                        << "Đã xong/ Chờ cung ứng";
        // The preparation side comes first only when its position is strictly lower, so 2 against
        // 2 gives false. This differs from the tabs, where equal positions put preparation ahead;
        // the two orders have separate rules and must not be merged.
        QTest::newRow("equal positions") << QList<DisplayConfigModel>{K::config(kCCB, true, 2),
            K::config(kCCU, true, 2, QStringLiteral("Quầy"))}
                                         << false << "Chờ chế biến"
                                         << "Quầy";
        QTest::newRow("CCU first") << QList<DisplayConfigModel>{K::config(kCCB, true, 2), K::config(kCCU, true, 1)}
                                   << false << "Chờ chế biến"
                                   << "Đã xong/ Chờ cung ứng";
    }
    void theWideLayoutsArrangementAndTitles()
    {
        QFETCH(QList<DisplayConfigModel>, display);
        QFETCH(bool, preparationFirst);
        QFETCH(QString, preparationTitle);
        QFETCH(QString, completionTitle);
        s->login(101, KitchenSession::kAllCodes, KitchenSession::kTablet, display);
        auto c = s->loaded();
        QCOMPARE(c->preparationFirst(), preparationFirst);
        QCOMPARE(c->preparationTitle(), preparationTitle);
        QCOMPARE(c->completionTitle(), completionTitle);
        QVERIFY(c->preparationActive());
        QVERIFY(c->completionActive());
        // AND a change of the display configuration redraws them
        QSignalSpy redraw(c.get(), &ProcessingCtrl::configChanged);
        // The new configuration holds an inactive CCB and no CCU at all. Both lists must read as
        // inactive afterwards, so an absent entry counts the same as one switched off.
        QVERIFY(AppInfor::instance().updateDisplayConfig({KitchenSession::config(kCCB, false, 1)}));
        // At least one signal is asked for, not an exact number, so the test does not depend on
        // how often one update notifies.
        QVERIFY(redraw.count() >= 1);
        QVERIFY(!c->preparationActive());
        QVERIFY(!c->completionActive());
    }

    void thePageSizeFollowsTheLayout_data()
    {
        QTest::addColumn<QSizeF>("layout");
        QTest::addColumn<int>("size");
        QTest::newRow("tablet") << KitchenSession::kTablet << 20;
        QTest::newRow("desktop") << QSizeF(1920, 1080) << 20;
        // The phone is the one layout with pages of 10. The size also decides which entries a page
        // number covers: page 1 starts at the 11th entry on a phone and at the 21st on a tablet.
        QTest::newRow("phone") << KitchenSession::kPhone << 10;
    }
    void thePageSizeFollowsTheLayout()
    {
        QFETCH(QSizeF, layout);
        QFETCH(int, size);
        s->login(101, KitchenSession::kAllCodes, layout);
        auto c = s->loaded();
        // Checked both in the controller's own request and in the queries that reached the server,
        // so a size that is stored but not sent would be noticed.
        QCOMPARE(c->processingRequest().size, size);
        for (const QList<int> &p : pagesAskedFor(server))
            QCOMPARE(p.at(3), size);
        // AND the query carries exactly its four keys
        QStringList keys = server.requestsTo(kQueue).first().queryKeys();
        // Sorted first, because the order of keys in a query carries no meaning and should not
        // make the comparison fail.
        keys.sort();
        QCOMPARE(keys, (QStringList{"page", "size", "status", "type"}));
    }

    // ---- view types ----

    void theViewTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("waiting");
        // One row per bill line, oldest bill first, so the same dish appears twice when two bills
        // hold it.
        QTest::newRow("priority") << 1
                                  << QStringList{"Bánh tiramisu", "Cà phê sữa đá", "Bánh tiramisu", "Cà phê sữa đá"}
                                  << QList<double>{3, 0.5, 1, 2};
        // Lines of the same dish are summed over the bills: 3 + 1 cakes and 0.5 + 2 coffees.
        QTest::newRow("by dish") << 2 << QStringList{"Bánh tiramisu", "Cà phê sữa đá"} << QList<double>{4, 2.5};
        // A table group sums its different dishes, 3 + 0.5 for the first table. The empty name in
        // the middle is the take-away order.
        QTest::newRow("by table") << 3 << QStringList{"Bàn 1", "", "Bàn 5"} << QList<double>{3.5, 1, 2};
    }
    void theViewTypes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, waiting);
        afternoon();
        s->login();
        auto c = s->loaded();
        // The testers stay attached for the rest of the test and check the model's signals and
        // indexes while the lists are replaced, so a reset or row change announced wrongly fails
        // here even if the final contents are right.
        QAbstractItemModelTester preparation(c->listProcessingModel());
        QAbstractItemModelTester completion(c->listCompletionModel());
        server.clearRequests();
        QSignalSpy selector(c.get(), &ProcessingCtrl::indexTabChanged);
        // WHEN the view type is chosen
        finish(c->changeViewType(type));
        // THEN the preparation list is asked for from page 0 with it, and shows it
        QCOMPARE(c->indexTab(), type);
        // The controller starts with view type 1, so choosing 1 again changes nothing and sends no
        // signal. The next check shows that the list is reloaded from page 0 all the same.
        QCOMPARE(selector.count(), type == 1 ? 0 : 1);
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{0, type, 0, 20}}));
        QCOMPARE(namesOf(c->listProcessing()), names);
        QList<double> shown;
        for (const ProcessingModel &e : c->listProcessing().items()) {
            // A table group carries its waiting amount in totalQuantity; the other two view types
            // carry it in processingQuantity.
            shown << (type == 3 ? e.totalQuantity : e.processingQuantity);
            // The type is not part of the JSON, so it has to be filled in from the request that
            // brought the page. The buttons later send it back with the change.
            QCOMPARE(e.type, std::optional<int>(type));
            QCOMPARE(e.status, 0);
        }
        QCOMPARE(shown, waiting);
        // AND the completion list is still asked for entry by entry
        server.clearRequests();
        // View types group the preparation list alone: even after type 2 or 3 was chosen, the
        // completion list has to ask with type 1.
        finish(c->refreshList(1));
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{1, 1, 0, 20}}));
    }

    void theCardsCarryWhatTheyShow()
    {
        afternoon();
        s->login();
        auto c = s->loaded();
        // A reference to the controller's own model, not a copy, so the checks after each
        // changeViewType() below see the reloaded entries.
        const ProcessingListModel &list = *c->listProcessingModel();
        // priority: the time line, the order column, the unit after the quantity
        QVariantMap first = list.cardOf(list.at(0));
        QCOMPARE(first.value("productName").toString(), QStringLiteral("Bánh tiramisu"));
        // Card quantities drop a needless decimal, so 3.0 reads "3" while 0.5 stays "0.5". The
        // toppings line has another format, with "2.0" for a whole number.
        QCOMPARE(first.value("remainderText").toString(), QStringLiteral("3"));
        QCOMPARE(first.value("unitText").toString(), QStringLiteral(" (Cái)"));
        QCOMPARE(first.value("createTimeText").toString(), QStringLiteral("07/05/2024 11:00:00"));
        QCOMPARE(first.value("byUserText").toString(), QStringLiteral(" - Bởi Nguyễn Thị Thu Hà"));
        QCOMPARE(first.value("orderText").toString(), QStringLiteral("Bàn 1"));
        QVERIFY(first.value("showTimeLine").toBool());
        QVERIFY(first.value("showOrder").toBool());
        QCOMPARE(list.cardOf(list.at(1)).value("remainderText").toString(), QStringLiteral("0.5"));
        // The third entry is the take-away, whose empty table name is shown as this text.
        QCOMPARE(list.cardOf(list.at(2)).value("orderText").toString(), QStringLiteral("Mang về"));
        // the model gives the same under its roles
        const QModelIndex row = list.index(0);
        // Roles are looked up by name, so the test does not depend on their numbers; the names are
        // what the views bind to.
        const QHash<int, QByteArray> roles = list.roleNames();
        QCOMPARE(list.data(row, roles.key("productName")).toString(), QStringLiteral("Bánh tiramisu"));
        QCOMPARE(list.data(row, roles.key("record")).toMap().value("billCode").toString(), QStringLiteral("HD1"));
        // by table: the header's texts and each dish as a card of its own, in the group's state
        finish(c->changeViewType(3));
        const QVariantMap table = list.cardOf(list.at(0));
        QVERIFY(table.value("isTableGroup").toBool());
        // The sum of the group's two dishes, 3 + 0.5, which the button text below repeats as the
        // amount it will finish.
        QCOMPARE(table.value("totalQuantityText").toString(), QStringLiteral("3.5"));
        QCOMPARE(table.value("completeTableText").toString(), QStringLiteral("Xong 3.5 món"));
        const QVariantList dishes = table.value("dishes").toList();
        QCOMPARE(dishes.size(), 2);
        QCOMPARE(dishes.at(1).toMap().value("productName").toString(), QStringLiteral("Cà phê sữa đá"));
        // A dish inside a group has no status field of its own, so its card has to take the state
        // from the group around it.
        QCOMPARE(dishes.at(1).toMap().value("status").toInt(), 0);
        QVERIFY(!dishes.at(1).toMap().value("showTimeLine").toBool());
        QVERIFY(!dishes.at(1).toMap().value("showOrder").toBool());
        QCOMPARE(list.cardOf(list.at(2)).value("completeTableText").toString(), QStringLiteral("Xong 2 món"));
        // by dish: no time line, no order column
        finish(c->changeViewType(2));
        // An entry by dish adds up several bills, here two for the cake, so it has no single time
        // or table that a card could show.
        QVERIFY(!list.cardOf(list.at(0)).value("showTimeLine").toBool());
        QVERIFY(!list.cardOf(list.at(0)).value("showOrder").toBool());
    }

    void aDishsToppingsAreOneLine()
    {
        const QJsonArray toppings{
            QJsonObject{{"productProductUnitId", 601}, {"productName", "Trân châu"}, {"quantity", 2.0}},
            QJsonObject{{"productProductUnitId", 602}, {"productName", "Thạch dừa"}, {"quantity", 1.0}}};
        // The list of toppings is matched to the dishes by position, so the first array belongs to
        // the first dish; dishes beyond its end get none.
        s->billWithToppings({{21, QStringLiteral("Trà sữa"), 1, QStringLiteral("Ly")}}, {toppings});
        s->login();
        auto c = s->loaded();
        const ProcessingListModel &list = c->listProcessing();
        // The toppings are joined in the order they were stored, each with its quantity at one
        // decimal.
        QCOMPARE(list.cardOf(list.at(0)).value("toppingsText").toString(),
            QStringLiteral("+ 2.0 Trân châu + 1.0 Thạch dừa"));
        // AND its change says it has toppings
        finish(c->completeEntry(list.at(0), ProcessingCtrl::CompleteOne));
        QCOMPARE(QJsonDocument::fromJson(lastChange(server)).object().value("haveTopping"), QJsonValue(true));
    }

    // ---- the entry buttons ----

    void theEntryButtons_data()
    {
        QTest::addColumn<int>("viewType");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        // In the rows below 1 finishes one portion, 2 the whole remainder and 4 a whole table
        // group.
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("sent"); ///< its quantity, status, type and doneWithTable
        QTest::addColumn<QString>("snack");
        QTest::addColumn<QStringList>("preparation"); ///< what the preparation list shows after
        // Two of the 3 cakes still wait afterwards, so the entry stays and the list shows the same
        // four names.
        QTest::newRow("one of 3 cakes") << 1 << 0 << 0 << 1 << QByteArray("1.0 0 1 null")
                                        << "Đã chế biến xong 1 món Bánh tiramisu"
                                        << QStringList{
                                               "Bánh tiramisu", "Cà phê sữa đá", "Bánh tiramisu", "Cà phê sữa đá"};
        // Less than one portion is left, so "one" sends min(1, 0.5) = 0.5. That empties the entry,
        // and the text therefore says that everything is done.
        QTest::newRow("one of half a coffee")
            << 1 << 0 << 1 << 1 << QByteArray("0.5 0 1 null") << "Đã chế biến xong tất cả các món Cà phê sữa đá"
            << QStringList{"Bánh tiramisu", "Bánh tiramisu", "Cà phê sữa đá"};
        QTest::newRow("all of 3 cakes") << 1 << 0 << 0 << 2 << QByteArray("3.0 0 1 null")
                                        << "Đã chế biến xong tất cả các món Bánh tiramisu"
                                        << QStringList{"Cà phê sữa đá", "Bánh tiramisu", "Cà phê sữa đá"};
        // The quantity is the dish total over two bills, 3 + 1 = 4, and one change clears the
        // cakes of both.
        QTest::newRow("all cakes by dish")
            << 2 << 0 << 0 << 2 << QByteArray("4.0 0 2 null") << "Đã chế biến xong tất cả các món Bánh tiramisu"
            << QStringList{"Cà phê sữa đá"};
        QTest::newRow("one cake by dish")
            << 2 << 0 << 0 << 1 << QByteArray("1.0 0 2 null") << "Đã chế biến xong 1 món Bánh tiramisu"
            << QStringList{"Bánh tiramisu", "Cà phê sữa đá"};
        // A table group has no product name, so the text ends after the blank. This is the action
        // that sends doneWithTable as true; the others leave it null.
        QTest::newRow("Bàn 1 done") << 3 << 0 << 0 << 4 << QByteArray("3.5 0 3 true")
                                    << "Đã chế biến xong tất cả các món " << QStringList{"", "Bàn 5"};
        // Although this finishes the whole group, its total is exactly 1, and the text is the one
        // for a single portion. Across these rows the sent quantity decides the wording, not the
        // button pressed.
        QTest::newRow("the take-away done") << 3 << 0 << 1 << 4 << QByteArray("1.0 0 3 true")
                                            << "Đã chế biến xong 1 món " << QStringList{"Bàn 1", "Bàn 5"};
    }
    void theEntryButtons()
    {
        QFETCH(int, viewType);
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(int, action);
        QFETCH(QByteArray, sent);
        QFETCH(QString, snack);
        QFETCH(QStringList, preparation);
        afternoon();
        s->login();
        auto c = s->loaded();
        // The first load is already entry by entry, so type 1 needs no further request.
        if (viewType != 1)
            finish(c->changeViewType(viewType));
        // Taken as a copy, because an accepted change reloads the lists and would replace the
        // entry while the checks below still need its ids.
        const ProcessingModel shown = c->listOf(list).at(row);
        // Leaves just the texts of the pressed button for the comparison at the end.
        UiBus::instance().clearHistory();
        // WHEN the button is pressed
        finish(c->completeEntry(shown, action));
        // THEN the change names the entry, with the quantity of its action
        const QJsonObject body = QJsonDocument::fromJson(lastChange(server)).object();
        // Packs four fields into one text such as "3.5 0 3 true", so a failing row shows them
        // together. Null is tested before toBool(), which would otherwise read null as false and
        // hide the difference.
        const QByteArray summary = QByteArray::number(body.value("quantity").toDouble(), 'f', 1) + ' '
            + QByteArray::number(body.value("status").toInt()) + ' ' + QByteArray::number(body.value("type").toInt())
            + ' '
            + (body.value("doneWithTable").isNull()        ? "null"
                    : body.value("doneWithTable").toBool() ? "true"
                                                           : "false");
        QCOMPARE(summary, sent);
        // The ids must be those of the entry on screen, also for dish totals and table groups,
        // where one entry stands for more than one bill line.
        QCOMPARE(body.value("id").toInteger(), shown.id);
        QCOMPARE(body.value("billId").toInteger(), shown.billId);
        QCOMPARE(body.value("productProductUnitId").toInteger(), shown.productProductUnitId);
        // AND the lists show the change, then the success text
        QCOMPARE(namesOf(c->listProcessing()), preparation);
        // The flag true marks a success text; a refused change shows its text with false.
        QCOMPARE(snackBars(), (QList<std::pair<QString, QVariant>>{{snack, true}}));
    }

    void aTableGroupsDishIsDoneOnItsOwn()
    {
        afternoon();
        s->login();
        auto c = s->loaded();
        finish(c->changeViewType(3));
        // Copied before the change, since the reload takes this dish out of the group and its ids
        // are compared afterwards.
        const AreaProcessings coffee = c->listProcessing().at(0).areaProcessing.at(1);
        // WHEN the coffee of Bàn 1 is done from its card
        c->completeDish(0, 1, ProcessingCtrl::CompleteAll);
        // completeDish() is started without a task to wait for, so the test polls. The request
        // comes first and the text last, after the reloads, so once the text is there the list can
        // be checked.
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        QTRY_COMPARE(countShown("snackbar"), 1);
        // THEN the dish itself is sent, in the view type of the list
        const QJsonObject body = server.requestsTo(kUpdate).first().jsonObject();
        QCOMPARE(body.value("id").toInteger(), coffee.id);
        QCOMPARE(body.value("billId").toInteger(), coffee.billId);
        QCOMPARE(body.value("quantity").toDouble(), 0.5);
        QCOMPARE(body.value("type").toInt(), 3);
        // Finishing a single dish must not be sent as a whole-table change, even though the view
        // type is 3; otherwise the cakes of the same table would be at stake too.
        QCOMPARE(body.value("doneWithTable"), QJsonValue(QJsonValue::Null));
        // The group stays with its other dish, the 3 cakes.
        QCOMPARE(c->listProcessing().at(0).areaProcessing.size(), 1);
        QCOMPARE(shownTexts("snackbar"), QStringList{"Đã chế biến xong tất cả các món Cà phê sữa đá"});
    }

    void servingFromTheCompletionList_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<double>("delivered");
        QTest::newRow("serve one") << 1 << 1.0 << "Đã cung ứng xong 1 món Bánh tiramisu" << 1.0;
        QTest::newRow("serve all") << 2 << 3.0 << "Đã cung ứng xong tất cả các món Bánh tiramisu" << 3.0;
    }
    void servingFromTheCompletionList()
    {
        QFETCH(int, action);
        QFETCH(double, quantity);
        QFETCH(QString, snack);
        QFETCH(double, delivered);
        // The bill is kept for its id, because the last checks read the stored bill and not the
        // kitchen's lists.
        const QJsonObject bill = s->bill(
            {{331, QStringLiteral("Bánh tiramisu"), 3, QStringLiteral("Cái")}}, 1101, QStringLiteral("Bàn 1"));
        s->login();
        auto c = s->loaded();
        // Nothing is in the completion list until something has been prepared, so this moves the 3
        // cakes there first. Its success text is then cleared from the history.
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteAll));
        QCOMPARE(c->listCompletion().count(), 1);
        UiBus::instance().clearHistory();
        // WHEN the prepared cakes are served
        finish(c->completeEntry(c->listCompletion().at(0), action));
        const QJsonObject body = server.requestsTo(kUpdate).last().jsonObject();
        QCOMPARE(body.value("quantity").toDouble(), quantity);
        // The status sent is the one the entry is in now, 1 for prepared, not the one it moves to.
        QCOMPARE(body.value("status").toInt(), 1);
        QCOMPARE(body.value("type").toInt(), 1);
        QCOMPARE(shownTexts("snackbar"), QStringList{snack});
        // THEN the bill's line tells the selling screens what was served
        const QJsonObject line
            = server.bill(bill.value("id").toInteger())->value("products").toArray().at(0).toObject();
        QCOMPARE(line.value("deliveredQuantity").toDouble(), delivered);
        // Serving moves a quantity from prepared to delivered, so the two add up to 3: serving one
        // leaves 1 and 2, serving all leaves 3 and 0.
        QCOMPARE(line.value("processedQuantity").toDouble(), 3.0 - delivered);
    }

    void theButtonsPassTheirPermissionCodes_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("sent");
        // Preparing, whether one dish or a whole table, needs 1302, and serving needs 1303. The
        // last two rows grant one code alone and still pass, so 1301 is not asked for by these
        // buttons.
        QTest::newRow("prepare without 1302") << QStringList{"1301", "1303"} << 0 << 1 << false;
        QTest::newRow("a whole table without 1302") << QStringList{"1301", "1303"} << 0 << 4 << false;
        QTest::newRow("serve without 1303") << QStringList{"1301", "1302"} << 1 << 2 << false;
        QTest::newRow("prepare with 1302 alone") << QStringList{"1302"} << 0 << 2 << true;
        QTest::newRow("serve with 1303 alone") << QStringList{"1303"} << 1 << 1 << true;
    }
    void theButtonsPassTheirPermissionCodes()
    {
        QFETCH(QStringList, granted);
        QFETCH(int, list);
        QFETCH(int, action);
        QFETCH(bool, sent);
        const QJsonObject bill = s->bill(
            {{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}}, 1101, QStringLiteral("Bàn 1"));
        // one cake already prepared, so both lists have an entry
        const qint64 billId = bill.value("id").toInteger();
        // The login grants the full set of codes, because the set-up below has to prepare a cake
        // itself. The row's own codes are applied after that.
        s->login();
        auto c = s->loaded();
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteOne));
        QCOMPARE(c->listCompletion().count(), 1);
        Permissions::instance().apply(granted);
        server.clearRequests();
        UiBus::instance().clearHistory();
        // The whole-table action needs a table group on screen. Switching the view asks for the
        // queue again, so the recorded requests are cleared a second time.
        if (action == ProcessingCtrl::CompleteTable) {
            finish(c->changeViewType(3));
            server.clearRequests();
        }
        finish(c->completeEntry(c->listOf(list).at(0), action));
        QCOMPARE(server.requestsTo(kUpdate).isEmpty(), !sent);
        QCOMPARE(refusals, sent ? QStringList{} : QStringList{kRefused});
        if (!sent) {
            QCOMPARE(countShown("snackbar"), 0);
            // The refusal happens before anything is sent, so neither the change nor the reload
            // that would follow it may appear.
            QVERIFY(server.requestsTo(kQueue).isEmpty());
            // Still the one cake from the set-up: 1 of 2 prepared, and none served.
            QCOMPARE(
                server.bill(billId)->value("products").toArray().at(0).toObject().value("processedQuantity").toDouble(),
                1.0);
        }
    }

    void offlineTheButtonsOpenTheNoInternetDialog()
    {
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login();
        auto c = s->loaded();
        SessionFixture::setNetwork(false);
        c->complete(0, ProcessingCtrl::CompleteOne, 0);
        c->completeTable(0);
        // Neither call was waited for, so each must open its dialog at once, before anything
        // asynchronous starts.
        QCOMPARE(noInternet, 2);
        QVERIFY(refusals.isEmpty());
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
    }

    void aRefusedChangeShowsItsFirstMessage_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("snacks");
        // Two messages are given to show that the first one is used and the second one ignored.
        QTest::newRow("the back-end's words")
            << J("{'status':false,'reason':'x','message':[{'code':'A','message':'Món đã được chế biến'},"
                 "{'code':'B','message':'thứ hai'}]}")
            << QStringList{"Món đã được chế biến"};
        // Without a message there is nothing to show, and the reason field is not used in its
        // place.
        QTest::newRow("no message") << J("{'status':false,'reason':'x','message':[]}") << QStringList{};
    }
    void aRefusedChangeShowsItsFirstMessage()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, snacks);
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login();
        auto c = s->loaded();
        server.addScript(Script::on("POST", kUpdate).json(answer));
        server.clearRequests();
        UiBus::instance().clearHistory();
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteOne));
        QCOMPARE(shownTexts("snackbar"), snacks);
        // The flag can be checked only when a text was shown, as first() needs a non-empty list.
        if (!snacks.isEmpty())
            QCOMPARE(snackBars().first().second, QVariant(false));
        // nothing is reloaded
        QVERIFY(server.requestsTo(kQueue).isEmpty());
    }

    void anAcceptedChangeReloadsBothListsBeforeItsText()
    {
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login();
        auto c = s->loaded();
        finish(c->loadMoreList(0)); // an empty further page: the list has no more
        // Sets the end-of-list flag beforehand, so that the last check can prove that the reload
        // took it back.
        QVERIFY(c->noMoreData());
        server.clearRequests();
        // the lists as they are when the success text shows
        QStringList atSnack;
        // The counts are taken inside the signal, because after completeEntry() has finished it
        // would be too late to tell whether the reloads came before or after the text.
        const auto connection = connect(&UiBus::instance(), &UiBus::snackBarRequested, this, [&] {
            atSnack << QString::number(c->listProcessing().count()) + QLatin1Char('/')
                    + QString::number(c->listCompletion().count());
        });
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteOne));
        // The handler refers to local variables, so it must not outlive this function.
        disconnect(connection);
        // Both lists start again at page 0, preparation first, since one change takes from one
        // list and adds to the other.
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{0, 1, 0, 20}, {1, 1, 0, 20}}));
        // One of the 2 cakes has moved, which leaves one entry in either list.
        QCOMPARE(atSnack, QStringList{"1/1"});
        QCOMPARE(c->listCompletion().at(0).processedQuantity, 1.0);
        QCOMPARE(c->listProcessing().at(0).processingQuantity, 1.0);
        // AND the reload made the preparation list able to load more again
        QVERIFY(!c->noMoreData());
    }

    // ---- paging ----

    void eachListKeepsItsOwnPages()
    {
        // GIVEN 25 entries waiting and 25 prepared on a tablet (pages of 20)
        for (int i = 0; i < 50; ++i)
            s->bill({{331, QStringLiteral("Món %1").arg(i, 2, 10, QLatin1Char('0')), 1, QStringLiteral("Cái")}}, 0, {},
                QTime(10, 0).addSecs(i * 60));
        s->login();
        auto c = s->loaded();
        // The list is reloaded after each change, so row 0 is the oldest entry still waiting.
        // After 25 rounds, numbers 00 to 24 are prepared and 25 to 49 still wait.
        for (int i = 0; i < 25; ++i)
            finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteAll));
        // Starts both lists afresh from page 0, so the page counters do not depend on the 25
        // reloads before.
        finish(c->loadData());
        QCOMPARE(c->listProcessing().count(), 20);
        QCOMPARE(c->listCompletion().count(), 20);
        server.clearRequests();
        // WHEN the preparation list loads more, and then the completion list does
        finish(c->loadMoreList(0));
        finish(c->loadMoreList(1));
        // THEN each asks for its own second page
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{0, 1, 1, 20}, {1, 1, 1, 20}}));
        // A shared counter would have asked for page 2 on behalf of the completion list and left
        // out its entries 21 to 25.
        QCOMPARE(c->pageOf(0), 1);
        QCOMPARE(c->pageOf(1), 1);
        // AND neither list skips nor repeats an entry
        QStringList waiting = namesOf(c->listProcessing());
        QStringList prepared = namesOf(c->listCompletion());
        // 20 from the first page and 5 from the second, in both lists.
        QCOMPARE(waiting.size(), 25);
        QCOMPARE(prepared.size(), 25);
        QCOMPARE(waiting.first(), QStringLiteral("Món 25"));
        QCOMPARE(waiting.last(), QStringLiteral("Món 49"));
        QCOMPARE(prepared.first(), QStringLiteral("Món 00"));
        QCOMPARE(prepared.last(), QStringLiteral("Món 24"));
        waiting.removeDuplicates();
        prepared.removeDuplicates();
        // Removing duplicates must not remove anything: 25 + 25 distinct names are left.
        QCOMPARE(waiting.size() + prepared.size(), 50);
        // AND the next load-more of each finds nothing more, for that list alone
        finish(c->loadMoreList(0));
        QVERIFY(c->noMoreData());
        // The last page of the completion list held 5 entries out of 20 and still did not end the
        // list. An empty page sets the flag, not a short one, and it does so for its own list.
        QVERIFY(!c->noMoreDataSupply());
        QCOMPARE(c->listProcessing().count(), 25);
        finish(c->loadMoreList(1));
        QVERIFY(c->noMoreDataSupply());
        // AND a refresh that brings entries lets each load more again
        finish(c->refreshList(0));
        QVERIFY(!c->noMoreData());
        // Refreshing one list must leave the other one's end flag as it was.
        QVERIFY(c->noMoreDataSupply());
        // A refresh goes back to the first page and replaces the 25 entries with its 20.
        QCOMPARE(c->listProcessing().count(), 20);
        finish(c->refreshList(1));
        QVERIFY(!c->noMoreDataSupply());
    }

    void aPhoneLoadsTheSelectedTab()
    {
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login(101, KitchenSession::kAllCodes, KitchenSession::kPhone);
        auto c = s->loaded();
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteOne));
        // One of the two cakes was finished and one still waits, so both tabs have something to
        // show.
        QCOMPARE(c->listProcessing().count(), 1);
        server.clearRequests();
        // WHEN the completion tab is chosen
        finish(c->selectStatus(1));
        // THEN it is loaded from page 0 in pages of 10, and the other list is emptied
        QCOMPARE(c->selectedStatus(), 1);
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{1, 1, 0, 10}}));
        QCOMPARE(c->listCompletion().count(), 1);
        QCOMPARE(c->listProcessing().count(), 0);
        // AND its pull-to-refresh and load-more are the selected tab's
        server.clearRequests();
        // Both calls name list 0, yet on a phone the selected tab decides, so the requests below
        // ask for status 1.
        finish(c->refreshList(0));
        finish(c->loadMoreList(0));
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{1, 1, 0, 10}, {1, 1, 1, 10}}));
        // The single entry fitted on page 0, so page 1 came back empty and ended the list.
        QVERIFY(c->noMoreDataSupply());
    }

    void aPhonesReloadAfterAChangeIsTheSelectedTabs()
    {
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login(101, KitchenSession::kAllCodes, KitchenSession::kPhone);
        auto c = s->loaded();
        server.clearRequests();
        finish(c->completeEntry(c->listProcessing().at(0), ProcessingCtrl::CompleteOne));
        // both reloads ask for the tab shown, from page 0
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{0, 1, 0, 10}, {0, 1, 0, 10}}));
        QCOMPARE(c->listProcessing().count(), 1);
        // The prepared cake is not loaded here; it appears once the completion tab is chosen.
        QCOMPARE(c->listCompletion().count(), 0);
    }

    void aRefreshOfNothingEmptiesTheList()
    {
        const QJsonObject bill = s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login();
        auto c = s->loaded();
        QCOMPARE(c->listProcessing().count(), 1);
        QVERIFY(!c->noMoreData());
        // the dish is made at another kitchen screen
        QJsonObject stored = *server.bill(bill.value("id").toInteger());
        QJsonArray lines = stored.value("products").toArray();
        QJsonObject line = lines.at(0).toObject();
        line.insert("processedQuantity", 2.0);
        // Waiting and prepared amounts are changed together, 2 to 0 and 0 to 2, so the line still
        // adds up to its quantity.
        line.insert("processingQuantity", 0.0);
        lines.replace(0, line);
        stored.insert("products", lines);
        server.collection(backend::BillEndpoints::billCollection)->insert(stored);
        finish(c->refreshList(0));
        QCOMPARE(c->listProcessing().count(), 0);
        // An empty first page ends the list as an empty further page does, and the refresh
        // indicator still has to be switched off.
        QVERIFY(c->noMoreData());
        QVERIFY(!c->isRefreshing());
    }

    void aFailedLoadMoreIsAskedForAgain()
    {
        // 25 entries give a full first page of 20 and a second one of 5, so there is something
        // left to load after the failure.
        for (int i = 0; i < 25; ++i)
            s->bill({{331, QStringLiteral("Món %1").arg(i, 2, 10, QLatin1Char('0')), 1, QStringLiteral("Cái")}}, 0, {},
                QTime(10, 0).addSecs(i * 60));
        s->login();
        auto c = s->loaded();
        // The scripted refusal serves one request; the second load-more gets the real page.
        server.addScript(Script::on("GET", kQueue).json(J("{'status':false,'message':[{'message':'Lỗi'}]}")));
        server.clearRequests();
        finish(c->loadMoreList(0));
        QCOMPARE(c->listProcessing().count(), 20);
        // A flag left on after a failure would keep the list looking busy.
        QVERIFY(!c->isLoadingMore());
        finish(c->loadMoreList(0));
        // Page 1 is asked for twice: the page counter may move on only after a page has arrived,
        // otherwise the retry would skip entries 21 to 25.
        QCOMPARE(pagesAskedFor(server), (QList<QList<int>>{{0, 1, 1, 20}, {0, 1, 1, 20}}));
        QCOMPARE(c->listProcessing().count(), 25);
    }

    void aPageOfAnEarlierLoadIsDropped()
    {
        for (int i = 0; i < 25; ++i)
            s->bill({{331, QStringLiteral("Món %1").arg(i, 2, 10, QLatin1Char('0')), 1, QStringLiteral("Cái")}}, 0, {},
                QTime(10, 0).addSecs(i * 60));
        s->login();
        auto c = s->loaded();
        // GIVEN a load-more of the priority view on its way, slowly
        server.addScript(Script::on("GET", kQueue).delay(300));
        // A QCoro task starts running when it is called, so this request is already under way when
        // the view type changes. The task is kept to be waited for later.
        auto slow = c->loadMoreList(0);
        // WHEN the view type changes meanwhile
        finish(c->changeViewType(2));
        // Waiting for the old task before the checks makes sure that its late answer has been
        // handled; without this the test could pass simply by looking too early.
        finish(std::move(slow));
        // THEN the list holds the new view type's first page alone
        QCOMPARE(c->listProcessing().count(), 1);
        QCOMPARE(c->listProcessing().at(0).type, std::optional<int>(2));
        // The 25 bills hold the same product unit under different names, so by dish they become
        // one entry of 25.
        QCOMPARE(c->listProcessing().at(0).processingQuantity, 25.0);
        // The dropped page must not advance the counter either, or the new view's next load would
        // skip its page 1.
        QCOMPARE(c->pageOf(0), 0);
        // (the two requests may reach the back-end in either order)
        QList<QList<int>> lastTwo = pagesAskedFor(server).mid(2);
        // Lists of numbers compare element by element, so {0, 1, 1, 20} sorts before {0, 2, 0, 20}
        // whichever arrived first.
        std::sort(lastTwo.begin(), lastTwo.end());
        QCOMPARE(lastTwo, (QList<QList<int>>{{0, 1, 1, 20}, {0, 2, 0, 20}}));
    }

    void aRefusedOrMissingPageKeepsTheLists()
    {
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login();
        auto c = s->loaded();
        QCOMPARE(c->listProcessing().count(), 1);
        // A refusal in a readable envelope here and a server error further down: both have to
        // leave the shown entries in place, unlike a successful empty page, which clears them.
        server.addScript(Script::on("GET", kQueue).json(J("{'status':false,'message':[]}")));
        finish(c->refreshList(0));
        QCOMPARE(c->listProcessing().count(), 1);
        QVERIFY(!c->isRefreshing());
        server.addScript(Script::on("GET", kQueue).status(500).json(J("{'status':500}")));
        finish(c->refreshList(1));
        // The refresh indicator ends after a failure too, so the list can be pulled again.
        QVERIFY(!c->isRefreshingSupply());
        QCOMPARE(c->listProcessing().count(), 1);
        // A page that fails to load shows no snack bar of the controller's own.
        QCOMPARE(countShown("snackbar"), 0);
    }

    // ---- the store ----

    void everyPageIsTheSessionsStore()
    {
        // GIVEN the café's kitchen open, and then the owner moves to the fuel store (a stale
        // "key_com_id" of the café stays in the box)
        s->bill({{331, QStringLiteral("Bánh tiramisu"), 2, QStringLiteral("Cái")}});
        s->login(101);
        auto c = s->loaded();
        QCOMPARE(c->listProcessing().count(), 1);
        s->login(102);
        // Puts the café's id back into the box after the second login, so a controller that took
        // the store from there would go on asking for the café.
        s->fx->box->put(SessionKeys::comId, 101);
        // WHEN the list is pulled again
        finish(c->refreshList(0));
        // THEN it asks as the new session, whose store has nothing waiting
        const QString token = s->fx->box->get(SessionKeys::token).toString();
        // The store follows from the token alone: the query has no key for it, so the request must
        // carry the new session's token and not the one the controller was opened under.
        QCOMPARE(server.requestsTo(kQueue).last().bearerToken(), token);
        QCOMPARE(c->listProcessing().count(), 0);
        // AND a change sent from a card still on screen cannot reach the café's bill
        const QJsonObject before = server.bills(101).first();
        s->login(101);
        finish(c->refreshList(0));
        // A copy that outlives the next login, like a card that is still on screen when the store
        // changes.
        const ProcessingModel cafe = c->listProcessing().at(0);
        s->login(102);
        finish(c->completeEntry(cafe, ProcessingCtrl::CompleteAll));
        // The whole stored bill is compared, so a change to any of its fields would show, not just
        // a change of the quantities.
        QCOMPARE(server.bills(101).first(), before);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included after
// it; without that include the test does not link.
QTEST_MAIN(TestKitchenCtrl)
#include "tst_kitchenctrl.moc"
