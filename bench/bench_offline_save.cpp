// One offline bill of 30 lines saved durably (the bill with its embedded lines and payment, the 30
// line records, the payment record and the store's counter, in one transaction) against a raw
// SQLite transaction with synchronous=FULL writing the same rows: the same bytes under keys drawn
// the same way (random ids spread the rows over the table's pages, which costs I/O of its own);
// prints the ratio (target: at most 1.2).
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "data/offlineorderrecords.h"
#include "platform/store/adapterregistry.h"
#include "platform/store/binarywriter.h"
#include "platform/store/localstore.h"

#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "ratioreporter.h"

using namespace qorv;

namespace {

constexpr int Lines = 30;

/// A scratch folder on the build disk (not /tmp, which may be memory), so fsync costs what it costs.
QTemporaryDir scratch()
{
    return QTemporaryDir(QDir::currentPath() + QStringLiteral("/bench_offline_save-XXXXXX"));
}

std::shared_ptr<OrderProductOffline> sampleLine(int position)
{
    auto l = std::make_shared<OrderProductOffline>();
    l->comId = 7;
    l->productId = 12;
    l->productName = QStringLiteral("Cà phê sữa đá size lớn");
    l->quantity = 2;
    l->unit = QStringLiteral("ly");
    l->unitPrice = 29000;
    l->amount = 58000;
    l->totalPreTax = 58000;
    l->vatRate = 8;
    l->vatAmount = 4640;
    l->totalAmount = 62640;
    l->position = position;
    l->productCode = QStringLiteral("CF01");
    l->imageUrl = QStringLiteral("https://img.example/cf01.png");
    l->productProductUnitId = 1201;
    l->unitId = 3;
    return l;
}

struct SampleBill
{
    SampleBill()
    {
        bill->id = 0;
        bill->comId = 7;
        bill->customerName = QStringLiteral("Khách lẻ");
        bill->billDate = QStringLiteral("2026-12-27 10:00:00");
        bill->totalAmount = 62640.0 * Lines;
        for (int i = 0; i < Lines; ++i)
            lines.append(sampleLine(i + 1));
        for (int i = 0; i < Lines; ++i)
            bill->products.append(sampleLine(i + 1));
        payment->paymentMethod = QStringLiteral("Tiền mặt");
        payment->totalBill = bill->totalAmount;
        payment->amount = bill->totalAmount;
        bill->payment = std::make_shared<PaymentOffline>(*payment);
    }
    std::shared_ptr<OrderModelOffline> bill = std::make_shared<OrderModelOffline>();
    QList<std::shared_ptr<OrderProductOffline>> lines;
    std::shared_ptr<PaymentOffline> payment = std::make_shared<PaymentOffline>();
};

void BM_OfflineSave30Lines(benchmark::State &state)
{
    QTemporaryDir dir = scratch();
    LocalStore store;
    store.open(dir.path());
    BoxDataHiveImp hive([&store] { return &store; }, [] { return std::optional<qint64>(7); });
    if (!QCoro::waitFor(hive.initHiveOrder())) {
        state.SkipWithError("the offline boxes did not open");
        return;
    }
    CreateOrderOfflineRepository repo(hive, Clock::instance());
    for (auto _ : state) {
        state.PauseTiming();
        SampleBill b; // a new bill each time: numbered, new ids
        state.ResumeTiming();
        if (!repo.saveBill(*b.bill, b.lines, *b.payment).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_OfflineSave30Lines)->Unit(benchmark::kMillisecond);

/// The bytes the boxes write for one bill: the bill, 30 lines, the payment and a counter.
QList<QByteArray> encodedBill()
{
    AdapterRegistry adapters;
    adapters.add(std::make_shared<OrderModelOfflineAdapter>());
    adapters.add(std::make_shared<OrderProductOfflineAdapter>());
    adapters.add(std::make_shared<OrderPaymentOfflineAdapter>());
    adapters.add(std::make_shared<OrderUtilsAdapter>());
    SampleBill b;
    auto encode = [&adapters](const QVariant &v) {
        BinaryWriter w(&adapters);
        w.writeValue(v);
        return w.take();
    };
    QList<QByteArray> out{encode(QVariant::fromValue(b.bill))};
    for (const auto &l : b.lines)
        out.append(encode(QVariant::fromValue(l)));
    out.append(encode(QVariant::fromValue(b.payment)));
    auto counter = std::make_shared<OrderUtilsDb>();
    counter->id = 1;
    counter->comId = 7;
    counter->latestCode2 = 1;
    out.append(encode(QVariant::fromValue(counter)));
    return out;
}

void BM_RawSqliteSameBytes(benchmark::State &state)
{
    QTemporaryDir dir = scratch();
    sqlite3 *db = nullptr;
    const QByteArray file = QFile::encodeName(dir.path() + QStringLiteral("/raw.sqlite3"));
    sqlite3_open(file.constData(), &db);
    sqlite3_exec(db,
        "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE entries(box TEXT NOT NULL, key NOT NULL, value BLOB NOT NULL,"
        " PRIMARY KEY (box, key)) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries(box, key, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    const QList<QByteArray> bytes = encodedBill();
    const char *boxes[] = {"bills", "lines", "payments", "counters"};
    auto *random = QRandomGenerator::global();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char *box = i == 0 ? boxes[0] : i <= Lines ? boxes[1] : i == Lines + 1 ? boxes[2] : boxes[3];
            sqlite3_bind_text(insert, 1, box, -1, SQLITE_STATIC);
            const qint64 key = i == Lines + 2 ? 1 : random->bounded(1, int(CreateOrderOfflineRepository::MaxId) + 1);
            sqlite3_bind_int64(insert, 2, key);
            sqlite3_bind_blob(insert, 3, bytes[i].constData(), int(bytes[i].size()), SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteSameBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RatioReporter reporter;
    reporter.runAll(&argc, argv);
    const double save = reporter.seconds("BM_OfflineSave30Lines");
    const double raw = reporter.seconds("BM_RawSqliteSameBytes");
    if (save > 0 && raw > 0) {
        std::printf("\noffline save of a 30-line bill: %.3f ms, raw SQLite transaction of the same bytes: %.3f ms, "
                    "ratio %.2f (target: at most 1.2)\n",
            save * 1e3, raw * 1e3, save / raw);
    }
    return 0;
}
