/*
 * Exercises the Prefs key-value store on a real file in a temporary folder that is new for each
 * test. A restart is imitated by opening a second Prefs on the same path, and once by decoding the
 * file's bytes directly with BinaryReader. The tests also fix what happens to removed keys, to
 * types that cannot be encoded, to a damaged file and to the default path.
 */
#include "platform/prefs/prefs.h"
#include "platform/store/binaryreader.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;

class TestPrefs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Gives the same path throughout one test, which is what lets a second Prefs find the values
    // of the first.
    QString file() const { return m_dir->path() + QStringLiteral("/prefs.dat"); }

private Q_SLOTS:
    // Has to run before a standard path is asked for: test mode moves those locations away from
    // the user's real settings, which defaultFileIsPerUser would otherwise open.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void valuesKeepTheirTypesAcrossRestarts()
    {
        // A fixed offset of 7 hours, 25200 seconds, rather than local time, so the result does not
        // depend on the machine's time zone.
        const QDateTime when(QDate(2024, 5, 7), QTime(9, 0), Qt::OffsetFromUTC, 7 * 3600);
        {
            // The inner scope destroys this object before the file is read below.
            Prefs prefs(file());
            QVERIFY(prefs.setValue(QStringLiteral("key_chart_order"), QVariantList{3, 1, 2}));
            // The comma in the second name shows that a list is not stored as joined text: it must
            // come back as two elements, not three.
            QVERIFY(prefs.setValue(
                QStringLiteral("last_product_names"), QStringList{QStringLiteral("Trà đá"), QStringLiteral("a, b")}));
            QVERIFY(prefs.setValue(QStringLiteral("count"), 5));
            QVERIFY(prefs.setValue(QStringLiteral("flag"), true));
            QVERIFY(prefs.setValue(QStringLiteral("ratio"), 2.5));
            QVERIFY(prefs.setValue(QStringLiteral("when"), when));
            QVERIFY(prefs.setValue(QStringLiteral("empty list"), QVariantList{}));
            QVERIFY(prefs.setValue(QStringLiteral("group/inner"), QStringLiteral("x")));
        }
        // QSettings shares its cache within a process, so read the file the way the next run will.
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        BinaryReader r(bytes);
        QVariant onDisk;
        QVERIFY2(r.readValue(onDisk), qPrintable(r.error()));
        // The file holds one encoded value, a map from the full key to the stored value.
        const QVariantMap map = onDisk.toMap();
        QCOMPARE(map.value(QStringLiteral("key_chart_order")), QVariant(QVariantList{qint64(3), qint64(1), qint64(2)}));
        // An int is widened when stored: 5 goes in as int and comes back as a 64-bit integer, as
        // do the elements of the list above.
        QCOMPARE(map.value(QStringLiteral("count")).metaType().id(), QMetaType::LongLong);
        QCOMPARE(map.value(QStringLiteral("flag")).metaType().id(), QMetaType::Bool);
        QCOMPARE(map.value(QStringLiteral("when")).toDateTime().offsetFromUtc(), 7 * 3600);

        Prefs prefs(file());
        QCOMPARE(prefs.value(QStringLiteral("key_chart_order")).toList().size(), 3);
        QCOMPARE(prefs.value(QStringLiteral("last_product_names")).toStringList(),
            (QStringList{QStringLiteral("Trà đá"), QStringLiteral("a, b")}));
        QCOMPARE(prefs.value(QStringLiteral("count")).toLongLong(), 5);
        QCOMPARE(prefs.value(QStringLiteral("flag")), QVariant(true));
        QCOMPARE(prefs.value(QStringLiteral("ratio")), QVariant(2.5));
        QCOMPARE(prefs.value(QStringLiteral("when")).toDateTime(), when);
        // QDateTime equality compares the instant only, so 09:00 at +7 equals 02:00 UTC. The
        // offset needs its own check.
        QCOMPARE(prefs.value(QStringLiteral("when")).toDateTime().offsetFromUtc(), 7 * 3600);
        // A stored empty list stays a list and does not turn into a missing value.
        QCOMPARE(prefs.value(QStringLiteral("empty list")), QVariant(QVariantList{}));
        QCOMPARE(prefs.value(QStringLiteral("group/inner")).toString(), QStringLiteral("x"));
    }

    void removeAndDefaults()
    {
        Prefs prefs(file());
        QVERIFY(!prefs.contains(QStringLiteral("key_chart_order")));
        QCOMPARE(prefs.value(QStringLiteral("key_chart_order"), QVariantList{0, 1}), QVariant(QVariantList{0, 1}));
        QVERIFY(prefs.setValue(QStringLiteral("key_chart_order"), QVariantList{1}));
        QVERIFY(prefs.contains(QStringLiteral("key_chart_order")));
        QVERIFY(prefs.remove(QStringLiteral("key_chart_order")));
        QVERIFY(!prefs.contains(QStringLiteral("key_chart_order")));
        Prefs reread(file());
        QVERIFY(!reread.contains(QStringLiteral("key_chart_order")));
    }

    // A type with no encoding is turned down at setValue, which returns false and leaves the key
    // absent.
    void valuesWithoutAnEncodingAreRefused()
    {
        Prefs prefs(file());
        QVERIFY(!prefs.setValue(QStringLiteral("point"), QVariant::fromValue(QPoint(1, 2))));
        QVERIFY(!prefs.contains(QStringLiteral("point")));
    }

    void damagedFileStartsEmpty()
    {
        {
            // The scope closes the file, so its bytes are on disk before Prefs opens it.
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x07\xff\xff\xff\x7f garbage");
        }
        Prefs prefs(file());
        QVERIFY(!prefs.contains(QStringLiteral("anything")));
        // Damage costs the old contents but does not block the store: a new value is accepted and
        // a second Prefs reads it.
        QVERIFY(prefs.setValue(QStringLiteral("key_chart_order"), QVariantList{2}));
        Prefs reread(file());
        // value(0) on an empty list gives an invalid variant, so a lost value fails the comparison
        // instead of indexing out of range.
        QCOMPARE(reread.value(QStringLiteral("key_chart_order")).toList().value(0).toLongLong(), 2);
    }

    void defaultFileIsPerUser()
    {
        QVERIFY(Prefs::defaultFilePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        Prefs prefs;
        QCOMPARE(prefs.filePath(), Prefs::defaultFilePath());
    }
};

QTEST_GUILESS_MAIN(TestPrefs)
#include "tst_prefs.moc"
