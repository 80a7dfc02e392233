// A cashier's machine losing power mid-save: a child process saves offline bills in a loop and
// prints each one the repository acknowledged; it is killed with SIGKILL at random moments and
// the store is reopened after each kill. Every acknowledged bill is there whole, no bill is there
// in part, and the numbers stay unique and without gaps.
#include "data/createorderofflinerepository.h"
#include "data/orderutilsdbrepository.h"

#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <map>
#include <set>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

constexpr int Rounds = 200;
constexpr int LinesPerBill = 3;

/// The child: saves bills until it is killed; "ack <bill id> <number> <payment id> <line ids>"
/// once a save has returned.
int runSaver(const QString &folder)
{
    OfflineStore s(folder);
    if (!s.store->isOpen() || !s.init()) {
        std::fprintf(stderr, "the store did not open\n");
        return 2;
    }
    CreateOrderOfflineRepository repo(s.hive, Clock::instance());
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        auto bill = std::make_shared<OrderModelOffline>();
        bill->id = 0;
        bill->comId = 7;
        bill->customerName = QStringLiteral("Khách lẻ");
        bill->totalAmount = 171720;
        QList<std::shared_ptr<OrderProductOffline>> lines;
        for (int i = 0; i < LinesPerBill; ++i)
            lines.append(line(0, 0, i + 1));
        bill->products = lines;
        auto pay = payment(0, 0);
        const auto r = QCoro::waitFor(repo.importBillOfflineDb(bill, lines, pay));
        if (!r.ok()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(r.message));
            return 3;
        }
        QByteArray ack
            = "ack " + QByteArray::number(*bill->id) + ' ' + bill->code2.toUtf8() + ' ' + QByteArray::number(pay->id);
        for (const auto &l : lines)
            ack += ' ' + QByteArray::number(l->id);
        std::printf("%s\n", ack.constData());
        std::fflush(stdout);
    }
}

struct Ack
{
    qint64 billId = 0;
    QString code2;
    qint64 paymentId = 0;
    QList<qint64> lineIds;
};

QList<Ack> acksOf(const QByteArray &out)
{
    QList<Ack> acks;
    const QList<QByteArray> lines = out.split('\n');
    // The last piece has no line end yet: it was being printed when the child died.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() != 4 + LinesPerBill || f[0] != "ack")
            continue;
        Ack a{f[1].toLongLong(), QString::fromUtf8(f[2]), f[3].toLongLong(), {}};
        for (int k = 0; k < LinesPerBill; ++k)
            a.lineIds.append(f[4 + k].toLongLong());
        acks.append(a);
    }
    return acks;
}

} // namespace

class TestOfflineCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedSaverLosesNoAcknowledgedBill()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<Ack> acked;
        int killedWhileSaving = 0;
        for (int round = 0; round < Rounds; ++round) {
            QProcess saver;
            saver.setProcessChannelMode(QProcess::SeparateChannels);
            saver.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--saver"), dir.path()});
            QVERIFY(saver.waitForStarted());
            auto *random = QRandomGenerator::global();
            QByteArray out;
            if (round % 2 == 0) {
                // Anywhere from the start, the store's open included.
                QThread::msleep(random->bounded(5, 90));
            } else {
                // In the middle of the stream of saves.
                while (!out.contains("ready\n")) {
                    QVERIFY2(saver.waitForReadyRead(20000), saver.readAllStandardError().constData());
                    out += saver.readAllStandardOutput();
                }
                QThread::msleep(random->bounded(0, 40));
            }
            saver.kill();
            QVERIFY(saver.waitForFinished(10000));
            const QByteArray err = saver.readAllStandardError();
            QVERIFY2(saver.exitStatus() == QProcess::CrashExit, err.constData());
            const QList<Ack> acks = acksOf(out + saver.readAllStandardOutput());
            if (!acks.isEmpty())
                ++killedWhileSaving;
            acked += acks;

            OfflineStore s(dir.path());
            QVERIFY2(s.store->isOpen() && s.init(), qPrintable(s.store->lastError()));
            const auto &bills = *s.hive.orderBox();
            const auto &lineBox = *s.hive.orderProductBox();
            const auto &payments = *s.hive.orderPaymentBox();
            QVERIFY(bills.unreadable().isEmpty() && lineBox.unreadable().isEmpty() && payments.unreadable().isEmpty());

            // Every acknowledged bill, with all its lines and its payment.
            for (const Ack &a : std::as_const(acked)) {
                const auto bill = bills.getRecord<OrderModelOffline>(a.billId);
                QVERIFY2(bill, qPrintable(QStringLiteral("acknowledged bill %1 is missing").arg(a.code2)));
                QCOMPARE(bill->code2, a.code2);
                QCOMPARE(bill->products.size(), LinesPerBill);
                for (const qint64 id : a.lineIds) {
                    const auto l = lineBox.getRecord<OrderProductOffline>(id);
                    QVERIFY(l);
                    QCOMPARE(l->billId, a.billId);
                }
                const auto p = payments.getRecord<PaymentOffline>(a.paymentId);
                QVERIFY(p);
                QCOMPARE(p->billId, a.billId);
            }

            // No half bill: every bill has all its lines and one payment, nothing hangs loose.
            std::map<qint64, int> linesPerBill;
            for (const QVariant &v : lineBox.values())
                ++linesPerBill[v.value<std::shared_ptr<OrderProductOffline>>()->billId];
            std::map<qint64, int> paymentsPerBill;
            for (const QVariant &v : payments.values())
                ++paymentsPerBill[v.value<std::shared_ptr<PaymentOffline>>()->billId];
            std::set<qint64> numbers;
            for (const QVariant &v : bills.values()) {
                const auto bill = v.value<std::shared_ptr<OrderModelOffline>>();
                QCOMPARE(linesPerBill[*bill->id], LinesPerBill);
                QCOMPARE(paymentsPerBill[*bill->id], 1);
                const auto n = OrderUtilsDbRepository::numberOf(bill->code2);
                QVERIFY(n);
                QVERIFY2(numbers.insert(*n).second, qPrintable(bill->code2 + QStringLiteral(" given twice")));
            }
            QCOMPARE(qsizetype(linesPerBill.size()), bills.length());
            QCOMPARE(qsizetype(paymentsPerBill.size()), bills.length());
            // Numbers 1..n without a gap, and the counter at the last of them.
            if (!numbers.empty()) {
                QCOMPARE(*numbers.begin(), qint64(1));
                QCOMPARE(*numbers.rbegin(), qint64(numbers.size()));
            }
            QCOMPARE(OrderUtilsDbRepository(s.hive).getOrderLatestCode2(7).data, std::optional<qint64>(numbers.size()));
            s.close();
        }
        // Acknowledged numbers rise in the order they were given.
        for (qsizetype i = 1; i < acked.size(); ++i)
            QVERIFY(*OrderUtilsDbRepository::numberOf(acked[i].code2)
                > *OrderUtilsDbRepository::numberOf(acked[i - 1].code2));
        // The kills must have hit the saves, not only the start-up.
        QVERIFY2(killedWhileSaving > Rounds / 4, qPrintable(QString::number(killedWhileSaving)));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--saver") == 0)
        return runSaver(QString::fromLocal8Bit(argv[2]));
    TestOfflineCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offlinecrash.moc"
