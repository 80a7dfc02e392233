// The offline customer copy: the records read from the back-end's JSON with their own defaults,
// the stored field numbers and their write order, what survives a restart, the copy holding the
// session's store only (filtered when read, replaced by each full pull, a pull of an ended session
// dropped), emptied at logout and at a change of store, and a second opening changing nothing.
#include "hive/boxcustomerdatahive.h"
#include "model/customerresponse.h"
#include "repository/customerrepository.h"
#include "routepagecustomer.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/store/box.h"
#include "platform/store/localstore.h"
#include "script.h"
#include "session/logout/configaccount.h"
#include "storetestsession.h"
#include "testjson.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;

namespace {
// Text that cannot be read gives a default record and a warning with the reason, so the test fails
// on a compared value, with its cause in the log, instead of on an empty optional.
CustomerOffline offline(const QByteArray &json)
{
    QString error;
    const auto c = rec::fromJsonText<CustomerOffline>(json, &error);
    if (!c)
        qWarning("unreadable: %s", qPrintable(error));
    return c.value_or(CustomerOffline{});
}

// Name and code follow from the id: makeCustomer(4, 101) is "Khách 4" with code "KH4" and type 1.
// Optional fields stay unset, which also makes it the record without a card.
CustomerOffline makeCustomer(qint64 id, qint64 comId, qint64 type = 1)
{
    CustomerOffline c;
    c.id = id;
    c.comId = comId;
    c.type = type;
    c.name = QStringLiteral("Khách %1").arg(id);
    c.code = QStringLiteral("KH%1").arg(id);
    return c;
}

QList<qint64> ids(const QList<CustomerOffline> &list)
{
    QList<qint64> out;
    for (const auto &c : list)
        out << c.id;
    return out;
}

// Unpacks the tuple of stored fields and appends each number through a comma fold, which runs from
// left to right. The result therefore shows the order in which the fields are declared, not a
// sorted one.
template<class T> QList<int> storedNumbers()
{
    QList<int> out;
    std::apply([&](const auto &...f) { (out.append(int(f.number)), ...); }, T::storedFields());
    return out;
}
} // namespace

