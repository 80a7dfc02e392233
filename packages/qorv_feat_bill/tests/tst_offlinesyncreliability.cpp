// Sending the offline bills over a network that fails: fifty bills sent with the connection cut at
// random points (before the back-end reads the request, after it stored the bills, in the middle
// of the answer, an answer that never comes or comes too late), retried until none waits, twenty
// times over: every bill reaches the back-end exactly once and ends sent. Then a synchronising
// child process killed at random moments: after each kill the store is reopened and no bill is
// lost, doubled or marked sent without the back-end having it.
#include "orderview/repository/orderofftoonlinerepository.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <set>

#include "orderviewtesthelpers-offlinesync.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
constexpr int Bills = 50;
constexpr int Rounds = 20;
/// Attempts of one round that may meet a fault; the ones after it get through.
constexpr int FaultyAttempts = 6;
constexpr int KillRounds = 12;
/// How late a late answer comes: past the client's time-out.
constexpr int LateMs = 400;
constexpr int TimeoutMs = 250;
const QString kSync = OrderOffToOnlineRepository::SyncPath;

/// The child: sends the store's waiting bills until none is left ("done"), or until it is
/// killed. The back-end's token comes on its standard input.
int runSyncer(const QString &folder, const QString &baseUrl)
{
    std::string line;
    std::getline(std::cin, line);
    const QString token = QString::fromStdString(line);
    LocalStore store;
    if (!store.open(folder)) {
        std::fprintf(stderr, "the store did not open\n");
        return 2;
    }
    auto hive = std::make_shared<BoxDataHiveImp>(
        [&store] { return &store; }, [] { return std::optional<qint64>(OfflineSyncFixture::kCafe); });
    Registry::instance().put<BoxDataHive>(hive, {}, true);
    if (!finish(hive->initHiveOrder())) {
        std::fprintf(stderr, "the offline boxes did not open\n");
        return 2;
    }
    EnvSwitcher::setBaseUrl(baseUrl);
    BaseRequest::setTokenProvider([token] { return token; });
    BaseRequest::setTimeoutMs(1000);
    FakeOrderViewCtrl list;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        finish(list.offlineCtrl()->syncMultilOrder());
        const auto read = list.offlineCtrl()->localRepository().getListOrderOffline({});
        if (read.ok() && std::none_of(read.data->listResult.begin(), read.data->listResult.end(), [](const auto &b) {
                return b->active == OrderResponse::WaitingForSync;
            })) {
            std::printf("done\n");
            std::fflush(stdout);
            return 0;
        }
    }
    return 3;
}

/// A cut at a random point of the next request, or none; true for an answer that comes late.
bool scriptAFault(backend::StandInBackend &server, QRandomGenerator &random)
{
    switch (random.bounded(7)) {
    case 0: server.addScript(Script::on("POST", kSync).fault(Fault::DropConnection)); break;
    case 1: server.addScript(Script::on("POST", kSync).fault(Fault::HandleThenDrop)); break;
    case 2: server.addScript(Script::on("POST", kSync).fault(Fault::CutBody)); break;
    case 3: server.addScript(Script::on("POST", kSync).fault(Fault::NeverAnswer)); break;
    case 4: server.addScript(Script::on("POST", kSync).fault(Fault::MalformedJson)); break;
    // Handled once the client has given up: its retry may come first.
    case 5: server.addScript(Script::on("POST", kSync).delay(LateMs)); return true;
    default: break; // this one gets through
    }
    return false;
}
} // namespace

class TestOfflineSyncReliability : public QObject, public OfflineSyncFixture
{
    Q_OBJECT

