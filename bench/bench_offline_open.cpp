// Opening the offline product box: 20,000 product records (about twenty stored fields each,
// Vietnamese names) opened by LocalStore::openBox, side by side with a raw SQLite read of the same
// rows (every key and value copied out, as a box must) in the same run. Also the first read of the
// opened box (its values), and the same for an encrypted box. Prints the ratios to the raw read.
// The store is opened once per benchmark; each iteration opens the box, and closes it untimed.
// Build in Release for numbers worth quoting:
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel --target bench_offline_open
#include "platform/store/box.h"
#include "platform/store/localstore.h"
#include "platform/store/recordadapter.h"

#include <QDir>
#include <QTemporaryDir>

#include "ratioreporter.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace qorv;

namespace {

// The boxes are filled with this many records, and every read is checked against it, so a short
// read cannot pass as a fast one.
constexpr int ProductCount = 20000;
// The name is also the value of the box column in the entries table, by which rawRead picks out
// the same rows.
const QString PlainBox = QStringLiteral("offline_products");
const QString SealedBox = QStringLiteral("offline_products_sealed");

/// A catalogue product as the offline box keeps it.
struct StoredProduct
{
    qint64 id = 0;
    qint64 productProductUnitId = 0;
    qint64 productId = 0;
    qint64 comId = 0;
    QString productCode;
    QString code2;
    QString productName;
    QString searchName;
    std::optional<qint64> unitId;
    QString unit;
    std::optional<qint64> groupId;
    double purchasePrice = 0;
    double salePrice = 0;
    QString barcode;
    QString barcode2;
    int vatRate = -1;
    double inventoryCount = 0;
    bool inventoryTracking = false;
    bool haveTopping = false;
    QString imageUrl;
    QList<qint64> groupIds;
    QDateTime updateTime;

    // Pairs each of the 22 members with its own number, 0 to 21. A new member needs an entry with
    // an unused number here to be among the stored fields.
    static constexpr auto storedFields()
    {
        using P = StoredProduct;
        return std::tuple{stored::field(0, &P::id), stored::field(1, &P::productProductUnitId),
            stored::field(2, &P::productId), stored::field(3, &P::comId), stored::field(4, &P::productCode),
            stored::field(5, &P::code2), stored::field(6, &P::productName), stored::field(7, &P::searchName),
            stored::field(8, &P::unitId), stored::field(9, &P::unit), stored::field(10, &P::groupId),
            stored::field(11, &P::purchasePrice), stored::field(12, &P::salePrice), stored::field(13, &P::barcode),
            stored::field(14, &P::barcode2), stored::field(15, &P::vatRate), stored::field(16, &P::inventoryCount),
            stored::field(17, &P::inventoryTracking), stored::field(18, &P::haveTopping),
            stored::field(19, &P::imageUrl), stored::field(20, &P::groupIds), stored::field(21, &P::updateTime)};
    }
};

// An adapter of this type is registered with each LocalStore before the store is opened, both when
// filling the boxes and when timing them.
class StoredProductAdapter final : public RecordAdapter<StoredProduct, 200>
{
};

// The table lengths are repeated as i % 8 and i % 5 in product(), so adding or removing an entry
// means changing the divisor there too.
const char *const Names[] = {"Cà phê sữa đá", "Trà đào cam sả", "Bánh mì thịt nướng", "Phở bò tái chín",
    "Bún chả Hà Nội", "Sinh tố bơ", "Nước ép dưa hấu", "Cơm tấm sườn bì chả"};
const char *const Units[] = {"Ly", "Phần", "Tô", "Đĩa", "Chai"};

// The record follows from the index alone, so the plain and the encrypted box hold the same
// products.
StoredProduct product(int i)
{
    StoredProduct p;
    p.id = 100000 + i;
    p.productProductUnitId = 200000 + i;
    // Whole-number division gives neighbours the same product id: records 0 and 1 both get 50000,
    // records 2 and 3 get 50001.
    p.productId = 50000 + i / 2;
    p.comId = 1024;
    // Padded with zeros to six digits: 42 becomes SP000042.
    p.productCode = QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0'));
    p.code2 = QStringLiteral("sp%1").arg(i);
    p.productName = QString::fromUtf8(Names[i % 8]) + QStringLiteral(" %1").arg(i);
    p.searchName = p.productName.toLower();
    p.unitId = 10 + i % 5;
    p.unit = QString::fromUtf8(Units[i % 5]);
    p.groupId = 1 + i % 4;
    p.purchasePrice = 12000 + (i % 40) * 500;
    p.salePrice = 25000 + (i % 40) * 1000;
    // The number does not fit in 32 bits, hence the LL suffix. For i = 7 the barcode is
    // 8934523000007.
    p.barcode = QStringLiteral("893%1").arg(4523000000LL + i);
    p.vatRate = i % 3 == 0 ? -1 : 8;
    p.inventoryCount = i % 97 + 0.5;
    p.inventoryTracking = i % 2 == 1;
    p.haveTopping = i % 4 == 0;
    p.imageUrl = QStringLiteral("https://cdn.example.vn/sp/%1.jpg").arg(i);
    p.groupIds = {1 + i % 4, 9};
    p.updateTime = QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC);
    return p;
}

