// The staff list's controller against the in-process stand-in: the first page and its query,
// the search and its flags, load-more and its counter, the way into a member on a phone (the
// route, the reload and the success message when it closes with one) and on a tablet (the
// highlight and the detail pane), and the permission codes that guard both.
#include "stafftesthelpers.h"

#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>

using namespace qorv;
using namespace qorv::employee;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kList = StaffSession::kList;
const QString kRefused = BasicFunction::kRefusedMessage;

// Keeps the controller's own order, so a comparison with a list of names checks the order of the
// rows as well as who is in them.
QStringList names(const StaffCtrl *c)
{
    QStringList out;
    for (const StaffResponse &s : c->staffs())
        out << s.name;
    return out;
}
} // namespace

// One server serves the whole case, while each test gets its own session from init, logs in with
// the layout and permission codes it needs and opens the list from it. A test then drives the
// controller, lets the requests settle with waitIdle and compares two sides: what the controller
// holds, and what the server recorded as sent. Skipping the wait would compare the state before
// the answer.
class TestStaffCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StaffSession> s;
    // Messages the refusal presenter was asked to show in the current test, in order. An empty
    // list means that no permission check refused anything.
    QStringList refusals;

    [[nodiscard]] const backend::RecordedRequest &lastList() const { return server.requestsTo(kList).last(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StaffSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<StaffSession>(server);
        refusals.clear();
        // The second callback collects the refusal text in place of showing it, which lets a test
        // compare it with kRefused.
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The presenter's callback captures this test object, so it is replaced after each test
        // and does not stay installed beyond it.
        BasicFunction::setPresenter({});
        s.reset();
    }

    void theFirstPage()
    {
        s->login();
        StaffCtrl *c = s->openList();
        // The tester checks the model's signals and indexes from here on and reports a breach as a
        // failure of the running test. It is created after the first load, so it sees the later
        // changes, not that load.
        QAbstractItemModelTester tester(c->staffsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(lastList().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(lastList().queryValue("size"), QStringLiteral("10"));
        QCOMPARE(lastList().queryValue("keyword"), QString());
        QCOMPARE(names(c), (QStringList{"Trần Minh Khoa", "Nguyễn Thị Thu Hà", "Lê Văn Tùng", "Đỗ Thị Mai"}));
        // Row 2 is the third name above, Lê Văn Tùng, a member without a phone number.
        QCOMPARE(c->staffsModel()->get(2).value("phoneNumber").toString(), QString());
        // The expected title is the text key itself; theTitleFollowsTheDisplayConfiguration covers
        // the case where a configured name replaces it.
        QCOMPARE(c->title(), QStringLiteral("staff_staff"));
        QVERIFY(!c->isTabletLayout());
    }

    void theSearchAndItsFlags()
    {
        s->login();
        StaffCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->staffsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spaces around the typed word must be gone in the query, and the unaccented word
        // still has to find Tùng.
        c->functionSearch(QStringLiteral(" tung "));
        s->waitIdle();
        QVERIFY(c->isSearching());
        QCOMPARE(lastList().queryValue("keyword"), QStringLiteral("tung"));
        QCOMPARE(names(c), (QStringList{"Lê Văn Tùng"}));
        c->functionSearch(QStringLiteral("không ai"));
        s->waitIdle();
        QVERIFY(c->staffs().isEmpty());
        // The flag follows the keyword, not the result: a search that finds nobody is still a
        // search.
        QVERIFY(c->isSearching());
        // Emptying the field lists everyone again and drops the searching flag.
        c->functionSearch(QString());
        s->waitIdle();
        QVERIFY(!c->isSearching());
        QCOMPARE(c->staffs().size(), 4);
    }

    void aSlowAnswerOfAnOlderSearchIsDropped()
    {
        s->login();
        StaffCtrl *c = s->openList();
        // The scripted answer is held back for 300 ms and carries a member, id 99, who is in no
        // other answer. If his name turned up in the list, the older search would have overwritten
        // the newer one.
        server.addScript(Script::on("GET", kList)
                             .delay(300)
                             .json(QJsonObject{{"status", true},
                                 {"data", QJsonArray{QJsonObject{{"id", 99}, {"name", "Cũ"}}}}, {"count", 1}}));
        c->functionSearch(QStringLiteral("a"));
        c->functionSearch(QStringLiteral("tung"));
        tryVerify([&] { return names(c) == QStringList{"Lê Văn Tùng"}; }, "the newer search");
        // Waits past the 300 ms of the delayed answer. Without this the test could end before the
        // old answer had a chance to arrive, and would prove nothing.
        QTest::qWait(400);
        QCOMPARE(names(c), (QStringList{"Lê Văn Tùng"}));
    }

    void loadMoreAdvancesTheCounter()
    {
        s->login();
        StaffCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->staffsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Four members fit in a first page of ten, so page 1 adds nobody. The counter moves on all
        // the same: the requests go 0, 1, 2.
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(lastList().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->staffs().size(), 4);
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(lastList().queryValue("page"), QStringLiteral("2"));
        QVERIFY(!c->isLoadingMore());
        // A refresh starts again from page 0 and replaces the rows; appending them would give
        // eight members here.
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(lastList().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->staffs().size(), 4);
    }

    void aRefusedPageChangesNothing()
    {
        s->login();
        StaffCtrl *c = s->openList();
        // An answer with status false counts as a refusal even though the request itself
        // succeeded. The rows already loaded stay, and the reason is not shown to the user.
        server.addScript(Script::on("GET", kList).json(QJsonObject{{"status", false}, {"reason", "Lỗi"}}));
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(c->staffs().size(), 4);
        QCOMPARE(countShown("snackbar"), 0);
    }

    void openingOnAPhone_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("opens");
        // An id of 0 stands for a new member. The two refused rows each leave out the code that
        // guards their own way in: 0102 for opening a member, 0101 for adding one.
        QTest::newRow("a member") << qint64(3) << StaffSession::kAllCodes << true;
        QTest::newRow("a new member") << qint64(0) << StaffSession::kAllCodes << true;
        QTest::newRow("a member without 0102") << qint64(3) << QStringList{"0101", "0103"} << false;
        QTest::newRow("a new member without 0101") << qint64(0) << QStringList{"0102", "0103"} << false;
    }
    void openingOnAPhone()
    {
        QFETCH(qint64, id);
        QFETCH(QStringList, codes);
        QFETCH(bool, opens);
        s->login(StaffSession::kPhone, codes);
        StaffCtrl *c = s->openList();
        // Gives the detail a known page to open from. When the opening is refused, the route must
        // not become the detail's.
        Router::instance().push(QStringLiteral("/asker"));
        // openRow takes a row, not an id: row 2 is the member with id 3, the id which the route's
        // argument is compared with below.
        if (id == 0)
            c->addStaff();
        else
            c->openRow(2);
        QCOMPARE(SessionFixture::route() == StaffCtrl::kDetailRoute, opens);
        QCOMPARE(refusals, opens ? QStringList{} : QStringList{kRefused});
        if (!opens)
            return;
        QCOMPARE(SessionFixture::routeArgument().toLongLong(), id);
        // Closing with a message reloads the first page and shows it in green.
        const int before = int(server.requestsTo(kList).size());
        // The text handed to back is the closing page's result, and the list takes it as the sign
        // of a finished change: exactly one more list request, then the message.
        Router::instance().back(QStringLiteral("Cập nhật thông tin thành công!"));
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before + 1);
        QCOMPARE(
            snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Cập nhật thông tin thành công!"), true}));
    }

    void theBackButtonChangesNothing()
    {
        s->login();
        StaffCtrl *c = s->openList();
        Router::instance().push(QStringLiteral("/asker"));
        c->openRow(0);
        const int before = int(server.requestsTo(kList).size());
        // Closing without a result means that nothing was saved, so there is neither a reload nor
        // a message. Compare openingOnAPhone, where the result triggers both.
        Router::instance().back();
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before);
        QCOMPARE(countShown("snackbar"), 0);
    }

    void openingOnATablet()
    {
        s->login(StaffSession::kTablet);
        StaffCtrl *c = s->openList();
        StaffDetailCtrl *d = s->openDetail();
        // The pane's first opening shows the list's first member.
        QCOMPARE(d->staffModel().id, 1);
        c->openRow(2);
        s->waitIdle();
        QCOMPARE(c->selectedStaffId(), 3);
        QCOMPARE(d->staffModel().name, QStringLiteral("Lê Văn Tùng"));
        // With the wide layout the member goes to the pane beside the list, so no detail route may
        // be pushed over it.
        QCOMPARE(SessionFixture::route() == StaffCtrl::kDetailRoute, false);
        // The add button drops the highlight and empties the form.
        c->addStaff();
        s->waitIdle();
        QCOMPARE(c->selectedStaffId(), 0);
        QVERIFY(d->isNew());
        QCOMPARE(d->nameText(), QString());
    }

    void theTitleFollowsTheDisplayConfiguration()
    {
        s->login(StaffSession::kTablet);
        StaffCtrl *c = s->openList();
        DisplayConfigModel entry;
        entry.code = StaffCtrl::kConfigCode;
        entry.displayName = QStringLiteral("Nhân sự");
        entry.active = true;
        // The title is read right after the update, with no reload of the list in between, so it
        // has to follow the configuration at once.
        AppInfor::instance().updateDisplayConfig({entry});
        QCOMPARE(c->title(), QStringLiteral("Nhân sự"));
    }
};

QTEST_MAIN(TestStaffCtrl)
#include "tst_staffctrl.moc"
