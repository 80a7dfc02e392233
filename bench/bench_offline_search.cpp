// The offline product search of the create-order screen over a copy of 20,000 products with
// Vietnamese names, one keystroke's query ("cà phê s"): the read of the offline repository, whose
// search texts are folded once per stored record, against the naive scan that lower-cases every
// name and barcode at each keystroke, in the same run; prints both times, the count of matches and
// the ratio (target: under 1.7 ms per keystroke, a tenth of a 60 Hz frame).
#include "data/boxdatahiveimp.h"
#include "data/offlinecatalogrecords.h"
#include "data/offlinerepository.h"
#include "platform/store/localstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "ratioreporter.h"

using namespace qorv;

namespace {

constexpr int Products = 20'000;
constexpr qint64 Store = 7;
const QString Keystroke = QStringLiteral("cà phê s");

/// The product box of a scratch store, filled once for every benchmark of the run.
struct Copy
{
    Copy()
        : hive(std::make_shared<BoxDataHiveImp>([this] { return &store; }, [] { return std::optional<qint64>(Store); }))
    {
        store.open(dir.path());
        if (!QCoro::waitFor(hive->initHiveOrder())) {
            std::fprintf(stderr, "the offline boxes did not open\n");
            return;
        }
        const QStringList kinds{QStringLiteral("Cà phê"), QStringLiteral("Trà"), QStringLiteral("Sinh tố"),
            QStringLiteral("Nước ép"), QStringLiteral("Bánh"), QStringLiteral("Kem"), QStringLiteral("Sữa chua"),
            QStringLiteral("Bạc xỉu"), QStringLiteral("Trà sữa"), QStringLiteral("Nước mía")};
        const QStringList tastes{QStringLiteral("đen"), QStringLiteral("sữa"), QStringLiteral("đào"),
            QStringLiteral("vải"), QStringLiteral("dâu"), QStringLiteral("xoài"), QStringLiteral("bơ"),
            QStringLiteral("cam"), QStringLiteral("chanh"), QStringLiteral("dừa"), QStringLiteral("sô-cô-la"),
            QStringLiteral("việt quất")};
        const QStringList sizes{QStringLiteral("đá"), QStringLiteral("nóng"), QStringLiteral("size L"),
            QStringLiteral("size M"), QStringLiteral("ít đường"), QStringLiteral("nhiều đá")};
        QList<std::pair<BoxKey, QVariant>> entries;
        entries.reserve(Products);
        for (int i = 0; i < Products; ++i) {
            auto p = std::make_shared<ProductOffline>();
            p->productProductUnitId = i + 1;
            p->productId = i / 2 + 1;
            p->comId = Store;
            p->productCode = QStringLiteral("SP%1").arg(i + 100);
            p->productName = QStringLiteral("%1 %2 %3 %4")
                                 .arg(kinds.at(i % kinds.size()), tastes.at((i / kinds.size()) % tastes.size()),
                                     sizes.at((i / 7) % sizes.size()))
                                 .arg(i);
            p->barcode = QStringLiteral("893%1").arg(i, 10, 10, QLatin1Char('0'));
            p->salePrice = 20000 + (i % 30) * 1000;
            entries.append({BoxKey(qint64(i + 1)), QVariant::fromValue(p)});
        }
        if (!hive->productBox()->putAll(entries))
            std::fprintf(stderr, "the products were not stored: %s\n", qPrintable(hive->productBox()->lastError()));
    }

    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/bench_offline_search-XXXXXX")};
    LocalStore store;
    std::shared_ptr<BoxDataHiveImp> hive;
};

Copy &copy()
{
    static Copy c;
    return c;
}

/// The products the offline search finds for the keystroke (-1 when the read fails).
qsizetype foldedMatches(OfflineRepository &repo)
{
    BaseRequestWithItem request;
    request.key = Keystroke;
    const auto read = repo.getListProduct(request);
    return read.data ? read.data->listResult.size() : -1;
}

/// The same products found by folding every name and barcode again.
qsizetype naiveMatches()
{
    const QString key = Keystroke.toLower();
    qsizetype matches = 0;
    for (const QVariant &v : copy().hive->productBox()->values()) {
        const auto p = v.value<std::shared_ptr<ProductOffline>>();
        if (p && p->comId == Store && (p->productName.toLower().contains(key) || p->barcode.toLower().contains(key)))
            ++matches;
    }
    return matches;
}

void BM_OfflineSearchFoldedOnce(benchmark::State &state)
{
    OfflineRepository repo(copy().hive);
    foldedMatches(repo); // the texts are folded as the records are first met
    for (auto _ : state)
        benchmark::DoNotOptimize(foldedMatches(repo));
}
BENCHMARK(BM_OfflineSearchFoldedOnce)->Unit(benchmark::kMillisecond);

// The baseline: every name and barcode folded again at each keystroke.
void BM_NaiveFoldAtEachKeystroke(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(naiveMatches());
}
BENCHMARK(BM_NaiveFoldAtEachKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    copy();
    RatioReporter reporter;
    reporter.runAll(&argc, argv);
    const double folded = reporter.seconds("BM_OfflineSearchFoldedOnce");
    const double naive = reporter.seconds("BM_NaiveFoldAtEachKeystroke");
    // Counted outside the timed runs: a count kept from inside them was lost to the optimiser in
    // Release builds (it printed 0 matches while the search found them).
    OfflineRepository repo(copy().hive);
    const qsizetype matches = foldedMatches(repo);
    if (const qsizetype naiveCount = naiveMatches(); naiveCount != matches)
        std::fprintf(
            stderr, "the two searches disagree: %lld against %lld\n", qlonglong(matches), qlonglong(naiveCount));
    if (folded > 0 && naive > 0) {
        std::printf("\noffline search of \"%s\" over %d products: %.3f ms per keystroke (target: under 1.7 ms), "
                    "%lld matches; folding every name at each keystroke: %.3f ms; ratio %.2f\n",
            qPrintable(Keystroke), Products, folded * 1e3, qlonglong(matches), naive * 1e3, folded / naive);
    }
    return 0;
}
