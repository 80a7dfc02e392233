// The ordering of the member-card kinds against the in-process stand-in: the kinds as the
// back-end lists them, the moves of a drop (the first row fixed), "Lưu" sending ranks 1..N in
// the order shown (the body as sent, key order too) and storing them, the refusals, one save at a
// time, an empty list that cannot be saved, and the sheet that makes a new controller each time.
#include "platform/registry/registry.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

#include "tagpolicytesthelpers.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::tag;
using backend::CardPolicyEndpoints;
using backend::Script;

namespace {
// The order comes from kinds(), the controller's own list, while ranksShown reads the model; the
// tests check both so that the two cannot drift apart.
QStringList names(const TagSortCtrl &c)
{
    QStringList out;
    for (const TagModel &k : c.kinds())
        out << k.name;
    return out;
}

/// Opens the ordering sheet; `*done` once it closed. (Parameters live in the coroutine's frame,
/// unlike a lambda's captures.)
QCoro::Task<> openSortSheet(bool *done)
{
    co_await TagSortCtrlImp::showSortSheet();
    *done = true;
}

// Reads the `rank` role through the model, row by row, as a view would, so a model that was not
// refreshed after a move is caught here.
QList<int> ranksShown(TagSortCtrl &c)
{
    QList<int> out;
    for (int row = 0; row < c.kindsModel()->rowCount(); ++row)
        out << c.kindsModel()->get(row).value(QStringLiteral("rank")).toInt();
    return out;
}
} // namespace

class TestTagSortCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TagPolicySession> s;

    QMap<qint64, qint64> storedRanks()
    {
        QMap<qint64, qint64> out;
        for (const QJsonObject &k : server.collection(backend::CardEndpoints::kindsCollection)->records(101))
            out.insert(k.value("id").toInteger(), k.value("rank").toInteger());
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(TagPolicySession::startCase(server)); }
    // The answer with the kinds is set up before any test opens the sheet. A test that needs
    // another answer has to clear the scripts first.
    void init()
    {
        s = std::make_unique<TagPolicySession>(server);
        s->login();
        s->answerKinds();
    }
    void cleanup() { s.reset(); }

    void theKindsComeInTheBackEndsOrder()
    {
        TagSortCtrl *c = s->openSort();
        QAbstractItemModelTester tester(c->kindsModel());
        QCOMPARE(names(*c), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QCOMPARE(ranksShown(*c), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(server.requestsTo(TagPolicySession::kKindList).last().queryValue("keyword"), QString());
        QVERIFY(c->canSave());
    }

    // `to` names a gap between rows, counted before the dragged row is taken out. With four rows
    // the gaps run from 0 to 4: 1 to 4 puts B after D, and 1 to 2 is the gap just below B itself,
    // so nothing changes. Gap 0 would displace the fixed first row, and 9 and row 7 do not exist,
    // so those leave the order as it was.
    void aDropMovesTheRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        const QString a = QStringLiteral("Thẻ Thân thiết"), b = QStringLiteral("Thẻ Đồng"),
                      c = QStringLiteral("Thẻ Bạc"), d = QStringLiteral("Thẻ Vàng");
        QTest::newRow("B below D") << 1 << 4 << QStringList{a, c, d, b};
        QTest::newRow("D right below A") << 3 << 1 << QStringList{a, d, b, c};
        QTest::newRow("C up one") << 2 << 1 << QStringList{a, c, b, d};
        QTest::newRow("B on its own place") << 1 << 2 << QStringList{a, b, c, d};
        QTest::newRow("the first row") << 0 << 3 << QStringList{a, b, c, d};
        QTest::newRow("above the first") << 2 << 0 << QStringList{a, b, c, d};
        QTest::newRow("past the end") << 1 << 9 << QStringList{a, b, c, d};
        QTest::newRow("no such row") << 7 << 2 << QStringList{a, b, c, d};
    }
    void aDropMovesTheRow()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        TagSortCtrl *c = s->openSort();
        // Attached before the move, so the tester checks the model's signals while reOrder runs
        // and not only the final rows.
        QAbstractItemModelTester tester(c->kindsModel());
        c->reOrder(from, to);
        QCOMPARE(names(*c), order);
        // Every row shows its new rank.
        QCOMPARE(ranksShown(*c), (QList<int>{1, 2, 3, 4}));
        // sortPosition counts from 0 and rank from 1: the row at index 2 has position 2 and rank
        // 3. This holds after a move that was turned down as well.
        for (int row = 0; row < c->kinds().size(); ++row)
            QCOMPARE(c->kinds().at(row).sortPosition, std::optional<int>(row));
    }

    void saveSendsRanksOneToNInTheOrderShown()
    {
        TagSortCtrl *c = s->openSort();
        // A spy counts only what is emitted after it was made, so it has to exist before
        // saveOrder.
        QSignalSpy saved(c, &TagSortCtrl::saved);
        c->reOrder(1, 4); // A, C, D, B
        c->saveOrder();
        // Saving is asynchronous; the request and the stored ranks are looked at only once `saved`
        // has come.
        QTRY_COMPARE(saved.size(), 1);
        const auto sent = server.requestsTo(CardPolicyEndpoints::sortPath);
        QCOMPARE(sent.size(), 1);
        // A, C, D and B have the ids 3, 2, 1 and 5, so the ranks follow the order shown and not
        // the ids. The bytes are compared, so added white space would fail too.
        QCOMPARE(sent.first().body,
            QByteArray(R"([{"id":3,"rank":1},{"id":2,"rank":2},{"id":1,"rank":3},{"id":5,"rank":4}])"));
        QCOMPARE(storedRanks(), (QMap<qint64, qint64>{{3, 1}, {2, 2}, {1, 3}, {5, 4}}));
        const auto snack = snackBars();
        QVERIFY(!snack.isEmpty());
        QCOMPARE(snack.last().first, QStringLiteral("Sắp xếp thẻ thành công"));
        QCOMPARE(snack.last().second, QVariant(true));
        // Opened again, the sheet lists the kinds in the order saved.
        s->closeAll();
        QCOMPARE(names(*s->openSort()), (QStringList{"Thẻ Thân thiết", "Thẻ Bạc", "Thẻ Vàng", "Thẻ Đồng"}));
    }

    void aRefusedSaveKeepsTheOrderOnScreen()
    {
        TagSortCtrl *c = s->openSort();
        QSignalSpy saved(c, &TagSortCtrl::saved);
        // The reason and the message differ on purpose: the snack bar checked below has to carry
        // the text from `message`, not "x".
        server.addScript(
            Script::on("POST", CardPolicyEndpoints::sortPath)
                .json(QJsonObject{{"status", false}, {"reason", "x"},
                    {"message", QJsonArray{QJsonObject{{"code", "E"}, {"message", "Không thể sắp xếp"}}}}}));
        c->reOrder(3, 1);
        c->saveOrder();
        // Waits for the end of the save itself, because `saved` must not be emitted on a refusal.
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(saved.size(), 0);
        QCOMPARE(names(*c), (QStringList{"Thẻ Thân thiết", "Thẻ Vàng", "Thẻ Đồng", "Thẻ Bạc"}));
        QCOMPARE(snackBars().last().first, QStringLiteral("Không thể sắp xếp"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        // The button is usable again, so the same order can be sent once more.
        QVERIFY(c->canSave());
    }

    void aSecondPressWhileSavingDoesNothing()
    {
        TagSortCtrl *c = s->openSort();
        // The delayed answer keeps the first save under way while the second press is made.
        server.addScript(Script::on("POST", CardPolicyEndpoints::sortPath).delay(400));
        c->saveOrder();
        // Checked without waiting: isSaving has to be set before saveOrder returns, or a quick
        // second press would slip through.
        QVERIFY(c->isSaving());
        QVERIFY(!c->canSave());
        c->saveOrder();
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 1);
    }

    void anEmptyListCannotBeSaved()
    {
        // init has already set up the full list, so that answer is removed before the empty one is
        // added.
        server.clearScripts();
        s->answerKinds(QJsonArray());
        TagSortCtrl *c = s->openSort();
        QSignalSpy canSave(c, &TagSortCtrl::canSaveChanged);
        QCOMPARE(c->kinds().size(), 0);
        QVERIFY(!c->canSave());
        c->saveOrder();
        // Gives a request sent by mistake the time to arrive; without it the count could be 0
        // merely because it was read too early.
        s->waitIdle();
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 0);
        QCOMPARE(canSave.size(), 0);
    }

    void aFailedLoadLeavesTheSheetEmpty()
    {
        server.clearScripts();
        // A load that fails ends like an empty list: no rows, and nothing to save.
        server.addScript(Script::on("GET", TagPolicySession::kKindList).status(500).always());
        TagSortCtrl *c = s->openSort();
        QCOMPARE(c->kinds().size(), 0);
        QVERIFY(!c->canSave());
    }

    void theSheetMakesANewControllerEachTime()
    {
        bool done = false;
        // The task is not awaited; it starts at once and goes on until the sheet closes. It writes
        // to a local, so the test waits for `done` before it moves on.
        openSortSheet(&done);
        QTRY_VERIFY(Registry::instance().find<TagSortCtrl>() != nullptr);
        TagSortCtrl *first = Registry::instance().find<TagSortCtrl>();
        QCOMPARE(sheets().last(), QStringLiteral("TagSortSheet.qml"));
        QTRY_COMPARE(first->kinds().size(), 4);
        // An unsaved move, so that the second opening can show that it was dropped.
        first->reOrder(1, 4);
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(done);
        // Once the entry is gone `first` must not be used any more, and whatever find returns
        // later belongs to the second sheet.
        QTRY_VERIFY(Registry::instance().find<TagSortCtrl>() == nullptr);
        // Dismissed: nothing was sent; opened again, the back-end's order shows.
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 0);
        bool again = false;
        openSortSheet(&again);
        QTRY_VERIFY(Registry::instance().find<TagSortCtrl>() != nullptr);
        TagSortCtrl *second = Registry::instance().find<TagSortCtrl>();
        QTRY_COMPARE(second->kinds().size(), 4);
        QCOMPARE(names(*second), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(again);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestTagSortCtrl)
#include "tst_tagsortctrl.moc"
