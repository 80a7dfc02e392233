/*
 * Checks the translation lookup and then the dialogs and sheets of the UI bus, without a window.
 * One small JSON table is loaded before the first test, and both the lookup rows and the
 * translated dialog message rest on it. The bus is a single shared instance, so each test that
 * uses it resets it first, then opens something and closes it by a direct call.
 */
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"

#include <QTemporaryFile>
#include <QTest>

using namespace qorv;

class TestTrUiBus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QTemporaryFile f;
        f.setAutoRemove(false);
        QVERIFY(f.open());
        f.write("{\"label_appName\":\"Tillora\",\"bills_homeSyncWaring\":\"Bạn có @number đơn hàng chưa đồng bộ\","
                "\"x_both\":\"@name và @nameFull\",\"login_fbLink\":null}");
        // Closing writes the buffered text out, so load(), which gets only the file's name, finds
        // the whole table.
        f.close();
        QVERIFY(Tr::instance().load(f.fileName()));
        QFile::remove(f.fileName());
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("text");
        QTest::newRow("key") << "label_appName" << QVariantMap() << "Tillora";
        QTest::newRow("unknown key") << "nope_key" << QVariantMap() << "nope_key";
        // A text that is no key comes back unchanged, so callers may pass either.
        QTest::newRow("plain text") << "Khách lẻ" << QVariantMap() << "Khách lẻ";
        QTest::newRow("placeholder") << "bills_homeSyncWaring" << QVariantMap{{"number", 3}}
                                     << "Bạn có 3 đơn hàng chưa đồng bộ";
        // Filling @name first would also hit the start of @nameFull and give "A và AFull".
        QTest::newRow("longer names first") << "x_both" << QVariantMap{{"name", "A"}, {"nameFull", "B"}} << "A và B";
    }
    void lookup()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, params);
        QFETCH(QString, text);
        QCOMPARE(Tr::instance().t(key, params), text);
    }

    // The table holds this key with a null value; it must still count as present.
    void linkKeysComeFromSettings() { QVERIFY(Tr::instance().contains(QStringLiteral("login_fbLink"))); }

    void dialogClosesBeforeItsActionRuns()
    {
        auto &bus = UiBus::instance();
        bus.reset();
        // No open count can be -1, so the comparison with 0 below fails if the action never runs.
        int countSeenByAction = -1;
        DialogRequest req;
        req.kind = QStringLiteral("confirm");
        req.message = QStringLiteral("label_appName");
        req.buttons = {{QStringLiteral("ok"), QStringLiteral("label_close"), QStringLiteral("confirm"), true,
            [&] { countSeenByAction = bus.openDialogCount(); }}};
        const auto id = bus.openDialog(req);
        QCOMPARE(bus.openDialogCount(), 1);
        QCOMPARE(bus.dialogs().first().toMap().value("message").toString(), QStringLiteral("Tillora"));
        bus.pressDialogButton(id, QStringLiteral("ok"));
        QCOMPARE(countSeenByAction, 0);
        QCOMPARE(bus.openDialogCount(), 0);
    }

    void backRespectsTheRequest()
    {
        auto &bus = UiBus::instance();
        bus.reset();
        DialogRequest keep;
        keep.backCloses = false;
        const auto id = bus.openDialog(keep);
        // The refused back leaves the dialog open: the first dismissal finds it, the second finds
        // nothing.
        QVERIFY(!bus.backOnDialog(id));
        QVERIFY(bus.dismissTopDialog());
        QVERIFY(!bus.dismissTopDialog());
    }

    void sheetResult()
    {
        auto &bus = UiBus::instance();
        bus.reset();
        QVariant got;
        // The lambda is named because its captures live in the closure, which must outlast the
        // suspended coroutine.
        auto open = [&]() -> QCoro::Task<> { got = co_await bus.showSheet({}); };
        // The task runs at once up to its co_await, so the sheet is already open on the next line;
        // closing it resumes the task before closeTopSheet returns.
        auto t = open();
        QCOMPARE(bus.openSheetCount(), 1);
        QVERIFY(bus.closeTopSheet(QStringLiteral("reset")));
        QCOMPARE(got.toString(), QStringLiteral("reset"));
    }
};

QTEST_GUILESS_MAIN(TestTrUiBus)
#include "tst_tr_uibus.moc"
