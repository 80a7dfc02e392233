// formatCurrencyForeign over a million amounts: the text of every amount, price and quantity on
// screen, in inputs and on tickets goes through it, and the order arithmetic rounds with it.
#include "utils/currencyutils.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

// Amounts as a till sees them: whole prices, prices with decimals, products with binary noise,
// small quantities and a few beyond the cap.
const std::vector<double> &amounts()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(20240515);
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<long long> whole(1, 50'000'000);
        std::uniform_real_distribution<double> fraction(0, 1);
        std::vector<double> out;
        out.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            switch (kind(rng)) {
            case 0:
            case 1:
            case 2: out.push_back(double(whole(rng) * 1000)); break;
            case 3:
            case 4: out.push_back(double(whole(rng)) / 100); break;
            case 5: out.push_back(double(whole(rng) % 1000) / 10 * 3); break;
            case 6: out.push_back(fraction(rng) * 10); break;
            case 7: out.push_back(-double(whole(rng)) / 7); break;
            case 8: out.push_back(0.1 * double(whole(rng) % 100) - 0.3); break;
            default: out.push_back(double(whole(rng)) * 1e6); break;
            }
        }
        return out;
    }();
    return values;
}

void formatDefaultScale(benchmark::State &state)
{
    const auto &values = amounts();
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(qorv::CurrencyUtils::formatCurrencyForeign(v));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(formatDefaultScale)->Unit(benchmark::kMillisecond);

void formatStoreScale(benchmark::State &state)
{
    const auto &values = amounts();
    const int scale = int(state.range(0));
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(qorv::CurrencyUtils::formatCurrencyForeign(v, scale));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(formatStoreScale)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void roundTrip(benchmark::State &state)
{
    const auto &values = amounts();
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(qorv::CurrencyUtils::roundToScale(v, 2));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(roundTrip)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
