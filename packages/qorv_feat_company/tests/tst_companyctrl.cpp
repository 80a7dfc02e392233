// The store list's controller against the in-process stand-in: the first page and its query, the
// stores flattened with their owner company's fields, the grouping and its open groups (which
// survive a reload), the session's store, a refused list and no answer, a slow answer of an older
// load, and the way into a store or an addition on a phone (the route, the reload and the message
// when it closes after a save) and on a tablet (the form beside the list), with the permission
// codes that guard it.
#include "companytesthelpers.h"

#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>

using namespace qorv;
using namespace qorv::company;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kList = CompanySession::kList;
const QString kRefused = BasicFunction::kRefusedMessage;
const QString kOwnerName = QStringLiteral("Trần Minh Khoa");

QList<qint64> ids(const CompanyCtrl *c)
{
    QList<qint64> out;
    for (const Company &s : c->stores())
        out << s.id;
    return out;
}

/// The rows as "H<owner>:<badge>" for a header or "S<id>" for a store.
QStringList shape(const CompanyCtrl *c)
{
    // For owner company 501 with two branches and its group open, this gives "H501:2", "S101",
    // "S102".
    QStringList out;
    for (const CompanyListRow &r : c->rows())
        out << (r.header ? QStringLiteral("H%1:%2").arg(r.comOwnerId).arg(r.branchCount)
                         : QStringLiteral("S%1").arg(r.id));
    return out;
}
} // namespace