class TestCustomerHive : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<LocalStore> store;
    // The hive reads this through a lambda at the time of use, so a test changes store, or ends
    // the session with nullopt, just by assigning it. The hive need not be built again.
    std::optional<qint64> comId = 101;
    std::unique_ptr<BoxCustomerDataHive> hive;

    // Both lambdas capture this rather than the present values, so they follow store and comId as
    // the tests replace them. The directory is the same each time, which is what lets a reopened
    // store find the earlier rows.
    void openStore()
    {
        store = std::make_unique<LocalStore>();
        QVERIFY(store->open(dir.path()));
        hive = std::make_unique<BoxCustomerDataHive>([this] { return store.get(); }, [this] { return comId; });
        QVERIFY(finish(hive->initHive()));
    }
    // The hive goes first because it works on a box of the store about to be closed. Whatever the
    // tests read afterwards comes from a new store and a new hive over the same directory, not
    // from memory.
    void restart()
    {
        hive.reset();
        store->close();
        openStore();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir.isValid());
        // Some tests leave another store or none behind, so the session is set back before the
        // store opens.
        comId = 101;
        openStore();
    }
    // The directory lasts for the whole class, so the box has to be deleted for the next test to
    // start empty. The deletion goes through the store, hence the order: hive, box, store.
    void cleanup()
    {
        hive.reset();
        store->deleteBoxFromDisk(BoxCustomerDataHive::BoxName);
        store.reset();
    }

    void readsTheBackEndsRecord()
    {
        const CustomerOffline bare = offline(R"({"id":7,"comId":101,"name":"Lan"})");
        // Keys missing from the JSON fall back to the record's own defaults: type becomes 1, not
        // 0, and the optional fields stay unset instead of turning into empty values.
        QCOMPARE(bare.type, 1);
        QCOMPARE(bare.gender, 0);
        QVERIFY(!bare.cardInformation);
        QVERIFY(!bare.note);
        QVERIFY(!bare.birthday);
        const CustomerOffline full = offline(
            R"({"id":2,"comId":101,"type":3,"gender":2,"birthday":"1990-05-12T00:00:00","note":"n","moneyBalance":5.5,)"
            R"("cardInformation":{"cardId":1,"cardCode":1001,"cardName":"Thẻ Vàng","point":120,"amount":150000,)"
            R"("rank":2,"accumValue":3500000,"redeemValue":1000}})");
        QCOMPARE(full.type, 3);
        QCOMPARE(full.gender, 2);
        // The text has no zone, so it is read as local time and the birthday stays on 12 May
        // wherever the test runs.
        QCOMPARE(full.birthday, QDateTime(QDate(1990, 5, 12), QTime(0, 0)));
        QVERIFY(full.cardInformation);
        QCOMPARE(*full.cardInformation,
            (CardInformationHive{1, 1001, QStringLiteral("Thẻ Vàng"), 120, 150000, 2, 3500000, 1000}));
        // Pins the written form: keys in declared order, and a whole amount still written as
        // 150000.0 because the field is a double, while the integer fields have no decimal point.
        QCOMPARE(rec::toJsonText(*full.cardInformation),
            QByteArray(R"({"cardId":1,"cardCode":1001,"cardName":"Thẻ Vàng","point":120,"amount":150000.0,)"
                       R"("rank":2,"accumValue":3500000,"redeemValue":1000})"));
        // Unset optionals are written as null, not left out, and defaults are written in full.
        // Only the start and end are compared, which is enough to fix the first and last keys and
        // their order.
        const QByteArray json = rec::toJsonText(bare);
        QVERIFY(json.startsWith(R"({"id":7,"name":"Lan","code":"","code2":"",)"));
        QVERIFY(json.endsWith(
            R"("birthday":null,"note":null,"moneyBalance":0.0,"pointBalance":0,"cardInformation":null,"gender":0})"));
    }

    void storedFieldNumbers()
    {
        // Pins number and place together: 17 to 22 are written between 12 and 13, so sorting the
        // fields by number would fail here. Rows already on disk carry these numbers, so a changed
        // one would no longer match them.
        QCOMPARE(storedNumbers<CustomerOffline>(),
            (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 22, 13, 14, 15, 16}));
        QCOMPARE(storedNumbers<CardInformationHive>(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        // The box is found by its name. A different name would open another, empty box and leave
        // the rows stored under this one behind.
        QCOMPARE(BoxCustomerDataHive::BoxName, QStringLiteral("CustomerOfflineAdaptertillora"));
    }

    void survivesARestart()
    {
        // Fills the optional fields and the card, with a half in the money values and a creation
        // time in UTC, so that a loss of precision, zone or nesting would show in the comparison.
        // The second record covers the unset side.
        CustomerOffline withCard = offline(
            R"({"id":2,"comId":101,"name":"Nguyễn Thị Lan","phoneNumber":"0912345678","type":2,"gender":2,)"
            R"("createTime":"2024-03-01T08:30:00.000Z","birthday":"1990-05-12T00:00:00","note":"quen",)"
            R"("pointBalance":120,"moneyBalance":150000.5,"normalizedName":"nguyen thi lan","city":"Quảng Ninh",)"
            R"("cardInformation":{"cardId":1,"cardCode":1001,"cardName":"Thẻ Vàng","point":120,"amount":150000.5,)"
            R"("rank":2,"accumValue":3500000,"redeemValue":1000}})");
        const CustomerOffline noCard = makeCustomer(4, 101);
        QVERIFY(hive->replaceAll({withCard, noCard}));
        restart();
        const auto back = hive->customers();
        QVERIFY(back);
        QCOMPARE(back->size(), 2);
        // Compares the whole record, so a field that is not stored fails here even without a check
        // of its own.
        QCOMPARE(back->at(0), withCard);
        QVERIFY(back->at(0).cardInformation);
        QCOMPARE(back->at(0).cardInformation->accumValue, 3500000);
        QCOMPARE(back->at(1), noCard);
        QVERIFY(!back->at(1).cardInformation);
    }

    void holdsTheSessionsStoreOnly()
    {
        QVERIFY(hive->replaceAll(
            {makeCustomer(3, 101, 3), makeCustomer(1, 101, 1), makeCustomer(9, 102, 1), makeCustomer(2, 101, 2)}));
        QCOMPARE(ids(*hive->customers()), (QList<qint64>{1, 2, 3})); // ascending, 102's left out
        // Three of the four rows: the one of store 102 was never written, not merely hidden when
        // read.
        QCOMPARE(hive->box()->length(), 3);
        // Another store's session sees none of them, even before a purge.
        comId = 102;
        // The rows of 101 are still in the box at this point; it is the filter on reading that
        // hides them.
        QVERIFY(hive->customers()->isEmpty());
        comId = std::nullopt;
        // No session store gives no value at all, which a caller can tell from the empty list of a
        // store without customers.
        QVERIFY(!hive->customers());
        QVERIFY(!hive->replaceAll({makeCustomer(5, 101)}));
        // The refused call left the box as it was: without a store the old rows are not cleared
        // either.
        QCOMPARE(hive->box()->length(), 3);
    }

    // Type 0 means no filter, and any other is matched exactly: a record of type 2 appears under 2
    // but is not added to the lists of 1 and 3.
    void offlineViewByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("all") << 0 << QList<qint64>{1, 2, 3};
        QTest::newRow("customers") << 1 << QList<qint64>{1};
        QTest::newRow("both") << 2 << QList<qint64>{2};
        QTest::newRow("suppliers") << 3 << QList<qint64>{3};
    }
    void offlineViewByType()
    {
        QFETCH(int, type);
        QFETCH(QList<qint64>, shown);
        QVERIFY(hive->replaceAll({makeCustomer(3, 101, 3), makeCustomer(1, 101, 1), makeCustomer(2, 101, 2)}));
        const auto view = hive->offlineCustomers(type);
        QVERIFY(view);
        QList<qint64> got;
        for (const CustomerResponse &c : *view)
            got << c.id;
        QCOMPARE(got, shown);
    }

    void offlineViewShowsNoBalances()
    {
        // Balances, city, district and card are all filled in here, so finding them blank below
        // shows that the mapping leaves them out. Gender is not carried over either: 2 goes in and
        // 1 comes out.
        CustomerOffline supplier = offline(
            R"({"id":3,"comId":101,"name":"NCC Hải Sản","code":"KH3","taxCode":"5701234567","type":3,"gender":2,)"
            R"("city":"Quảng Ninh","district":"Hồng Gai","moneyBalance":90000,"pointBalance":12,)"
            R"("createTime":"2024-03-01T08:30:00.000Z","cardInformation":{"cardId":1,"cardCode":1,"cardName":"V",)"
            R"("point":12,"amount":90000,"rank":1,"accumValue":0,"redeemValue":0}})");
        const CustomerResponse shown = supplier.mapToCustomerBE();
        QCOMPARE(shown.id, 3);
        QCOMPARE(shown.comId, 101);
        QCOMPARE(shown.type, 3);
        QCOMPARE(shown.taxCode, QStringLiteral("5701234567"));
        QCOMPARE(shown.createTime, QDateTime(QDate(2024, 3, 1), QTime(8, 30), Qt::UTC));
        QCOMPARE(shown.moneyBalance, 0.0);
        QCOMPARE(shown.pointBalance, 0);
        QCOMPARE(shown.gender, 1);
        QVERIFY(shown.city.isEmpty());
        QVERIFY(shown.district.isEmpty());
        QVERIFY(!shown.cardInformation);
        QVERIFY(!shown.active);
    }

    void aFullPullReplacesTheCopy()
    {
        QVERIFY(hive->replaceAll({makeCustomer(1, 101), makeCustomer(2, 101)}));
        // The second pull is not merged into the first: {1, 2} followed by {2, 3} leaves {2, 3}.
        QVERIFY(hive->replaceAll({makeCustomer(2, 101), makeCustomer(3, 101)}));
        QCOMPARE(ids(*hive->customers()), (QList<qint64>{2, 3})); // 1 was deleted on the back-end
        // An empty pull is a valid answer and empties the copy, unlike a failed one, which keeps
        // it.
        QVERIFY(hive->replaceAll({}));
        QVERIFY(hive->customers()->isEmpty());
    }

    void purgeEmptiesForGood()
    {
        QVERIFY(hive->replaceAll({makeCustomer(1, 101), makeCustomer(2, 101)}));
        const quint64 before = hive->generation();
        QVERIFY(hive->purge());
        // Each purge moves the generation on by one, so a value noted earlier shows whether a
        // purge has run since.
        QCOMPARE(hive->generation(), before + 1);
        QVERIFY(hive->customers()->isEmpty());
        // Opening again from disk shows that the rows were deleted there too, not only in memory.
        restart();
        QCOMPARE(hive->box()->length(), 0);
    }

    void aSecondOpeningChangesNothing()
    {
        QVERIFY(hive->replaceAll({makeCustomer(1, 101)}));
        const std::shared_ptr<Box> first = hive->box();
        QVERIFY(finish(hive->initHive()));
        // The very same box object: a holder of the first pointer goes on working with the live
        // box after a repeated opening.
        QCOMPARE(hive->box(), first);
        QCOMPARE(ids(*hive->customers()), (QList<qint64>{1}));
        QVERIFY(store->isAdapterRegistered(62));
        QVERIFY(store->isAdapterRegistered(41));
        // Without a local store nothing opens.
        BoxCustomerDataHive none([] { return nullptr; });
        // Opening reports failure and reading gives no value, but purging succeeds, as there is
        // nothing to empty.
        QVERIFY(!finish(none.initHive()));
        QVERIFY(!none.customers());
        QVERIFY(none.purge());
    }
};