// The box is filled and later opened with the key from here, so the two cannot drift apart.
QByteArray sealKey()
{
    return QByteArray(32, '\x5a');
}

/// The store folder, filled once: both boxes with every product. On the build disk, not /tmp.
const QString &storeFolder()
{
    // Being static, the folder lasts until the program ends and is then removed with its contents.
    // The X's are replaced to give each run a folder of its own.
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_offline_open-XXXXXX"));
    // The initialiser runs on the first call only. main makes that call before the benchmarks
    // start, so filling falls outside every measured time.
    static const bool filled = [] {
        LocalStore store;
        store.registerAdapter(std::make_shared<StoredProductAdapter>());
        if (!store.open(dir.path()))
            return false;
        // The same loop fills both boxes; an empty optional stands for a box without a key.
        for (const auto &[name, key] : {std::pair{PlainBox, std::optional<QByteArray>()},
                 std::pair{SealedBox, std::optional<QByteArray>(sealKey())}}) {
            const auto box = store.openBox(name, key);
            if (!box)
                return false;
            QList<std::pair<BoxKey, QVariant>> entries;
            entries.reserve(ProductCount);
            // Keys run from 0 to 19999 as 64-bit integers, which is why rawRead can take the key
            // column as an integer.
            for (int i = 0; i < ProductCount; ++i)
                entries.append({BoxKey(qint64(i)), QVariant::fromValue(std::make_shared<StoredProduct>(product(i)))});
            if (!box->putAll(entries))
                return false;
        }
        // The filling store is closed before any benchmark opens the same folder through a store
        // of its own.
        store.close();
        return true;
    }();
    // Without complete boxes the figures would mean nothing, so the program stops here.
    if (!filled)
        std::abort();
    // The function returns a reference, so the path needs storage that outlives the call.
    static const QString path = dir.path();
    return path;
}

// The shared body of the four box benchmarks: the name and key choose the box, and read adds
// fetching all values to the timed part.
void openBoxes(benchmark::State &state, const QString &name, const std::optional<QByteArray> &key, bool read)
{
    LocalStore store;
    store.registerAdapter(std::make_shared<StoredProductAdapter>());
    if (!store.open(storeFolder()))
        std::abort();
    for (auto _ : state) {
        const auto box = store.openBox(name, key);
        if (!box)
            std::abort();
        if (read) {
            const QVariantList values = box->values();
            // Beyond the count, the last value must really hold a product: value() gives a null
            // pointer if the variant holds another type. This check and the freeing of the list
            // are inside the timing.
            if (values.size() != ProductCount || !values.last().value<std::shared_ptr<StoredProduct>>())
                std::abort();
            benchmark::DoNotOptimize(values.constData());
        }
        // From here the clock is stopped, so the checks and the closing do not count towards the
        // opening time.
        state.PauseTiming();
        // An open that lost records or could not read some of them would look faster than it is,
        // so it ends the run.
        if (box->length() != ProductCount || !box->unreadable().isEmpty())
            std::abort();
        box->close();
        state.ResumeTiming();
    }
}

void BM_OpenBox(benchmark::State &state)
{
    openBoxes(state, PlainBox, std::nullopt, false);
}
BENCHMARK(BM_OpenBox)->Unit(benchmark::kMillisecond);

