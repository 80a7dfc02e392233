// One offline bill of 30 lines saved durably (the bill with its embedded lines and payment, the 30
// line records, the payment record and the store's counter, in one transaction) against a raw
// SQLite transaction with synchronous=FULL writing the same rows: the rows a save wrote, read back
// (the same box names and value bytes), under keys drawn the same way (random ids spread the rows
// over the table's pages, which costs I/O of its own), on a connection set up as the store's (WAL,
// exclusive locking); prints the ratio (target: at most 1.2). Quote Release numbers, from runs
// with --benchmark_repetitions and --benchmark_enable_random_interleaving (fsync times wander).
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "data/offlineorderrecords.h"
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
    SystemClock clock;
    if (!QCoro::waitFor(hive.initHiveOrder())) {
        state.SkipWithError("the offline boxes did not open");
        return;
    }
    CreateOrderOfflineRepository repo(hive, clock);
    for (auto _ : state) {
        state.PauseTiming();
        SampleBill b; // a new bill each time: numbered, new ids
        state.ResumeTiming();
        if (!repo.saveBill(*b.bill, b.lines, *b.payment).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_OfflineSave30Lines)->Unit(benchmark::kMillisecond);

/// One stored row: the box column and the value column as the store wrote them.
struct StoredRow
{
    QByteArray box;
    QByteArray value;
    bool isCounter = false;
};

/// The rows one save writes (the bill, 30 lines, the payment and the counter), read back from a
/// store that saved one bill: the same box names and the same value bytes, ids and times included.
QList<StoredRow> storedBill()
{
    QList<StoredRow> out;
    QTemporaryDir dir = scratch();
    {
        LocalStore store;
        store.open(dir.path());
        BoxDataHiveImp hive([&store] { return &store; }, [] { return std::optional<qint64>(7); });
        SystemClock clock;
        if (!QCoro::waitFor(hive.initHiveOrder()))
            return out;
        CreateOrderOfflineRepository repo(hive, clock);
        SampleBill b;
        if (!repo.saveBill(*b.bill, b.lines, *b.payment).ok())
            return out;
    }
    const QByteArray counters = BoxDataHiveImp::boxName("OrderUtilsAdapter").toUtf8();
    sqlite3 *db = nullptr;
    const QByteArray file = QFile::encodeName(dir.path() + QLatin1Char('/') + QLatin1String(LocalStore::FileName));
    sqlite3_open(file.constData(), &db);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT box, value FROM entries", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        StoredRow row;
        row.box = QByteArray(
            reinterpret_cast<const char *>(sqlite3_column_text(select, 0)), sqlite3_column_bytes(select, 0));
        row.value
            = QByteArray(static_cast<const char *>(sqlite3_column_blob(select, 1)), sqlite3_column_bytes(select, 1));
        row.isCounter = row.box == counters;
        out.append(std::move(row));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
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
    const QList<StoredRow> rows = storedBill();
    if (rows.size() != Lines + 3) {
        state.SkipWithError("the rows of a saved bill could not be read");
        return;
    }
    auto *random = QRandomGenerator::global();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const StoredRow &row : rows) {
            sqlite3_bind_text(insert, 1, row.box.constData(), int(row.box.size()), SQLITE_STATIC);
            const qint64 key = row.isCounter ? 1 : random->bounded(1, int(CreateOrderOfflineRepository::MaxId) + 1);
            sqlite3_bind_int64(insert, 2, key);
            sqlite3_bind_blob(insert, 3, row.value.constData(), int(row.value.size()), SQLITE_STATIC);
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
