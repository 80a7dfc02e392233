// The selling arithmetic under load: the whole totals chain after one quantity change on a bill of
// 500 lines and of 1,000 lines (a third with toppings, line discounts, VAT per line, promotions),
// and one money rounding on digits against the same rounding through text. Prints the times and
// their ratios at the end (targets: 500 lines under 0.8 ms, 1,000/500 at most 2.1).
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "utils/currencyutils.h"

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace qorv;

// The fixed seed gives the same bill on every run, and the bill of 500 lines has the same lines as
// the first 500 of the bill of 1,000. The ratio between the two therefore reflects size and not a
// different mix.
CreateOrderState billOf(int lines)
{
    CreateOrderState s;
    s.typeInv = 2;
    s.scales.roundScaleAmount = 0;
    s.combineVoucherApply = 1;
    std::mt19937 rng(20240515);
    std::uniform_int_distribution<int> price(1, 500);
    const int rates[] = {0, 5, 8, 10, -4, 10};
    for (int i = 0; i < lines; ++i) {
        auto l = std::make_shared<OrderProductMB>();
        l->productProductUnitId = 1000 + i;
        l->quantity = 1 + i % 4;
        l->salePrice = price(rng) * 1000.0;
        l->unitPrice = l->salePrice;
        l->vatRate = rates[i % 6];
        if (i % 4 == 0)
            l->discountPercent = 5 + i % 10;
        else if (i % 4 == 1)
            l->discountAmount = 1000;
        if (i % 3 == 0) {
            for (int t = 0; t < 2; ++t) {
                ProductToppingMB top;
                top.quantity = 1 + t;
                top.unitPrice = 3000.0 + 1000 * t;
                top.vatRate = t == 0 ? -4 : 5;
                l->toppings.append(top);
            }
        }
        // The order matters: the discount step needs the line's amount, and totalPreTax reads
        // discountAmount only after that step has had its chance to change it.
        l->amount = l->quantity * l->salePrice;
        updateDiscountProd(s, *l);
        l->totalPreTax = l->amount - l->discountAmount;
        updateProductTopping(s, *l);
        updateVatTopping(s, *l);
        updateProductCreateOrder(s, *l);
        s.listProductOrder.append(l);
    }
    Voucher tiered;
    tiered.id = 1;
    tiered.type = Voucher::TieredBillDiscount;
    tiered.isSelected = true;
    // The three tiers are 2 percent from 100,000, 3 percent from 200,000 and 4 percent from
    // 300,000.
    for (int t = 0; t < 3; ++t) {
        Conditions c;
        c.minValue = 100000.0 * (t + 1);
        c.discountPercent = 2 + t;
        tiered.conditions.append(c);
    }
    tiered.differentExtConditions = DifferentExtConditions{true, false};
    s.listVoucher = {tiered};
    s.listVoucherAuto = {tiered};
    (void)updateMutipleItemOrder(s);
    // The chain has already run once here, so the first timed change starts from a bill that has
    // its totals.
    return s;
}

// What the cart does on a quantity change, then the whole chain.
void changeQuantity(CreateOrderState &s, OrderProductMB &line, double quantity)
{
    // The line's own figures are brought up to date before the chain over the whole bill runs. At
    // a price of 50,000, going from 2 to 3 moves the amount from 100,000 to 150,000.
    line.quantity = quantity;
    line.amount = quantity * line.salePrice;
    updateDiscountProd(s, line);
    line.totalPreTax = line.amount - line.discountAmount;
    updateProductTopping(s, line);
    updateProductCreateOrder(s, line);
    benchmark::DoNotOptimize(updateMutipleItemOrder(s));
}