/// The copy against the stand-in and the session: the pull, and the purges of the logout and of a
/// change of store.
class TestCustomerHiveSession : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> session;
    // The controller that the repositories are built on. It has to be initialised before them and
    // outlive their calls.
    ClosingPtr<BaseGetxController> owner;

    // Goes through the app's registration instead of building a hive directly. The tests never
    // hand their hive to ConfigAccount, so its purges can reach this one only by way of what is
    // registered here.
    std::shared_ptr<BoxCustomerDataHive> registeredHive()
    {
        AppRegistration app;
        registerCustomer(app);
        app.installServices();
        return BoxCustomerDataHive::registered(Services::process());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    // The login route is there for the logout test, which ends on that page. The store is put into
    // the registry with a deleter that does nothing, because the session's fixture owns it and a
    // second delete would crash. It must be there before registeredHive() opens the box.
    void init()
    {
        session = std::make_unique<StoreTestSession>(
            server, StoreTestSession::Time::Real, QStringList{QStringLiteral("/login")});
        session->enterStore(101, QStringLiteral("minhkhoa"));
        // The splash's local store, as the registry holds it.
        Registry::instance().put(std::shared_ptr<LocalStore>(session->fx->store.get(), [](LocalStore *) {}));
        owner.reset(new BaseGetxController());
        owner->onInit();
    }
    void cleanup()
    {
        // Closed before the session goes, while the services the controller was started with still
        // exist.
        owner.reset();
        session.reset();
    }

    void aPullFillsTheCopy()
    {
        const auto hive = registeredHive();
        QVERIFY(hive);
        QVERIFY(finish(hive->initHive()));
        // A row the pull does not bring back. Its absence afterwards shows that the copy was
        // replaced, not added to.
        hive->replaceAll({makeCustomer(999, 101)});
        CustomerRepository repo(owner.get());
        QVERIFY(finish(hive->pullFrom(repo)));
        const auto stored = hive->customers();
        QVERIFY(stored);
        QVERIFY(!stored->isEmpty());
        QVERIFY(!ids(*stored).contains(999));
        for (const CustomerOffline &c : *stored)
            QCOMPARE(c.comId, 101);
    }

    // Two ways to fail: a well-formed answer with HTTP 200 whose status is false, and a 500 whose
    // body is not JSON at all. Neither may be taken for an empty pull, which would wipe the copy.
    void aFailedPullKeepsTheCopy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 200 << J("{'status':false,'reason':'Lỗi','data':[]}");
        QTest::newRow("no answer") << 500 << QByteArray("oops");
    }
    void aFailedPullKeepsTheCopy()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const auto hive = registeredHive();
        QVERIFY(finish(hive->initHive()));
        QVERIFY(hive->replaceAll({makeCustomer(1, 101), makeCustomer(2, 101)}));
        server.addScript(
            backend::Script::on("GET", CustomerRepository::kOffline).status(status).raw(body, "application/json"));
        CustomerRepository repo(owner.get());
        QVERIFY(!finish(hive->pullFrom(repo)));
        QCOMPARE(ids(*hive->customers()), (QList<qint64>{1, 2}));
    }

    void aPullOfAnEndedSessionIsDropped()
    {
        const auto hive = registeredHive();
        QVERIFY(finish(hive->initHive()));
        // Only the delay is scripted. The purge starts after 50 ms, inside the event loop that
        // finish() runs, and so comes well before the answer at 300 ms.
        server.addScript(backend::Script::on("GET", CustomerRepository::kOffline).delay(300));
        CustomerRepository repo(owner.get());
        // The logout's purge runs while the answer is on its way.
        QTimer::singleShot(50, [] { finish(ConfigAccount::deleteDataBox()); });
        // The pull reports failure although an answer arrives. Storing it would put an ended
        // session's customers back into a copy that has just been emptied.
        QVERIFY(!finish(hive->pullFrom(repo)));
        QCOMPARE(hive->box()->length(), 0);
    }

    void emptiedAtLogoutAndStoreChange_data()
    {
        QTest::addColumn<bool>("logout");
        QTest::newRow("change of store") << false;
        QTest::newRow("logout") << true;
    }
    void emptiedAtLogoutAndStoreChange()
    {
        QFETCH(bool, logout);
        const auto hive = registeredHive();
        QVERIFY(finish(hive->initHive()));
        // Filled and checked first, since a length of 0 at the end would prove nothing on a box
        // that was empty from the start.
        QVERIFY(hive->replaceAll({makeCustomer(1, 101), makeCustomer(2, 101)}));
        // A change of store clears the offline data first; a logout does it among its steps.
        if (logout)
            finish(ConfigAccount::deleteDataAndGotoLogin());
        else
            QVERIFY(finish(ConfigAccount::deleteDataBox()));
        QCOMPARE(hive->box()->length(), 0);
    }
};

// Written out because QTEST_MAIN runs a single class. The results are joined with OR, so a failure
// in either class gives a non-zero exit code and the second still runs after the first fails. Each
// object has its own block, so the first one's store and temporary directory are gone before the
// session tests begin.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        TestCustomerHive t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestCustomerHiveSession t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
#include "tst_customerhive.moc"