void BM_OpenBoxAndReadAll(benchmark::State &state)
{
    openBoxes(state, PlainBox, std::nullopt, true);
}
BENCHMARK(BM_OpenBoxAndReadAll)->Unit(benchmark::kMillisecond);

void BM_OpenSealedBox(benchmark::State &state)
{
    openBoxes(state, SealedBox, sealKey(), false);
}
BENCHMARK(BM_OpenSealedBox)->Unit(benchmark::kMillisecond);

void BM_OpenSealedBoxAndReadAll(benchmark::State &state)
{
    openBoxes(state, SealedBox, sealKey(), true);
}
BENCHMARK(BM_OpenSealedBoxAndReadAll)->Unit(benchmark::kMillisecond);

/// The same rows read with SQLite alone, each key and value copied out.
void rawRead(benchmark::State &state, const QString &name)
{
    sqlite3 *db = nullptr;
    const QByteArray file = QDir(storeFolder()).filePath(QString::fromLatin1(LocalStore::FileName)).toUtf8();
    // Without the create flag, a wrong path fails here and does not produce an empty database.
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_stmt *select = nullptr;
    // The statement is prepared once, ahead of the loop, so the iterations time only binding,
    // stepping and copying.
    sqlite3_prepare_v2(db, "SELECT key, value FROM entries WHERE box = ?1", -1, &select, nullptr);
    const QByteArray box = name.toUtf8();
    for (auto _ : state) {
        std::vector<std::pair<qint64, std::string>> rows;
        rows.reserve(ProductCount);
        // SQLITE_STATIC tells SQLite not to copy the text. The bytes must stay valid while bound,
        // so box is declared outside the loop.
        sqlite3_bind_text(select, 1, box.constData(), int(box.size()), SQLITE_STATIC);
        while (sqlite3_step(select) == SQLITE_ROW) {
            // The pointer is good only until the next step or reset, so the bytes are copied into
            // a string at once. The length comes from SQLite, so zero bytes within a value are
            // kept.
            const auto *p = static_cast<const char *>(sqlite3_column_blob(select, 1));
            rows.emplace_back(
                sqlite3_column_int64(select, 0), std::string(p, std::size_t(sqlite3_column_bytes(select, 1))));
        }
        // The statement must be reset before the next iteration can bind and step it again.
        sqlite3_reset(select);
        if (rows.size() != std::size_t(ProductCount))
            std::abort();
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        // The copied values are destroyed while the clock is stopped.
        rows = {};
        state.ResumeTiming();
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(select);
    sqlite3_close(db);
}

void BM_RawSqliteRead(benchmark::State &state)
{
    rawRead(state, PlainBox);
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

// Copies the encrypted box's values just as they are stored, without decrypting them, so the ratio
// of the encrypted box includes the cost of decryption.
void BM_RawSqliteReadSealed(benchmark::State &state)
{
    rawRead(state, SealedBox);
}
BENCHMARK(BM_RawSqliteReadSealed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The call to storeFolder in this line is what fills the boxes, before runAll starts any
    // timing.
    std::printf("product box: %d records in %s\n", ProductCount, qPrintable(storeFolder()));
    RatioReporter reporter;
    reporter.runAll(&argc, argv);
    // Prints nothing unless both times are positive. An open of 30 ms against a raw read of 20 ms
    // would show as 1.50x.
    const auto ratio = [&](const char *name, const char *base, const char *what) {
        const double s = reporter.seconds(name);
        const double b = reporter.seconds(base);
        if (s > 0 && b > 0)
            std::printf("%-46s %6.2fx the raw read\n", what, s / b);
    };
    ratio("BM_OpenBox", "BM_RawSqliteRead", "open (target at most 2x):");
    ratio("BM_OpenBoxAndReadAll", "BM_RawSqliteRead", "open and first read of every value:");
    // The encrypted box is measured against its own rows, so both sides read the same stored
    // bytes.
    ratio("BM_OpenSealedBox", "BM_RawSqliteReadSealed", "open, encrypted box:");
    ratio("BM_OpenSealedBoxAndReadAll", "BM_RawSqliteReadSealed", "open and first read, encrypted box:");
    return 0;
}
