// A writer killed with SIGKILL in the middle of a stream of puts loses none it acknowledged. The
// test binary is also the writer: started with --writer <folder> it puts records until killed and
// prints the key of each put once put() has returned.
#include "platform/store/localstore.h"
#include "session/model/lastcompany.h"
#include "session/model/sessionadapters.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace qorv;

namespace {
const QByteArray BoxKeyBytes(32, '\x5a');

QString nameFor(qint64 key)
{
    return QStringLiteral("Cửa hàng số %1").arg(key);
}

int runWriter(const QString &folder)
{
    LocalStore store;
    session::registerAdapters(store);
    if (!store.open(folder)) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(store.lastError()));
        return 2;
    }
    auto plain = store.openBox(QStringLiteral("OrderOfflineAdapterTillora v.2.7.2"));
    auto sealed = store.openBox(QStringLiteral("Tillora"), BoxKeyBytes);
    if (!plain || !sealed)
        return 3;
    for (qint64 i = 0;; ++i) {
        auto company = std::make_shared<LastCompany>();
        company->id = i;
        company->name = nameFor(i);
        company->displayConfig = QString(300, QLatin1Char('x')); // make each write a few hundred bytes
        const auto key = plain->add(QVariant::fromValue(company));
        if (!key || *key != i)
            return 4;
        // Every tenth put is a batch into the encrypted box.
        if (i % 10 == 0
            && !sealed->putAll({{QStringLiteral("batch %1 a").arg(i), i}, {QStringLiteral("batch %1 b").arg(i), -i}}))
            return 5;
        std::printf("ack %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}
} // namespace

class TestBoxDurability : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedWriterLosesNoAcknowledgedPut_data()
    {
        QTest::addColumn<int>("acksBeforeKill");
        QTest::newRow("early") << 5;
        QTest::newRow("later") << 120;
    }
    void killedWriterLosesNoAcknowledgedPut()
    {
        QFETCH(int, acksBeforeKill);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QProcess writer;
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), dir.path()});
        QVERIFY(writer.waitForStarted());
        QByteArray out;
        while (out.count('\n') < acksBeforeKill) {
            QVERIFY2(writer.waitForReadyRead(20000), writer.readAllStandardError().constData());
            out += writer.readAllStandardOutput();
        }
        writer.kill(); // SIGKILL, in the middle of the stream
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        out += writer.readAllStandardOutput();

        QList<qint64> acked;
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("ack "))
                acked.append(line.mid(4).toLongLong());
        }
        QVERIFY(acked.size() >= acksBeforeKill);

        LocalStore store;
        QVERIFY(session::registerAdapters(store));
        QVERIFY2(store.open(dir.path()), qPrintable(store.lastError()));
        auto plain = store.openBox(QStringLiteral("OrderOfflineAdapterTillora v.2.7.2"));
        auto sealed = store.openBox(QStringLiteral("Tillora"), BoxKeyBytes);
        QVERIFY2(plain && sealed, qPrintable(store.lastError()));
        for (const qint64 key : acked) {
            const auto company = plain->getRecord<LastCompany>(key);
            QVERIFY2(company, qPrintable(QStringLiteral("acknowledged key %1 is missing").arg(key)));
            QCOMPARE(*company->name, nameFor(key));
            if (key % 10 == 0) {
                QCOMPARE(sealed->get(QStringLiteral("batch %1 a").arg(key)).toLongLong(), key);
                QCOMPARE(sealed->get(QStringLiteral("batch %1 b").arg(key)).toLongLong(), -key);
            }
        }
        // At most the one put in flight got in without its acknowledgement.
        QVERIFY(plain->length() == acked.size() || plain->length() == acked.size() + 1);
        // Batches are all or nothing.
        QCOMPARE(sealed->length() % 2, 0);
        const auto next = plain->add(QStringLiteral("after the crash"));
        QCOMPARE(next, std::optional<qint64>(plain->length() - 1));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestBoxDurability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxdurability.moc"