void BM_TotalsAfterQuantityChange(benchmark::State &state)
{
    CreateOrderState s = billOf(int(state.range(0)));
    qsizetype k = 0;
    for (auto _ : state) {
        // The index wraps round the bill, so the changes are spread over all lines instead of
        // hitting one.
        OrderProductMB &line = *s.listProductOrder[k % s.listProductOrder.size()];
        changeQuantity(s, line, line.quantity + (k % 2 ? -1 : 1));
        ++k;
    }
    benchmark::DoNotOptimize(s.orderModel.totalAmount);
}
// Each argument becomes part of the benchmark's name, as in "BM_TotalsAfterQuantityChange/500",
// and main looks the times up by these names. The unit affects only the console table.
BENCHMARK(BM_TotalsAfterQuantityChange)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Amounts as a till rounds them: whole prices, prices with decimals, products with binary noise,
// percentages of amounts and reductions.
const std::vector<double> &amounts()
{
    // Built once, on the first call, which roundAll makes before its timed loop. Both roundings
    // then work on the same 10,000 values.
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(7);
        std::uniform_int_distribution<long long> whole(1, 50'000'000);
        std::vector<double> out;
        for (int i = 0; i < 10000; ++i) {
            const double w = double(whole(rng));
            // Each kind gets 2,000 values. For w = 12345 they are 12,345,000, then 123.45, 370.35,
            // 864.15 and -123.45, apart from binary noise.
            switch (i % 5) {
            case 0: out.push_back(w * 1000); break;
            case 1: out.push_back(w / 100); break;
            case 2: out.push_back(w / 100 * 3); break;
            case 3: out.push_back(w * 0.07); break;
            default: out.push_back(-(w * 5 / 100 * 0.2)); break;
            }
        }
        return out;
    }();
    return values;
}

// The rounding function is a template argument, so both variants share one loop and the call
// target is known at compile time.
template<double (*Round)(double, std::optional<int>)> void roundAll(benchmark::State &state)
{
    const auto &values = amounts();
    const int scale = int(state.range(0));
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(Round(v, scale));
    }
    // One iteration rounds the whole list, so the item count makes the reported rate one of single
    // roundings.
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}
// The plain wrappers give the template instances simple names, which main uses to find their
// times.
void BM_RoundByText(benchmark::State &state)
{
    roundAll<&CurrencyUtils::roundToScaleByText>(state);
}
void BM_RoundByDigits(benchmark::State &state)
{
    roundAll<&CurrencyUtils::roundToScale>(state);
}
BENCHMARK(BM_RoundByText)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundByDigits)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    reporter.runAll(&argc, argv);

    const auto at = [&reporter](const std::string &name) { return reporter.seconds(name); };
    // The names must match the registered function and argument exactly. A name that did not run
    // gives 0, and its summary line is then left out.
    const double t500 = at("BM_TotalsAfterQuantityChange/500");
    const double t1000 = at("BM_TotalsAfterQuantityChange/1000");
    // The targets are only printed for the reader; missing them does not change the exit code.
    // Times of 0.40 ms and 0.82 ms would show a ratio of 2.05.
    if (t500 > 0 && t1000 > 0) {
        std::printf("\ntotals after one quantity change: 500 lines %.3f ms, 1000 lines %.3f ms, "
                    "1000/500 = %.2f (targets: under 0.8 ms, at most 2.1)\n",
            t500 * 1e3, t1000 * 1e3, t1000 / t500);
    }
    // A time covers all 10,000 values, so it is divided to get one rounding: 0.0005 s per
    // iteration is 50 ns per value. The text/digits ratio needs no division, as both sides cover
    // the same list.
    const double perValue = double(amounts().size());
    for (const char *scale : {"0", "2"}) {
        const double text = at(std::string("BM_RoundByText/") + scale);
        const double digits = at(std::string("BM_RoundByDigits/") + scale);
        if (text > 0 && digits > 0) {
            std::printf("one rounding at scale %s: by text %.1f ns, by digits %.1f ns, text/digits = %.1f\n", scale,
                text / perValue * 1e9, digits / perValue * 1e9, text / digits);
        }
    }
    return 0;
}
