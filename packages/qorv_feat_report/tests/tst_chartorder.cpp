// The remembered order of the dashboard cards: what a move writes, how a stored order is read,
// merged to the six chart keys and applied to the cards shown, and that it survives a restart.
#include "dashboard/chartordermanagement.h"
#include "dashboard/homechartlistmodel.h"

#include "platform/prefs/prefs.h"
#include "platform/store/binaryreader.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using namespace qorv::report;

using OrderMap = ChartOrderManagement::OrderMap;
// Lets OrderMap travel inside a QVariant, which is how addColumn<OrderMap>() and QFETCH carry it
// in the data-driven tests.
Q_DECLARE_METATYPE(OrderMap)

namespace {
// Builds an order from keys alone by looking up each identity in the default map, so
// {"key_line_chart", "key_flat_chart"} gives (key_line_chart, 2), (key_flat_chart, 1). The given
// sequence is kept. A key the default map doesn't hold is dropped silently, so a misspelt key
// shortens the expected order instead of failing here.
OrderMap orderOf(std::initializer_list<const char *> keys)
{
    OrderMap order;
    for (const char *k : keys) {
        const QString key = QString::fromLatin1(k);
        for (const auto &[defaultKey, identity] : ChartOrderManagement::defaultOrderMap()) {
            if (defaultKey == key)
                order.append({key, identity});
        }
    }
    return order;
}
// The shape an order has in the preferences: a list of two-element lists, key first, then the
// identity as a 64-bit integer. It serves both to seed a stored value and to state what the file
// should hold.
QVariant storedList(const OrderMap &order)
{
    QVariantList list;
    for (const auto &[key, identity] : order)
        list.append(QVariant(QVariantList{key, qint64(identity)}));
    return list;
}
} // namespace

