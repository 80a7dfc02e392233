/*
 * Exercises the Hive repository helpers against a box in a store that a fresh SessionFixture
 * provides for each test. init() registers the record adapters, opens the item box and stores
 * company 101 in the session box; the tests add records and then list or sort them through the
 * helpers, which pick the company from that session value. Other tests hand the helpers a plain or
 * asynchronous operation and check the response made from it: status 2 for success, status 5 with
 * an error text for failure. cleanup() releases the box before the fixture.
 */
#include "platform/async/promise.h"
#include "platform/store/recordadapter.h"
#include "repository/hive/baserepositoryhive.h"

#include <QTest>

#include <stdexcept>

#include "sessionfixture.h"

using namespace qorv;
using namespace qorv::test;

namespace {

/// A record of an offline box: a company, a name and the time of its last change.
struct OfflineItem
{
    // Without a value the record belongs to no company; such records are listed when the session
    // holds no company either.
    std::optional<qint64> comId;
    QString name;
    std::optional<QDateTime> updateTime;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("comId", &OfflineItem::comId), rec::field("name", &OfflineItem::name),
            rec::field("updateTime", &OfflineItem::updateTime)};
    }
    static constexpr auto storedFields()
    {
        return std::tuple{stored::field(0, &OfflineItem::comId), stored::field(1, &OfflineItem::name),
            stored::field(2, &OfflineItem::updateTime)};
    }
};

/// A record type without a company.
struct Counter
{
    qint64 value = 0;
    static constexpr auto storedFields() { return std::tuple{stored::field(0, &Counter::value)}; }
};

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and
// reopened after it.
Q_DECLARE_METATYPE(std::shared_ptr<OfflineItem>)
Q_DECLARE_METATYPE(std::shared_ptr<Counter>)

namespace {

// The number is the type id written in front of a stored record. It must differ from that of
// CounterAdapter, since both are registered with the same store.
class OfflineItemAdapter final : public RecordAdapter<OfflineItem, 200>
{
};
class CounterAdapter final : public RecordAdapter<Counter, 201>
{
};

// Gives a local time on one fixed day, so that at(9), at(10) and at(11) differ by the hour alone.
QDateTime at(int hour)
{
    return QDateTime(QDate(2024, 5, 7), QTime(hour, 0));
}

QStringList names(const QList<std::shared_ptr<OfflineItem>> &list)
{
    QStringList out;
    for (const auto &i : list)
        out.append(i->name);
    return out;
}

} // namespace

class TestBaseRepositoryHive : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<Box> items;

    void add(std::optional<qint64> company, const QString &name, std::optional<QDateTime> updated = std::nullopt)
    {
        // A failing QVERIFY returns from this helper and not from the calling test: the failure is
        // recorded, but the test goes on with one record fewer.
        QVERIFY(items->add(QVariant::fromValue(std::make_shared<OfflineItem>(OfflineItem{company, name, updated}))));
    }

