// The kind list and the management screen's controllers against the in-process stand-in: the
// list in rank order with its holders, the search sent as typed, whether the store has a default
// kind (from its whole list, whatever the search shows), refused and overtaken loads, the way into
// a kind on a phone and on a tablet behind "1002", the action sheet and the ordering behind
// "1005", and the tabs the display entries and permissions give.
#include "tagtesthelpers.h"

#include "platform/router/routeentry.h"
#include "script.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::tag;
using namespace qorv::test;
using backend::Script;

namespace {
// The header defines its inline static earlier in this same unit, so that string is ready when
// this copy is made; the scripts and the request counts below all go by it.
const QString kList = TagSession::kList;
const QString kRefused = BasicFunction::kRefusedMessage;

// Keeps the order the controller holds, so a comparison with a list of names checks the ranking as
// well as the content.
QStringList names(const TagCtrl &c)
{
    QStringList out;
    for (const TagModel &t : c.tags())
        out << t.name;
    return out;
}

// Builds an active kind without holders. It carries no rank, so it suits answers of one kind,
// where no order has to be shown.
QJsonObject kindJson(qint64 id, const QString &name, bool isDefault)
{
    return QJsonObject{
        {"id", id}, {"name", name}, {"isDefault", isDefault}, {"status", 1}, {"customers", QJsonArray()}};
}

// Wraps kinds in the envelope of an accepted answer, with `count` taken from the array. Called
// with `{}` it makes an empty array, hence a valid page of no kinds and count 0, which is not the
// same as a refusal.
QJsonObject pageOf(const QJsonArray &kinds)
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"data", kinds}, {"count", kinds.size()}};
}

// Gives the tabs' types in the order shown: 0 is the kind list, 1 the policy. A result of {1, 0}
// therefore means that the policy comes first.
QList<int> tabTypes(const TagManageCtrl &c)
{
    QList<int> out;
    for (const TagFilterModel &t : c.listTab())
        out << t.type;
    return out;
}
} // namespace

// One server lives as long as the class, while each test, and each data row of a test, gets a new
// session from init() and loses it in cleanup(). The presenter set in init() turns what the user
// would be told into values to compare: refused permissions are collected as texts in `refusals`,
// missing connections are counted in `noInternet`. Most tests log in first, then open a
// controller, act on it and let the requests end with waitIdle() before they compare, because
// loads are answered through the event loop.
class TestTagCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Must stay declared after `server`: the session works on a reference to it, and members are
    // destroyed in reverse order, so the session goes first.
    std::unique_ptr<TagSession> s;
    QStringList refusals;
    int noInternet = 0;

