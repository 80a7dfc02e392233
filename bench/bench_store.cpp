// The local store against the bare tools underneath it:
//  - a durable Box::put of a LastCompany against a raw SQLite transaction (WAL, synchronous=FULL)
//    writing the same bytes, and Box::get (memory) against a raw SQLite read of them;
//  - the record layer's JSON of a LastCompany (write and read) against QJsonDocument on the same text.
#include "platform/record/recordio.h"
#include "platform/store/adapterregistry.h"
#include "platform/store/binarywriter.h"
#include "platform/store/localstore.h"
#include "session/model/lastcompanyadapter.h"
#include "session/model/sessionadapters.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

using namespace qorv;

namespace {

// Every benchmark below starts from this one record, so the box, raw SQLite and JSON runs all work
// on the same content. Changing a field changes the payload of every run, and figures taken before
// and after no longer compare.
LastCompany sampleCompany()
{
    LastCompany c;
    c.id = 1024;
    c.ownerName = QStringLiteral("Trần Thị Bích");
    c.deviceCode = QStringLiteral("M01");
    c.name = QStringLiteral("Cà phê Phố Cổ");
    c.phone = QStringLiteral("0901234567");
    c.address = QStringLiteral("12 Hàng Bạc, Hoàn Kiếm, Hà Nội");
    c.taxCode = QStringLiteral("0101234567");
    // The fixed offset of 7 * 3600 = 25200 seconds keeps the value independent of the time zone of
    // the machine that runs the benchmark.
    c.createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 0), Qt::OffsetFromUTC, 7 * 3600);
    c.taxAuthCodePrefix = QStringLiteral("C24TAA");
    c.invoicePattern = QStringLiteral("1C24TAA");
    c.invoiceType = 1;
    c.discountType = 2;
    c.deviceName = QStringLiteral("Quầy 1");
    c.invoiceMethod = 0;
    c.billexaUrl = QStringLiteral("https://hoadon.example.vn");
    c.ownerId = 77;
    c.businessType = 4;
    // This member is JSON text held in a string, so its quotes need escaping whenever it is
    // written as a JSON string.
    c.displayConfig
        = QStringLiteral("[{\"code\":\"HOME\",\"displayName\":\"Trang chủ\",\"position\":0,\"active\":true},"
                         "{\"code\":\"BILL\",\"displayName\":\"Đơn hàng\",\"position\":1,\"active\":true}]");
    c.isParent = false;
    c.refId = 9001;
    c.service = QStringLiteral("SINVOICE");
    return c;
}

/// A scratch folder on the build disk (not /tmp, which may be memory), so fsync costs what it costs.
QTemporaryDir scratch()
{
    // QTemporaryDir replaces the XXXXXX with unique characters and removes the folder when it is
    // destroyed. The folder is made under the current directory, so the place the program is
    // started from decides which disk is measured.
    return QTemporaryDir(QDir::currentPath() + QStringLiteral("/bench_store-XXXXXX"));
}

// Member order matters here. Members are destroyed in reverse, so the box goes first, then the
// store, and the folder is removed only after both have let go of their files.
struct StoreFixture
{
    QTemporaryDir dir = scratch();
    LocalStore store;
    std::shared_ptr<Box> box;
    // Built once and shared by every put, so a timed iteration does not pay for filling in the
    // record.
    QVariant value = QVariant::fromValue(std::make_shared<LastCompany>(sampleCompany()));

    StoreFixture()
    {
        // The adapters go in before the box is opened, so the store knows the record types before
        // it touches any data.
        session::registerAdapters(store);
        store.open(dir.path());
        box = store.openBox(QStringLiteral("Tillora"));
    }
};

/// The bytes the box writes for the record: the same payload for the raw SQLite runs.
QByteArray encodedCompany()
{
    // The writer gets a pointer to this registry, so the registry is declared first and outlives
    // it. The one adapter needed is the one for the record being written.
    AdapterRegistry adapters;
    adapters.add(std::make_shared<LastCompanyAdapter>());
    BinaryWriter w(&adapters);
    w.writeValue(QVariant::fromValue(std::make_shared<LastCompany>(sampleCompany())));
    return w.take();
}

// One connection with two prepared statements that are reused by every iteration, so SQL parsing
// stays outside the timed loops. The destructor body runs before the members are destroyed, which
// closes the database before its folder is removed.
struct RawSqlite
{
    QTemporaryDir dir = scratch();
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *select = nullptr;