class TestChartOrder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The path stays the same throughout one test, so a second Prefs opened on it finds what the
    // first one wrote.
    [[nodiscard]] QString file() const { return m_dir->path() + QStringLiteral("/prefs.dat"); }

    /// The stored order as the next run reads it from the file (QSettings caches within a run).
    [[nodiscard]] QVariant onDisk() const
    {
        // Goes to the file itself while a Prefs may still be open on it, so the comparison passes
        // only if the write has already reached the disk.
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        BinaryReader r(bytes);
        QVariant v;
        // A file that can't be opened or decoded gives an invalid QVariant, the same result as a
        // missing key.
        if (!r.readValue(v))
            return {};
        return v.toMap().value(QString::fromLatin1(ChartOrderManagement::PrefsKey));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before every data row too. Replacing the pointer deletes the previous directory, so no
    // row sees an order stored by another.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void defaultOrderHasSixKeys()
    {
        const OrderMap &d = ChartOrderManagement::defaultOrderMap();
        QCOMPARE(d.size(), 6);
        // Identities start at 1, so each one is its list position plus one and must not be used as
        // an index.
        QCOMPARE(d.at(0), qMakePair(QStringLiteral("key_flat_chart"), 1));
        QCOMPARE(d.at(1), qMakePair(QStringLiteral("key_line_chart"), 2));
        QCOMPARE(d.at(2), qMakePair(QStringLiteral("key_pie_chart"), 3));
        QCOMPARE(d.at(3), qMakePair(QStringLiteral("key_product_chart"), 4));
        QCOMPARE(d.at(4), qMakePair(QStringLiteral("key_product_chart_by_items"), 5));
        QCOMPARE(d.at(5), qMakePair(QStringLiteral("key_stock"), 6));
        QCOMPARE(ChartOrderManagement::chartKeyOf(3), QStringLiteral("key_pie_chart"));
        // An identity outside the map yields an empty key.
        QCOMPARE(ChartOrderManagement::chartKeyOf(9), QString());
    }

    void updateOrderWritesTheCardsShown_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<OrderMap>("stored");
        QTest::newRow("tablet: finance row above orders")
            << QList<int>{2, 1} << orderOf({"key_line_chart", "key_flat_chart"});
        QTest::newRow("phone: invoices first")
            << QList<int>{3, 2, 1} << orderOf({"key_pie_chart", "key_line_chart", "key_flat_chart"});
        // Identity 9 has no chart key, so {1, 9, 2} is stored as two entries with no gap or
        // placeholder between them.
        QTest::newRow("a card without a chart key is left out")
            << QList<int>{1, 9, 2} << orderOf({"key_flat_chart", "key_line_chart"});
    }
    void updateOrderWritesTheCardsShown()
    {
        QFETCH(QList<int>, cards);
        QFETCH(OrderMap, stored);
        Prefs prefs(file());
        ChartOrderManagement order(prefs);
        order.updateOrder(cards);
        QCOMPARE(order.stored(), stored);
        QCOMPARE(onDisk(), storedList(stored));
    }

    // Stored entries keep their places and the missing keys follow in default order. With line and
    // flat stored, the merge adds pie, product, product by items and stock, in that sequence.
    void readingMergesToSixKeys_data()
    {
        QTest::addColumn<OrderMap>("stored");
        QTest::addColumn<OrderMap>("handed");
        QTest::addColumn<bool>("writtenBack");
        QTest::newRow("tablet's two entries") << orderOf({"key_line_chart", "key_flat_chart"})
                                              << orderOf({"key_line_chart", "key_flat_chart", "key_pie_chart",
                                                     "key_product_chart", "key_product_chart_by_items", "key_stock"})
                                              << true;
        QTest::newRow("phone's three entries keep their places")
            << orderOf({"key_pie_chart", "key_flat_chart", "key_line_chart"})
            << orderOf({"key_pie_chart", "key_flat_chart", "key_line_chart", "key_product_chart",
                   "key_product_chart_by_items", "key_stock"})
            << true;
        // Deliberately not the default sequence, so falling back to the default order would show
        // up as a failure.
        const OrderMap six = orderOf({"key_stock", "key_line_chart", "key_flat_chart", "key_pie_chart",
            "key_product_chart", "key_product_chart_by_items"});
        QTest::newRow("six entries are applied unchanged") << six << six << false;
    }
    void readingMergesToSixKeys()
    {
        QFETCH(OrderMap, stored);
        QFETCH(OrderMap, handed);
        QFETCH(bool, writtenBack);
        Prefs prefs(file());
        QVERIFY(prefs.setValue(QString::fromLatin1(ChartOrderManagement::PrefsKey), storedList(stored)));
        ChartOrderManagement order(prefs);
        // Counted rather than flagged: handing over the stored order first and the merged one
        // afterwards would make two calls and fail.
        int calls = 0;
        OrderMap got;
        order.updateChartsByOrders([&](const OrderMap &m) {
            ++calls;
            got = m;
        });
        QCOMPARE(calls, 1);
        QCOMPARE(got, handed);
        QCOMPARE(onDisk(), storedList(writtenBack ? handed : stored));
    }

    void nothingStoredCallsNothingAndWritesNothing_data()
    {
        QTest::addColumn<QVariant>("stored");
        // An invalid QVariant marks the case where the test sets no value at all, leaving the key
        // absent.
        QTest::newRow("no value") << QVariant();
        QTest::newRow("an empty order") << QVariant(QVariantList{});
        QTest::newRow("not a list") << QVariant(QStringLiteral("key_flat_chart"));
        // The single entry has one number where a key and an identity belong. With no usable entry
        // left, the order counts as empty and is not filled up to six keys.
        QTest::newRow("damaged entries only") << QVariant(QVariantList{QVariant(QVariantList{qint64(1)})});
    }
    void nothingStoredCallsNothingAndWritesNothing()
    {
        QFETCH(QVariant, stored);
        Prefs prefs(file());
        if (stored.isValid())
            QVERIFY(prefs.setValue(QString::fromLatin1(ChartOrderManagement::PrefsKey), stored));
        ChartOrderManagement order(prefs);
        bool called = false;
        order.updateChartsByOrders([&](const OrderMap &) { called = true; });
        QVERIFY(!called);
        // The unusable value has to stay exactly as it was, neither removed nor replaced by the
        // default order.
        QCOMPARE(prefs.value(QString::fromLatin1(ChartOrderManagement::PrefsKey)), stored);
    }

    // newPosition names a gap counted before the card is lifted out, so three cards have gaps 0 to
    // 3. Moving down, a card lands one row above that number: in {2, 1, 3}, moving row 0 to gap 2
    // puts card 2 in row 1 and gives {1, 2, 3}.
    void reorderFollowsTheDropGap_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("oldPosition");
        QTest::addColumn<int>("newPosition");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QList<int>>("after");
        // The phone's cards: finance, orders, invoices.
        QTest::newRow("first of three to the end") << QList<int>{2, 1, 3} << 0 << 3 << true << QList<int>{1, 3, 2};
        QTest::newRow("last to the top") << QList<int>{2, 1, 3} << 2 << 0 << true << QList<int>{3, 2, 1};
        QTest::newRow("down by one") << QList<int>{2, 1, 3} << 0 << 2 << true << QList<int>{1, 2, 3};
        QTest::newRow("onto its own place") << QList<int>{2, 1, 3} << 1 << 1 << false << QList<int>{2, 1, 3};
        // Gap 2 lies directly below row 1, so the card would land where it already is. This must
        // return false and emit nothing.
        QTest::newRow("onto the gap after itself") << QList<int>{2, 1, 3} << 1 << 2 << false << QList<int>{2, 1, 3};
        // Rows run from 0 to 2 here, so 3 is past the end and the list stays untouched.
        QTest::newRow("a place that is not there") << QList<int>{2, 1, 3} << 3 << 0 << false << QList<int>{2, 1, 3};
    }
    void reorderFollowsTheDropGap()
    {
        QFETCH(QList<int>, cards);
        QFETCH(int, oldPosition);
        QFETCH(int, newPosition);
        QFETCH(bool, moved);
        QFETCH(QList<int>, after);
        HomeChartListModel model;
        // Attached while the model is still empty, so the signals of the initial fill are checked
        // as well as those of the move.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setIdentities(cards);
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        QCOMPARE(model.reorder(oldPosition, newPosition), moved);
        QCOMPARE(model.identities(), after);
        // A move must be announced as exactly one rowsMoved. A model reset, or a removal followed
        // by an insertion, would leave this count at 0.
        QCOMPARE(moves.size(), moved ? 1 : 0);
        for (int row = 0; row < model.count(); ++row)
            QCOMPARE(model.data(model.index(row), HomeChartListModel::IdentityRole).toInt(), after.at(row));
    }

    // The result follows the order's entries and keeps those that have a card. With pie, line,
    // flat and the rest applied to cards {1, 2}, identity 3 finds nothing, then 2 and 1 are taken,
    // giving {2, 1}.
    void applyingAnOrderToTheCardsShown_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<OrderMap>("order");
        QTest::addColumn<QList<int>>("after");
        const OrderMap phoneStored = orderOf({"key_pie_chart", "key_line_chart", "key_flat_chart", "key_product_chart",
            "key_product_chart_by_items", "key_stock"});
        QTest::newRow("phone order on a phone") << QList<int>{2, 1, 3} << phoneStored << QList<int>{3, 2, 1};
        // On a tablet the invoice entry finds no card; the finance row takes the finance entry's place.
        QTest::newRow("phone order on a tablet") << QList<int>{1, 2} << phoneStored << QList<int>{2, 1};
        // Card 3 has no entry and disappears instead of being appended, so a partial order must be
        // merged to six keys before it is applied.
        QTest::newRow("a card named by no entry is left out")
            << QList<int>{2, 1, 3} << orderOf({"key_flat_chart", "key_line_chart"}) << QList<int>{1, 2};
    }
    void applyingAnOrderToTheCardsShown()
    {
        QFETCH(QList<int>, cards);
        QFETCH(OrderMap, order);
        QFETCH(QList<int>, after);
        HomeChartListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setIdentities(cards);
        model.applyOrder(order);
        QCOMPARE(model.identities(), after);
    }

    void aMoveSurvivesARestart()
    {
        // GIVEN a phone dashboard (finance, orders, invoices) whose invoice card is dragged to the top
        {
            // The inner scope destroys the first run's objects before the file is opened again, so
            // nothing held in memory can carry the order across.
            Prefs prefs(file());
            ChartOrderManagement order(prefs);
            HomeChartListModel model;
            model.setIdentities({2, 1, 3});
            QVERIFY(model.reorder(2, 0));
            // Reordering the model stores nothing by itself; the new identities have to be handed
            // over after the move.
            order.updateOrder(model.identities());
        }
        // THEN the file holds the three cards in their new order
        QCOMPARE(onDisk(), storedList(orderOf({"key_pie_chart", "key_line_chart", "key_flat_chart"})));
        // WHEN the next run builds the dashboard
        Prefs prefs(file());
        ChartOrderManagement order(prefs);
        HomeChartListModel model;
        // The second run starts from the unmoved sequence, so {3, 2, 1} can come only from the
        // stored order.
        model.setIdentities({2, 1, 3});
        order.updateChartsByOrders([&](const OrderMap &m) { model.applyOrder(m); });
        // THEN the cards come back in that order and the stored order is merged to six keys
        QCOMPARE(model.identities(), (QList<int>{3, 2, 1}));
        // Reading alone extended the file from three entries to six, with the dragged cards still
        // in front.
        QCOMPARE(onDisk(),
            storedList(orderOf({"key_pie_chart", "key_line_chart", "key_flat_chart", "key_product_chart",
                "key_product_chart_by_items", "key_stock"})));
    }
};

QTEST_GUILESS_MAIN(TestChartOrder)
#include "tst_chartorder.moc"