    /// The café's bills by state.
    std::map<qint64, int> countByState(const BoxDataHiveImp &boxes) const
    {
        std::map<qint64, int> out;
        for (const QVariant &v : boxes.orderBox()->values())
            ++out[v.value<std::shared_ptr<OrderModelOffline>>()->active];
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void cleanup() { endTest(); }

    void everyBillArrivesOnceThroughCutsAndRetries()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < Rounds; ++round) {
            endTest();
            QVERIFY(startTest());
            BaseRequest::setTimeoutMs(TimeoutMs);
            const auto bills = storeBills(Bills);
            QCOMPARE(bills.size(), Bills);
            int attempts = 0;
            bool late = false;
            while (countByState(*hive)[OrderResponse::WaitingForSync] > 0) {
                QVERIFY2(attempts < FaultyAttempts + 3, qPrintable(QStringLiteral("round %1").arg(round)));
                if (attempts < FaultyAttempts)
                    late = scriptAFault(server, random) || late;
                else
                    BaseRequest::setTimeoutMs(5000); // a busy machine must not make a time-out of its own
                finish(offline().syncMultilOrder());
                ++attempts;
                // Never a second copy on the back-end, whatever was cut.
                const QStringList numbers = backEndNumbers();
                QCOMPARE(qsizetype(std::set<QString>(numbers.begin(), numbers.end()).size()), numbers.size());
            }
            // A request the client gave up on may still be handled: it must add nothing.
            if (late)
                QTest::qWait(LateMs + 50);
            server.clearScripts();
            QCOMPARE(int(server.bills(kCafe).size()), Bills);
            QStringList numbers = backEndNumbers();
            numbers.sort();
            QStringList expected;
            for (int i = 1; i <= Bills; ++i)
                expected << QStringLiteral("DH%1").arg(i);
            expected.sort();
            QCOMPARE(numbers, expected);
            for (const auto &bill : bills) {
                const auto now = hive->orderBox()->getRecord<OrderModelOffline>(*bill->id);
                QCOMPARE(now->active, qint64(OrderResponse::Synchronised));
                QCOMPARE(now->errorMessage, std::optional<QString>());
            }
            QCOMPARE(offline().pendingCount(), 0);
        }
    }

    void aKilledSyncLosesAndDoublesNothing()
    {
        QVERIFY(startTest());
        const QString folder = dir->path();
        QCOMPARE(storeBills(Bills).size(), Bills);
        closeStore();
        hive.reset();
        const QString token = server.login(QStringLiteral("minhkhoa"), kCafe);
        auto *random = QRandomGenerator::global();
        bool done = false;
        int killedMidway = 0;
        for (int round = 0; round <= KillRounds && !done; ++round) {
            const bool last = round == KillRounds; // the last one may finish
            // Requests take a while, so that the kills land while one is under way; some are
            // stored by the back-end and their answer lost.
            server.clearScripts();
            const int requestMs = random->bounded(20, 200);
            server.addScript(Script::on("POST", kSync).delay(requestMs).always());
            if (!last && random->bounded(2) == 0)
                server.addScript(Script::on("POST", kSync).fault(Fault::HandleThenDrop));
            QProcess syncer;
            syncer.start(
                QCoreApplication::applicationFilePath(), {QStringLiteral("--syncer"), folder, server.baseUrl()});
            QVERIFY(syncer.waitForStarted());
            syncer.write(token.toUtf8() + '\n');
            QByteArray out;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             out += syncer.readAllStandardOutput();
                             return out.contains("ready\n") || syncer.state() == QProcess::NotRunning;
                         },
                         20000),
                syncer.readAllStandardError().constData());
            if (last) {
                QVERIFY(QTest::qWaitFor([&] { return syncer.state() == QProcess::NotRunning; }, 30000));
            } else {
                // Before, during or just after the first answer (the states being written); the
                // stand-in serves meanwhile.
                QTest::qWait(random->bounded(0, requestMs + 40));
                if (syncer.state() != QProcess::NotRunning) {
                    syncer.kill();
                    ++killedMidway;
                }
                QVERIFY(syncer.state() == QProcess::NotRunning || syncer.waitForFinished(10000));
            }
            out += syncer.readAllStandardOutput();
            done = out.contains("done\n");

            // The store after the kill: every bill there, sent only when the back-end has it.
            OfflineStoreAt reopened(folder);
            QVERIFY(reopened.ok);
            const auto &box = *reopened.s.hive.orderBox();
            QCOMPARE(int(box.length()), Bills);
            const QStringList onBackEnd = backEndNumbers();
            QVERIFY(onBackEnd.size() <= Bills);
            QCOMPARE(qsizetype(std::set<QString>(onBackEnd.begin(), onBackEnd.end()).size()), onBackEnd.size());
            for (const QVariant &v : box.values()) {
                const auto bill = v.value<std::shared_ptr<OrderModelOffline>>();
                QVERIFY2(bill->active == 0 || bill->active == 1, qPrintable(bill->code2));
                if (bill->active == 0)
                    QVERIFY2(onBackEnd.contains(bill->code2), qPrintable(bill->code2 + QStringLiteral(" lost")));
            }
        }
        QVERIFY(done);
        QVERIFY2(killedMidway > KillRounds / 2, qPrintable(QString::number(killedMidway)));
        QTest::qWait(250); // a request of a killed child may still be handled: it adds nothing
        QCOMPARE(int(server.bills(kCafe).size()), Bills);
        OfflineStoreAt reopened{folder};
        QVERIFY(reopened.ok);
        for (const QVariant &v : reopened.s.hive.orderBox()->values())
            QCOMPARE(v.value<std::shared_ptr<OrderModelOffline>>()->active, qint64(0));
    }

private:
    /// The offline boxes of `folder` opened by this process (the child is gone).
    struct OfflineStoreAt
    {
        explicit OfflineStoreAt(const QString &folder)
            : s(folder)
        {
            s.comId = OfflineSyncFixture::kCafe;
            ok = s.store->isOpen() && s.init();
        }
        ~OfflineStoreAt() { s.close(); }
        offlinetest::OfflineStore s;
        bool ok = false;
    };
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--syncer") == 0)
        return runSyncer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestOfflineSyncReliability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offlinesyncreliability.moc"