    RawSqlite()
    {
        const QByteArray file = QFile::encodeName(dir.path() + QStringLiteral("/raw.sqlite3"));
        sqlite3_open(file.constData(), &db);
        // With WAL and synchronous=FULL each commit syncs the log to disk. WITHOUT ROWID keeps the
        // value in the primary key's own tree, so a lookup by key needs no second search. The
        // table has to exist before the statements below are prepared, because preparing checks
        // them against the schema.
        sqlite3_exec(db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;",
            nullptr, nullptr, nullptr);
        // The benchmark writes the same key each time; OR REPLACE makes the second write overwrite
        // the row instead of failing on the primary key.
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES (?1, ?2)", -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr);
    }
    ~RawSqlite()
    {
        // The statements are finalized first because sqlite3_close refuses to close a connection
        // that still has open ones.
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
};

void BM_BoxPutLastCompany(benchmark::State &state)
{
    StoreFixture f;
    for (auto _ : state) {
        if (!f.box->put("key_last_company", f.value))
            state.SkipWithError("put failed");
    }
}
BENCHMARK(BM_BoxPutLastCompany);

void BM_RawSqlitePutSameBytes(benchmark::State &state)
{
    RawSqlite raw;
    const QByteArray bytes = encodedCompany();
    for (auto _ : state) {
        // Each iteration is a transaction of its own, so each one pays for a full commit.
        // IMMEDIATE takes the write lock here rather than at the insert.
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // SQLITE_STATIC means SQLite keeps the pointers without copying, which holds because the
        // literal and the bytes outlive the loop.
        sqlite3_bind_text(raw.insert, 1, "key_last_company", -1, SQLITE_STATIC);
        sqlite3_bind_blob(raw.insert, 2, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        if (sqlite3_step(raw.insert) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        // A statement that has been stepped must be reset before it accepts new bindings, so the
        // next iteration depends on this call.
        sqlite3_reset(raw.insert);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_RawSqlitePutSameBytes);

void BM_BoxGetLastCompany(benchmark::State &state)
{
    StoreFixture f;
    // Stored once before timing, so the loop measures only lookups that find the record.
    f.box->put("key_last_company", f.value);
    for (auto _ : state) {
        auto record = f.box->getRecord<LastCompany>("key_last_company");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_BoxGetLastCompany);

void BM_RawSqliteGetSameBytes(benchmark::State &state)
{
    RawSqlite raw;
    const QByteArray bytes = encodedCompany();
    // No explicit transaction is open, so this insert commits by itself and the select below finds
    // the row.
    sqlite3_bind_text(raw.insert, 1, "key_last_company", -1, SQLITE_STATIC);
    sqlite3_bind_blob(raw.insert, 2, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    sqlite3_step(raw.insert);
    sqlite3_reset(raw.insert);
    // Kept outside the loop so that its capacity is reused: after the first pass the copy needs no
    // new allocation.
    std::vector<char> out;
    for (auto _ : state) {
        sqlite3_bind_text(raw.select, 1, "key_last_company", -1, SQLITE_STATIC);
        if (sqlite3_step(raw.select) == SQLITE_ROW) {
            // The blob pointer is valid only until the statement is stepped or reset, so the bytes
            // are copied out before the reset.
            const auto *p = static_cast<const char *>(sqlite3_column_blob(raw.select, 0));
            out.assign(p, p + sqlite3_column_bytes(raw.select, 0));
        }
        sqlite3_reset(raw.select);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RawSqliteGetSameBytes);

void BM_RecordToJson(benchmark::State &state)
{
    const LastCompany c = sampleCompany();
    for (auto _ : state) {
        QByteArray text = rec::toJsonText(c);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_RecordToJson);

void BM_RecordFromJson(benchmark::State &state)
{
    // The parse input is the record layer's own output, the same text the QJsonDocument benchmark
    // parses.
    const QByteArray text = rec::toJsonText(sampleCompany());
    for (auto _ : state) {
        auto c = rec::fromJsonText<LastCompany>(text);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_RecordFromJson);

void BM_QJsonDocumentParseSameText(benchmark::State &state)
{
    const QByteArray text = rec::toJsonText(sampleCompany());
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_QJsonDocumentParseSameText);

void BM_QJsonDocumentWriteSameObject(benchmark::State &state)
{
    // Parsed once outside the loop, so only writing is timed.
    const QJsonDocument doc = QJsonDocument::fromJson(rec::toJsonText(sampleCompany()));
    for (auto _ : state) {
        QByteArray text = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_QJsonDocumentWriteSameObject);

} // namespace

// Short runs unless the caller asks for a minimum time.
int main(int argc, char **argv)
{
    // The arguments are copied because argv has no room for an extra entry.
    std::vector<char *> args(argv, argv + argc);
    bool hasMinTime = false;
    // The 20 characters compared are the whole flag name without its value, so
    // "--benchmark_min_time=2" counts as given.
    for (int i = 1; i < argc; ++i)
        hasMinTime = hasMinTime || std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
    // Initialize takes writable char pointers, hence an array rather than a string literal.
    static char shortRun[] = "--benchmark_min_time=0.05";
    if (!hasMinTime)
        args.push_back(shortRun);
    // Initialize removes the flags it knows and lowers the count. Anything left besides the
    // program name is unknown and ends the program with 1.
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