// Drives the store list's controller through real requests to one in-process server that all tests
// share. Each test gets a new CompanySession from init(), logs in with the layout and codes it
// needs, then opens the list. Because the server outlives the tests, request counts are compared
// with a count taken earlier in the same test, except where the session's own loads are counted.
class TestCompanyCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer so that cleanup() can end the session, closing its controllers, before the
    // next test builds its own.
    std::unique_ptr<CompanySession> s;
    QStringList refusals;

    [[nodiscard]] const backend::RecordedRequest &lastList() const { return server.requestsTo(kList).last(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(CompanySession::startCase(server)); }
    void init()
    {
        s = std::make_unique<CompanySession>(server);
        refusals.clear();
        // The first callback answers an offline attempt, the second receives the refusal text.
        // Collecting the texts lets a test check that exactly one refusal was shown, or none.
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The callbacks hold `this` and, in one test, a local counter, so they are removed before
        // the session is torn down.
        BasicFunction::setPresenter({});
        s.reset();
    }

    void theFirstPageAndItsQuery()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        // Checks the model's signals and indexes for as long as the test runs and reports a breach
        // as a test failure.
        QAbstractItemModelTester tester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Pages count from 0, so the first page is "0".
        QCOMPARE(lastList().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(lastList().queryValue("size"), QStringLiteral("10"));
        QCOMPARE(lastList().queryValue("sort"), QString());
        QCOMPARE(lastList().queryValue("keyword"), QString());
        QVERIFY(!c->isLoading());
        // The owner company's two stores, then the entry that stands for it.
        QCOMPARE(ids(c), (QList<qint64>{101, 102, 501}));
        for (const Company &store : c->stores()) {
            QCOMPARE(store.comOwnerId, 501);
            QCOMPARE(store.comOwnerName, kOwnerName);
            QCOMPARE(store.ownerName, kOwnerName);
            QCOMPARE(store.comOwnerTaxCode, QStringLiteral("8888000001"));
        }
        QVERIFY(c->stores().at(0).isCurrent);
        QVERIFY(!c->stores().at(1).isCurrent);
        QVERIFY(c->stores().at(2).parent);
        // Two, though three stores are held: entry 501 stands for the owner company and is no
        // branch, while storeCount() below includes it.
        QCOMPARE(c->caculateComOwnerChild(501), 2);
        QCOMPARE(c->storeCount(), 3);
        QVERIFY(!c->hasAdding());
    }

    void theGroupsOpenCloseAndSurviveAReload()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Every group starts closed.
        QCOMPARE(shape(c), (QStringList{"H501:2"}));
        // Groups are toggled by the owner company's id, not by row number.
        c->toggleGroup(501);
        QCOMPARE(shape(c), (QStringList{"H501:2", "S101", "S102"}));
        QVERIFY(c->rows().at(0).open);
        QVERIFY(c->rows().at(1).isCurrent);
        // The returned task is not awaited; a QCoro task starts running when called, and
        // waitIdle() turns the event loop until requests stop coming.
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(shape(c), (QStringList{"H501:2", "S101", "S102"}));
        c->toggleGroup(501);
        QCOMPARE(shape(c), (QStringList{"H501:2"}));
    }

    void theSessionsStore()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        QCOMPARE(c->currentStore().name, QStringLiteral("Cà phê Gió Biển"));
        QCOMPARE(
            c->currentStore().address, QStringLiteral("12 Trần Hưng Đạo, phường Bạch Đằng, TP. Hạ Long, Quảng Ninh"));
        QCOMPARE(c->currentStore().comOwnerName, kOwnerName);
        // The "-001" ending shows that this comes from the session's own store record; the entries
        // in the list carry the owner company's code without it.
        QCOMPARE(c->currentStore().comOwnerTaxCode, QStringLiteral("8888000001-001"));
        // The id stays 0 although the session's store is 101, so this record can't serve to find
        // the store in the list.
        QCOMPARE(c->currentStore().id, 0);
        QCOMPARE(c->currentStoreMap().value("name").toString(), QStringLiteral("Cà phê Gió Biển"));
    }

    void aRefusedList_data()
    {
        QTest::addColumn<QJsonArray>("messages");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("with a message") << QJsonArray{QJsonObject{{"code", "ERR"}, {"message", "Lỗi hệ thống"}}}
                                        << QStringList{"Lỗi hệ thống"};
        // A refusal without a text still empties the list but shows no snackbar.
        QTest::newRow("without a message") << QJsonArray{} << QStringList{};
    }
    void aRefusedList()
    {
        QFETCH(QJsonArray, messages);
        QFETCH(QStringList, snacks);
        s->login();
        CompanyCtrl *c = s->openList();
        // Added after openList(), so the first load fills the list and only the refresh is
        // refused. Otherwise an empty list would prove nothing.
        server.addScript(Script::on("GET", kList).json(QJsonObject{{"status", false}, {"message", messages}}));
        c->onRefresh();
        s->waitIdle();
        // A refusal is an answer and replaces the list with nothing, unlike a missing answer,
        // which leaves it alone.
        QCOMPARE(c->storeCount(), 0);
        QVERIFY(c->rows().isEmpty());
        QCOMPARE(shownTexts("snackbar"), snacks);
        // The second value is false for an error and true for the green success message.
        if (!snacks.isEmpty())
            QCOMPARE(snackBars().last().second, QVariant(false));
        QVERIFY(!c->isLoading());
    }

    void noAnswerKeepsTheList()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        // Plain text with status 502 holds no envelope, so the repository returns nothing and the
        // controller has no list to put in place.
        server.addScript(Script::on("GET", kList).status(502).raw("Bad gateway", "text/plain"));
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(ids(c), (QList<qint64>{101, 102, 501}));
        QVERIFY(!c->isLoading());
    }

    void aSlowAnswerOfAnOlderLoadIsDropped()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        // The older load gets this answer, 300 ms late and holding only store 99; the newer one
        // gets the server's usual list.
        server.addScript(Script::on("GET", kList)
                             .delay(300)
                             .json(QJsonObject{{"status", true},
                                 {"data",
                                     QJsonArray{QJsonObject{{"id", 9}, {"name", "Cũ"},
                                         {"companies", QJsonArray{QJsonObject{{"id", 99}, {"name", "Cũ"}}}}}}}}));
        // Both loads start before either is answered, so the second makes the first one's ticket
        // outdated.
        c->getDataListCompany();
        c->getDataListCompany();
        tryVerify([&] { return !c->isLoading(); }, "the newer load");
        QCOMPARE(ids(c), (QList<qint64>{101, 102, 501}));
        // 400 ms outlasts the 300 ms delay, so the old answer has arrived by now. Without this
        // wait the last checks would pass even if store 99 were about to overwrite the list.
        QTest::qWait(400);
        QCOMPARE(ids(c), (QList<qint64>{101, 102, 501}));
        QVERIFY(!c->isLoading());
    }

    void openingOnAPhone_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a store") << false << CompanySession::kAllCodes << true;
        QTest::newRow("an addition") << true << CompanySession::kAllCodes << true;
        // Each refused row lacks just the one code its action needs: 2902 to open a store, 2901 to
        // add one. Holding the other two doesn't help.
        QTest::newRow("a store without 2902") << false << QStringList{"2901", "2903"} << false;
        QTest::newRow("an addition without 2901") << true << QStringList{"2902", "2903"} << false;
    }
    void openingOnAPhone()
    {
        QFETCH(bool, adding);
        QFETCH(QStringList, codes);
        QFETCH(bool, opens);
        s->login(CompanySession::kPhone, codes);
        CompanyCtrl *c = s->openList();
        // A phone has no form beside the list, so the form must be reached by a route.
        QVERIFY(!c->detailsCompanyCtrl());
        // Gives the router a known page to stay on, so a refused opening can be told from a
        // successful one.
        Router::instance().push(QStringLiteral("/asker"));
        // openStore() takes a place in the ungrouped list: place 1 is store 102 in {101, 102,
        // 501}.
        if (adding)
            c->addStore();
        else
            c->openStore(1);
        QCOMPARE(SessionFixture::route() == CompanyCtrl::kDetailRoute, opens);
        QCOMPARE(refusals, opens ? QStringList{} : QStringList{kRefused});
        // A refusal leaves the adding flag as it was.
        QCOMPARE(c->hasAdding(), opens);
        if (!opens)
            return;
        // The flag is empty until something is opened, then true for an addition and false for an
        // existing store.
        QCOMPARE(c->isAdding(), std::optional<bool>(adding));
        const QVariant argument = SessionFixture::routeArgument();
        if (adding) {
            // No argument is what tells the form to add a store instead of editing one.
            QVERIFY(!argument.isValid());
        } else {
            // The store travels as a map, so it is read back the way the form's route reads it.
            const Company opened = Company::fromVariant(argument);
            QCOMPARE(opened.id, 102);
            QCOMPARE(opened.comOwnerId, 501);
            QCOMPARE(opened.name, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        }
        // Closing after a save reloads the list and shows the back-end's message in green.
        const int before = int(server.requestsTo(kList).size());
        Router::instance().back(QStringLiteral("Thêm cửa hàng thành công"));
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before + 1);
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Thêm cửa hàng thành công"), true}));
    }

    void theBackButtonChangesNothing()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        Router::instance().push(QStringLiteral("/asker"));
        c->openStore(0);
        // Counted after the form opened, so that only a reload caused by closing it could change
        // the number.
        const int before = int(server.requestsTo(kList).size());
        // Going back without a result means nothing was saved; a text as the result is what brings
        // the reload and the message.
        Router::instance().back();
        s->waitIdle();
        QCOMPARE(int(server.requestsTo(kList).size()), before);
        QCOMPARE(countShown("snackbar"), 0);
    }

    void offlineOpensNothing()
    {
        s->login();
        CompanyCtrl *c = s->openList();
        int noInternet = 0;
        // Replaces the callbacks from init() to count the offline notice, while refusals are still
        // collected.
        BasicFunction::setPresenter({[&noInternet] { ++noInternet; }, [this](const QString &m) { refusals << m; }});
        Router::instance().push(QStringLiteral("/asker"));
        // Offline only around the one call: the list had to load first, and the process-wide flag
        // is restored before the checks, since a failed check leaves the function at once.
        AppConfig::instance().setIsOffline(true);
        c->addStore();
        AppConfig::instance().setIsOffline(false);
        QCOMPARE(noInternet, 1);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        QVERIFY(!c->hasAdding());
    }

    void openingOnATablet()
    {
        s->login(CompanySession::kTablet);
        CompanyCtrl *c = s->openList();
        // The form beside the list is registered with it and prepares an addition at once.
        DetailsCompanyCtrl *d = c->detailsCompanyCtrl();
        QVERIFY(d);
        // The one request comes from the form preparing its addition, which needs the owner
        // companies to choose from.
        QCOMPARE(server.requestsTo(CompanySession::kOwners).size(), 1);
        QVERIFY(d->isAdding());
        // The list's own flag is still unset: the form's starting state doesn't count as the user
        // having chosen to add.
        QVERIFY(!c->hasAdding());
        c->openStore(1);
        s->waitIdle();
        QCOMPARE(c->isAdding(), std::optional<bool>(false));
        QVERIFY(!d->isAdding());
        QCOMPARE(d->nameText(), QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        QCOMPARE(d->phoneText(), QStringLiteral("0203 3846 789"));
        QCOMPARE(d->editedOwnerName(), kOwnerName);
        QCOMPARE(d->editedOwnerTaxCode(), QStringLiteral("8888000001"));
        // On a tablet the form beside the list is filled in place and no route is pushed.
        QCOMPARE(SessionFixture::route() == CompanyCtrl::kDetailRoute, false);
        // The plus button empties the form and loads the owner companies again.
        c->addStore();
        s->waitIdle();
        QCOMPARE(c->isAdding(), std::optional<bool>(true));
        QVERIFY(d->isAdding());
        QCOMPARE(d->nameText(), QString());
        // One request from the start and one from the plus button, so opening a store for editing
        // in between asked for none.
        QCOMPARE(server.requestsTo(CompanySession::kOwners).size(), 2);
        // Once the owner companies are in, 501 is already chosen without any input.
        QCOMPARE(d->chosenOwnerId(), std::optional<qint64>(501));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same unit.
QTEST_MAIN(TestCompanyCtrl)
#include "tst_companyctrl.moc"