private Q_SLOTS:
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        // The adapters are registered before the box is opened, because a stored record cannot be
        // decoded while its type id is unknown.
        QVERIFY(fx->store->registerAdapter(std::make_shared<OfflineItemAdapter>()));
        QVERIFY(fx->store->registerAdapter(std::make_shared<CounterAdapter>()));
        items = fx->store->openBox(QStringLiteral("OfflineItemAdapterTillorav.2.7.2"));
        QVERIFY(items);
        // Company 101 is the current one in each test until the test itself changes or removes the
        // key.
        fx->box->put(SessionKeys::comId, qint64(101));
    }
    void cleanup()
    {
        // The box is let go first, while the store that opened it still exists.
        items.reset();
        fx.reset();
    }

    void wrapsWhatTheOperationReturns()
    {
        auto value = BaseRepositoryHive::baseRepositoryHive<int>([] { return 42; });
        QCOMPARE(value.status, 2);
        QCOMPARE(value.message, QStringLiteral("Thành công!"));
        QCOMPARE(value.data, std::optional<int>(42));

        // An operation that returns nothing counts as a success, but its response carries no data.
        auto nothing = BaseRepositoryHive::baseRepositoryHive<int>([] {});
        QCOMPARE(nothing.status, 2);
        QCOMPARE(nothing.message, QStringLiteral("Thành công!"));
        QVERIFY(!nothing.data);
        // An empty optional is passed on as missing data; it is not wrapped as a value that
        // happens to be empty.
        QVERIFY(!BaseRepositoryHive::baseRepositoryHive<int>([] { return std::optional<int>(); }).data);

        // An operation that reported for itself is returned unchanged.
        auto own = BaseRepositoryHive::baseRepositoryHive<int>(
            [] { return BaseResponseHive<int>::failure(QStringLiteral("x")); });
        QCOMPARE(own.status, 5);
        QCOMPARE(own.message, QStringLiteral("Mã lỗi :x"));

        // The return type is spelled out because a body that only throws would be deduced as void,
        // which is the case tested above.
        auto thrown
            = BaseRepositoryHive::baseRepositoryHive<int>([]() -> int { throw std::runtime_error("disk full"); });
        QCOMPARE(thrown.status, 5);
        QCOMPARE(thrown.message, QStringLiteral("Mã lỗi :disk full"));
        QVERIFY(!thrown.data);
    }

    void aStoreFailureIsAFailure()
    {
        // A put into a closed box, reported as the operation's own result.
        items->close();
        // put() reports failure through its return value and does not throw, so the operation has
        // to turn lastError() into a failure itself.
        const auto r = BaseRepositoryHive::baseRepositoryHive<bool>([this] {
            return items->put(1, 5) ? BaseResponseHive<bool>::success(true)
                                    : BaseResponseHive<bool>::failure(items->lastError());
        });
        QCOMPARE(r.status, 5);
        QVERIFY(r.message.startsWith(QStringLiteral("Mã lỗi :")));
        // The prefix alone would also pass the check above; the longer size proves that
        // lastError() supplied some text.
        QVERIFY(r.message.size() > QStringLiteral("Mã lỗi :").size());
        // Listing a closed box fails the same way.
        QCOMPARE(BaseRepositoryHive::getBoxByComId<OfflineItem>(items.get()).status, 5);
    }

    void asyncResultWaitsForTheOperation_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("status");
        QTest::newRow("a late failure") << true << 5;
        QTest::newRow("a late success") << false << 2;
    }
    void asyncResultWaitsForTheOperation()
    {
        QFETCH(bool, fails);
        QFETCH(int, status);
        // The lambda below captures a copy of the promise, and resolving this one resumes the
        // coroutine that waits on the copy.
        Promise<bool> written;
        // The operation finishes only when the test says; a failure must not come back as success.
        auto task = BaseRepositoryHive::baseRepositoryHiveAsync<int>([written]() -> QCoro::Task<BaseResponseHive<int>> {
            const bool ok = co_await written;
            if (!ok)
                co_return BaseResponseHive<int>::failure(QStringLiteral("the write failed"));
            co_return BaseResponseHive<int>::success(7);
        });
        // The promise is still open here, so a task that was already ready would have answered
        // without waiting for the operation.
        QVERIFY(!task.isReady());
        written.resolve(!fails);
        const auto r = finish(std::move(task));
        QCOMPARE(r.status, status);
        // For the row with fails = true the promise resolves to false, giving status 5 and no
        // data; the other row gives status 2 and the value 7.
        QCOMPARE(r.data.has_value(), !fails);
    }

    void asyncThrowAfterAWait()
    {
        Promise<int> later;
        auto task = BaseRepositoryHive::baseRepositoryHiveAsync<int>([later]() -> QCoro::Task<int> {
            // The wait comes first so that the exception is thrown after a suspension point, when
            // it can no longer be caught around the plain call of the operation.
            const int v = co_await later;
            if (v < 0)
                throw std::runtime_error("bad record");
            co_return v;
        });
        later.resolve(-1);
        const auto r = finish(std::move(task));
        QCOMPARE(r.status, 5);
        QCOMPARE(r.message, QStringLiteral("Mã lỗi :bad record"));
    }

    void listsTheCurrentCompany()
    {
        // Two records of company 101, one of 102 and one of none, interleaved so that the expected
        // lists also show that box order is kept.
        add(101, QStringLiteral("Cà phê sữa"));
        add(102, QStringLiteral("Xăng RON 95"));
        add(101, QStringLiteral("Bạc xỉu"));
        add(std::nullopt, QStringLiteral("Không cửa hàng"));
        QCOMPARE(names(*BaseRepositoryHive::getBoxByComId<OfflineItem>(items.get()).data),
            QStringList({"Cà phê sữa", "Bạc xỉu"}));
        // After a change of store the other store's records show; they stayed in the box.
        fx->box->put(SessionKeys::comId, qint64(102));
        QCOMPARE(
            names(*BaseRepositoryHive::getBoxByComId<OfflineItem>(items.get()).data), QStringList({"Xăng RON 95"}));
        // Listing filters and does not delete: all four records are still there after two listings
        // for different companies.
        QCOMPARE(items->length(), 4);
        // No store stored: only the records without one.
        fx->box->remove(SessionKeys::comId);
        QCOMPARE(
            names(*BaseRepositoryHive::getBoxByComId<OfflineItem>(items.get()).data), QStringList({"Không cửa hàng"}));
    }

    void aTypeWithoutACompanyListsAll()
    {
        // Counter has no comId field, so there is nothing to filter by and both records are listed
        // although the session holds company 101.
        auto counters = fx->store->openBox(QStringLiteral("counters"));
        counters->add(QVariant::fromValue(std::make_shared<Counter>(Counter{3})));
        counters->add(QVariant::fromValue(std::make_shared<Counter>(Counter{4})));
        const auto r = BaseRepositoryHive::getBoxByComId<Counter>(counters.get());
        QCOMPARE(r.status, 2);
        QCOMPARE(r.data->size(), 2);
        QCOMPARE(r.data->at(1)->value, qint64(4));
    }

    void sortsByNameWithoutCaseOrAccents()
    {
        // Plain code point order would give another result: Ă (U+0102) would come after B and C,
        // and the lower-case "banh" after "Cà phê sữa".
        for (const char *n : {"Cà phê sữa", "Bánh", "banh", "BANH", "Đá me", "Ăn vặt"})
            add(101, QString::fromUtf8(n));
        // Belongs to another company, so it must be missing from the sorted list: sorting works on
        // the filtered records.
        add(102, QStringLiteral("Bánh khác cửa hàng"));
        const auto r = BaseRepositoryHive::sortListAlphabet<OfflineItem>(items.get());
        QCOMPARE(r.status, 2);
        // Bánh, banh and BANH compare equal and keep their box order; Bánh comes before Cà.
        QCOMPARE(names(*r.data), QStringList({"Ăn vặt", "Bánh", "banh", "BANH", "Cà phê sữa", "Đá me"}));
    }

    void sortsByUpdateTimeNewestFirst()
    {
        add(101, QStringLiteral("10:00"), at(10));
        add(101, QStringLiteral("none"));
        add(101, QStringLiteral("11:00"), at(11));
        // This optional holds a value, but an invalid one, unlike "none" above, which holds
        // nothing. Both are treated as having no time and keep their box order at the end.
        add(101, QStringLiteral("invalid"), QDateTime());
        add(101, QStringLiteral("09:00"), at(9));
        const auto r = BaseRepositoryHive::sortListByUpdateTime<OfflineItem>(items.get());
        // Records without a time go last instead of failing the whole list.
        QCOMPARE(r.status, 2);
        QCOMPARE(names(*r.data), QStringList({"11:00", "10:00", "09:00", "none", "invalid"}));
    }

    void survivesARestart()
    {
        add(101, QStringLiteral("Bạc xỉu"), at(8));
        // Opens the store anew, so the adapters are registered again before the box is opened and
        // its record is decoded.
        fx->openStore();
        QVERIFY(fx->store->registerAdapter(std::make_shared<OfflineItemAdapter>()));
        items = fx->store->openBox(QStringLiteral("OfflineItemAdapterTillorav.2.7.2"));
        // key_com_id now reads back as a stored number.
        const auto r = BaseRepositoryHive::sortListByUpdateTime<OfflineItem>(items.get());
        QCOMPARE(names(*r.data), QStringList({"Bạc xỉu"}));
        // Comparing the time as well shows that it came back from storage as the same instant, not
        // just that the record was found.
        QCOMPARE(r.data->first()->updateTime, std::optional<QDateTime>(at(8)));
    }
};

QTEST_GUILESS_MAIN(TestBaseRepositoryHive)
#include "tst_baserepositoryhive.moc"