private Q_SLOTS:
    // When this check fails, QtTest runs none of the test functions, so they may rely on a started
    // server.
    void initTestCase() { QVERIFY(TagSession::startCase(server)); }
    void init()
    {
        // The session's constructor also sets the application online again, so a test that stopped
        // halfway while offline does not spoil the next one.
        s = std::make_unique<TagSession>(server);
        refusals.clear();
        noInternet = 0;
        // The callbacks capture `this` and write to its members, which is why cleanup() takes them
        // out again.
        BasicFunction::setPresenter({[this] { ++noInternet; }, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // Taken out before the session closes: its destructor lets the event loop run for a while,
        // and nothing that happens then should reach this test's records.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the list ----

    void theListInRankOrderWithItsHolders()
    {
        s->login();
        TagCtrl *c = s->openList();
        // Stays attached to the model and reports a broken model contract as a failure of this
        // test, also for changes that come later in the function.
        QAbstractItemModelTester tester(c->tagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The parentheses around the list are needed: QCOMPARE is a macro, and commas between bare
        // braces would be read as further arguments.
        QCOMPARE(names(*c), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QVERIFY(c->hasDefault());
        QCOMPARE(server.requestsTo(kList).first().queryValue("keyword"), QString());
        // The rows show the number of holders the kind lists.
        const QVariantMap loyal = c->tagsModel()->get(0);
        // The row carries the holders themselves, not a number; the count shown is the length of
        // that list, here 2.
        QCOMPARE(loyal.value("customers").toList().size(), 2);
        QCOMPARE(loyal.value("isDefault").toBool(), true);
    }

    void theSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("searching");
        QTest::newRow("a name") << QStringLiteral("Vàng") << QStringList{"Thẻ Vàng"} << true;
        QTest::newRow("nothing found") << QStringLiteral("kim cương") << QStringList{} << true;
        QTest::newRow("cleared: every kind")
            << QString() << QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"} << false;
    }
    void theSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(bool, searching);
        s->login();
        TagCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->tagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Another search comes first, so that the row with an empty text really clears a keyword
        // and does not merely repeat the state after opening.
        c->functionSearch(QStringLiteral("Bạc"));
        s->waitIdle();
        // Requests are numbered from 0, so the size taken now is the index of the next one: after
        // three loads, at(3) is the search. Taking last() would be wrong, as a search that hides
        // the default kind is followed by a request without a keyword.
        const int before = int(server.requestsTo(kList).size());
        c->functionSearch(typed);
        s->waitIdle();
        QCOMPARE(names(*c), expected);
        QCOMPARE(c->isSearching(), searching);
        QCOMPARE(c->keyword(), typed);
        // The search is sent as typed (the whole list may follow it, for the default kind).
        QCOMPARE(server.requestsTo(kList).at(before).queryValue("keyword"), typed);
    }

    // A search that hides the default kind never makes the detail believe the store has none.
    void hasDefaultSpeaksOfTheWholeList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asksTheWholeList");
        QTest::newRow("the default hidden") << QStringLiteral("Vàng") << true;
        QTest::newRow("nothing found") << QStringLiteral("kim cương") << true;
        // The text is in lower case and still finds "Thẻ Thân thiết", the default kind. The answer
        // itself then proves that there is a default, and no second request is needed.
        QTest::newRow("the default shown") << QStringLiteral("thân") << false;
    }
    void hasDefaultSpeaksOfTheWholeList()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asksTheWholeList);
        s->login();
        TagCtrl *c = s->openList();
        QVERIFY(c->hasDefault());
        // Listens from before the search, so that even a short change to false and back, between
        // the filtered answer and the whole list, would be counted.
        QSignalSpy changed(c, &TagCtrl::hasDefaultChanged);
        const int before = int(server.requestsTo(kList).size());
        c->functionSearch(typed);
        s->waitIdle();
        QVERIFY(c->hasDefault());
        QCOMPARE(changed.size(), 0);
        const QList<backend::RecordedRequest> asked = server.requestsTo(kList).mid(before);
        // Two requests mean the search and then the whole list, whose keyword is empty; with the
        // default among the results the search stays alone and is also the last request.
        QCOMPARE(asked.size(), asksTheWholeList ? 2 : 1);
        QCOMPARE(asked.last().queryValue("keyword"), asksTheWholeList ? QString() : typed);
    }

    void aStoreWithoutADefaultKind()
    {
        s->login();
        // Set before the list opens, because the first load already has to find a store without
        // kinds.
        server.addScript(Script::on("GET", kList).json(pageOf({})).always());
        TagCtrl *c = s->openList();
        QVERIFY(!c->hasDefault());
        QCOMPARE(c->tags().size(), 0);
        // Searching while the whole list still has no default keeps it false.
        server.addScript(Script::on("GET", kList).json(pageOf({kindJson(7, "Thẻ Mới", false)})).always());
        // The script names no keyword, so the search and any request for the whole list get the
        // same page: one kind, not marked as default. The kind shows up in the list although the
        // earlier script was also meant to answer without end, so the newer one goes first.
        c->functionSearch(QStringLiteral("mới"));
        s->waitIdle();
        QVERIFY(!c->hasDefault());
        QCOMPARE(names(*c), QStringList{"Thẻ Mới"});
    }

    void aRefusedOrUnansweredLoadChangesNothing_data()
    {
        // Three ways to fail: a refusal inside a 200 answer, a server error, and an accepted page
        // whose one kind has an id but no name. The last must not empty or partly fill the list
        // either.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QJsonObject{{"status", false},
            {"message", QJsonArray{QJsonObject{{"code", "X"}, {"message", "Lỗi"}}}}}
                                 << 200;
        QTest::newRow("server error") << QJsonObject{{"status", false}} << 500;
        QTest::newRow("an unreadable kind") << pageOf({QJsonObject{{"id", 1}}}) << 200;
    }
    void aRefusedOrUnansweredLoadChangesNothing()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, status);
        s->login();
        TagCtrl *c = s->openList();
        // Added after the first load has succeeded, so that there are four kinds and a default to
        // keep when the refresh fails.
        server.addScript(Script::on("GET", kList).status(status).json(answer).always());
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(names(*c), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QVERIFY(c->hasDefault());
        // The refresh has to end on a failure too, or the pull-down indicator would keep turning.
        QVERIFY(!c->isRefreshing());
        UiBus::instance().reset();
    }

    void anOvertakenAnswerIsDropped()
    {
        s->login();
        TagCtrl *c = s->openList();
        // The first search's answer comes after the second's.
        server.addScript(Script::on("GET", kList).delay(400).times(1));
        c->functionSearch(QStringLiteral("Bạc"));
        // The delay is good for one request. The pause lets the first search take it, so that the
        // second one is answered without delay.
        QTest::qWait(50);
        c->functionSearch(QStringLiteral("Vàng"));
        s->waitIdle(150);
        QCOMPARE(names(*c), QStringList{"Thẻ Vàng"});
    }

    // ---- opening a kind ----

    void openingAKindOnAPhone_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("opens");
        // The second and third rows both keep the detail closed but tell the user different
        // things: without "1002" there is one refusal and no connection notice, offline there is
        // one notice and no refusal.
        QTest::newRow("granted") << QStringList{} << false << true;
        QTest::newRow("1002 refused") << QStringList{"1002"} << false << false;
        QTest::newRow("offline") << QStringList{} << true << false;
    }
    void openingAKindOnAPhone()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, offline);
        QFETCH(bool, opens);
        s->login(TagSession::kPhone, TagSession::allEntries(), refused);
        TagCtrl *c = s->openList();
        // Switched only after the list has loaded, since that load needs the connection.
        AppConfig::instance().setIsOffline(offline);
        // Rows count from 0: row 2 is the third kind, "Thẻ Bạc". Its id is 2 as well, by
        // coincidence; row 3, for instance, holds the kind with id 1.
        c->openRow(2);
        QCOMPARE(SessionFixture::route() == TagCtrl::kDetailRoute, opens);
        QCOMPARE(refusals, opens || offline ? QStringList{} : QStringList{kRefused});
        QCOMPARE(noInternet, offline ? 1 : 0);
        // Online again before the early return, and before the way back, whose reload has to reach
        // the server.
        AppConfig::instance().setIsOffline(false);
        if (!opens)
            return;
        QCOMPARE(SessionFixture::routeArgument().value<TagDetailArgument>().id, 2);
        // Coming back reloads the list.
        const int before = int(server.requestsTo(kList).size());
        Router::instance().back();
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before + 1);
    }

    void openingAKindOnATablet()
    {
        s->login(TagSession::kTablet);
        TagManageCtrl *m = s->openManage();
        TagDetailCtrl *d = m->detailCtrl();
        QVERIFY(d);
        // On a tablet the detail's controller exists from the start as a pane beside the list.
        // Until a row is chosen it has no argument, which is how an unused pane differs from a
        // form for a new kind.
        QVERIFY(!d->hasArgument());
        // The same call that opens a route on a phone fills the pane here: row 3 is "Thẻ Vàng",
        // and the route stays where it was.
        m->tagCtrl()->openRow(3);
        s->waitIdle();
        QVERIFY(SessionFixture::route() != TagCtrl::kDetailRoute);
        QVERIFY(d->hasArgument());
        QCOMPARE(d->tagModel().name, QStringLiteral("Thẻ Vàng"));
        QCOMPARE(d->nameText(), QStringLiteral("Thẻ Vàng"));
        QCOMPARE(d->customers().size(), 1);
    }

    // ---- the action sheet ----

    void theActionSheet_data()
    {
        QTest::addColumn<bool>("sortShown");
        QTest::addColumn<QList<DisplayConfigModel>>("entries");
        QTest::newRow("with the ordering") << true << TagSession::allEntries();
        QList<DisplayConfigModel> inactive = TagSession::allEntries();
        // Index 3 is the "SXT" entry, the last of allEntries(). The next row leaves it out
        // altogether with mid(0, 3), which keeps "CARD", "DST" and "CST"; inactive and absent must
        // come to the same.
        inactive[3].active = false;
        QTest::newRow("ordering inactive") << false << inactive;
        QTest::newRow("ordering absent") << false << TagSession::allEntries().mid(0, 3);
    }
    void theActionSheet()
    {
        QFETCH(bool, sortShown);
        QFETCH(QList<DisplayConfigModel>, entries);
        s->login(TagSession::kPhone, entries);
        TagCtrl *c = s->openList();
        QCOMPARE(c->canSort(), sortShown);
        c->manageCard();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(lastShown("sheet")->text, QStringLiteral("tag_updateTag"));
        // "Tạo thẻ" closes the sheet and opens an empty kind.
        QVERIFY(UiBus::instance().closeTopSheet(TagCtrl::kActionCreate));
        // Polled and not compared at once, as the controller goes on only when the closed sheet
        // has handed back the chosen action.
        tryVerify([] { return SessionFixture::route() == TagCtrl::kDetailRoute; }, "the detail");
        // Id 0 stands for a kind that does not exist yet.
        QCOMPARE(SessionFixture::routeArgument().value<TagDetailArgument>().id, 0);
    }

    void theOrderingSheet_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("opens");
        QTest::newRow("granted") << QStringList{} << true;
        // The code is asked for when the action is chosen, not when the action sheet opens: the
        // sheet is there to be closed with kActionSort, and only then comes the refusal.
        QTest::newRow("1005 refused") << QStringList{"1005"} << false;
    }
    void theOrderingSheet()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, opens);
        s->login(TagSession::kPhone, TagSession::allEntries(), refused);
        TagCtrl *c = s->openList();
        c->manageCard();
        QVERIFY(UiBus::instance().closeTopSheet(TagCtrl::kActionSort));
        s->waitIdle();
        QCOMPARE(refusals, opens ? QStringList{} : QStringList{kRefused});
        // The action sheet is closed by now, so a count of 1 is the ordering sheet alone.
        QCOMPARE(UiBus::instance().openSheetCount(), opens ? 1 : 0);
        if (!opens)
            return;
        QVERIFY(sheets().last().contains(QStringLiteral("TagSortSheet")));
        // Dismissed or saved, the list reloads when the sheet closes.
        const int before = int(server.requestsTo(kList).size());
        // Closed without a result, as when the user dismisses it. The count was taken with the
        // sheet already open, so requests made by its opening do not enter into it.
        QVERIFY(UiBus::instance().closeTopSheet());
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before + 1);
    }

    // ---- the management screen ----

    void theTabs_data()
    {
        // `tabIndex` is the type of the tab shown, not its place: with the policy first the types
        // are {1, 0} and the index is 1. Without any tab it is 0. The bar needs two tabs. The
        // title is the "CARD" entry's name while the list is shown, "Quản lý thẻ" if there is no
        // such entry, and the "CST" entry's name on the policy.
        QTest::addColumn<QList<DisplayConfigModel>>("entries");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("tabBar");
        QTest::addColumn<QString>("title");
        const auto e
            = [](const QString &c, bool a, int p, const QString &n = {}) { return TagSession::entry(c, a, p, n); };
        const DisplayConfigModel card = e("CARD", true, 15, "Thẻ thành viên");
        QTest::newRow("both, list first")
            << TagSession::allEntries() << QStringList{} << QList<int>{0, 1} << 0 << true << "Thẻ thành viên";
        QTest::newRow("both, policy first")
            << QList<DisplayConfigModel>{card, e("DST", true, 40), e("CST", true, 37, "Chính sách")} << QStringList{}
            << QList<int>{1, 0} << 1 << true << "Chính sách";
        // The policy's entry is given first on purpose: both are at position 5, and the result {0,
        // 1} shows that a tie is settled for the list and not by the order of the entries.
        QTest::newRow("equal positions keep the list first")
            << QList<DisplayConfigModel>{e("CST", true, 5), e("DST", true, 5)} << QStringList{} << QList<int>{0, 1} << 0
            << true << "Quản lý thẻ";
        QTest::newRow("only the list") << QList<DisplayConfigModel>{card, e("DST", true, 36)} << QStringList{}
                                       << QList<int>{0} << 0 << false << "Thẻ thành viên";
        QTest::newRow("neither") << QList<DisplayConfigModel>{card} << QStringList{} << QList<int>{} << 0 << false
                                 << "Thẻ thành viên";
        // Each tab is lost for another reason, the list by its permission and the policy by its
        // entry, so a tab needs both to be shown.
        QTest::newRow("list refused, policy inactive")
            << QList<DisplayConfigModel>{e("DST", true, 36), e("CST", false, 37)} << QStringList{"1002"} << QList<int>{}
            << 0 << false << "Quản lý thẻ";
        QTest::newRow("policy refused") << TagSession::allEntries() << QStringList{"1101"} << QList<int>{0} << 0
                                        << false << "Thẻ thành viên";
        QTest::newRow("only the policy") << TagSession::allEntries() << QStringList{"1002"} << QList<int>{1} << 1
                                         << false << "Chính sách thẻ";
    }
    void theTabs()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QStringList, refused);
        QFETCH(QList<int>, types);
        QFETCH(int, tabIndex);
        QFETCH(bool, tabBar);
        QFETCH(QString, title);
        s->login(TagSession::kPhone, entries, refused);
        TagManageCtrl *m = s->openManage();
        QAbstractItemModelTester tester(m->tabsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(tabTypes(*m), types);
        QCOMPARE(m->tabIndex(), tabIndex);
        QCOMPARE(m->showTabBar(), tabBar);
        QCOMPARE(m->title(), title);
        // Both controllers exist whatever tabs are shown, even when there are none; the detail's
        // is missing because this is a phone.
        QVERIFY(m->tagCtrl());
        QVERIFY(m->tagPolicyCtrl());
        QVERIFY(!m->detailCtrl());
    }

    void theTabsTitlesAndIcons()
    {
        s->login();
        TagManageCtrl *m = s->openManage();
        QCOMPARE(m->listTab().at(0).title, QStringLiteral("Loại thẻ"));
        QCOMPARE(m->listTab().at(0).icon, TagFilterModel::kIconCard);
        QCOMPARE(m->listTab().at(1).icon, TagFilterModel::kIconPolicy);
        QCOMPARE(m->screenTitle(), QStringLiteral("Thẻ thành viên"));
        // Unnamed entries fall back to the translated tab names.
        AppInfor::instance().updateDisplayConfig(
            {TagSession::entry("DST", true, 1), TagSession::entry("CST", true, 2)});
        // Builds the tabs anew from the entries just set. There is no "CARD" entry among them, so
        // the screen's title falls back as well.
        m->initTabCtrl();
        QCOMPARE(m->listTab().at(0).title, QStringLiteral("Danh sách thẻ"));
        QCOMPARE(m->listTab().at(1).title, QStringLiteral("Chính sách thẻ"));
        QCOMPARE(m->screenTitle(), QStringLiteral("Thẻ"));
    }

    void choosingThePolicyTabReloadsThePolicy()
    {
        s->login();
        TagManageCtrl *m = s->openManage();
        const QString policyPath = QStringLiteral("/api/client/page/card-policy/get-all");
        const int before = int(server.requestsTo(policyPath).size());
        // Opening the screen has already loaded the policy once, so the reload is counted from
        // here and not from zero.
        QVERIFY(before >= 1);
        QSignalSpy changed(m, &TagManageCtrl::tabIndexChanged);
        m->onChangeTab(1);
        s->waitIdle();
        QCOMPARE(m->tabIndex(), 1);
        QCOMPARE(m->tabPlace(), 1);
        QCOMPARE(m->title(), QStringLiteral("Chính sách thẻ"));
        QCOMPARE(int(server.requestsTo(policyPath).size()), before + 1);
        m->onChangeTab(0);
        QCOMPARE(m->tabIndex(), 0);
        // Going back to the list asks nothing of the policy: its count stays where the first
        // change left it.
        QCOMPARE(int(server.requestsTo(policyPath).size()), before + 1);
        QCOMPARE(changed.size(), 2);
    }

    void movingToThePolicyOnlyWhenItIsThere()
    {
        s->login(TagSession::kPhone, TagSession::allEntries(), {QStringLiteral("1101")});
        TagManageCtrl *m = s->openManage();
        QVERIFY(!m->switchToPolicy());
        QCOMPARE(m->tabIndex(), 0);
        AppInfor::instance().updateDisplayConfig(TagSession::allEntries());
        // Replaces the permissions by the two codes the tabs depend on; the tabs are then rebuilt
        // from them, and the move that failed before succeeds.
        StoreTestSession::grant({QStringLiteral("1002"), QStringLiteral("1101")});
        m->initTabCtrl();
        QVERIFY(m->switchToPolicy());
        QCOMPARE(m->tabIndex(), 1);
        QCOMPARE(m->tabPlace(), 1);
    }
};

// The test class is declared in a .cpp file, so its .moc has to be included after it; without that
// the class does not link.
QTEST_MAIN(TestTagCtrl)
#include "tst_tagctrl.moc"
