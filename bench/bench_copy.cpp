// Copying one bill line and a 500-line bill (a third with toppings, line discounts) through JSON
// text against the field-by-field copy, side by side in one run; prints both times and their ratios.
#include "platform/record/recordio.h"

#include "models/ordermodelmb.h"

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace qorv;

// Built from the index alone, so both ways of copying get equal input. In a 500-line bill, 125
// lines have a percentage discount, 125 a fixed one and 167 two toppings each.
std::shared_ptr<OrderProductMB> lineOf(int i)
{
    auto l = std::make_shared<OrderProductMB>();
    l->id = 5000 + i;
    l->productProductUnitId = 1000 + i;
    l->productId = 100 + i;
    l->comId = 101;
    l->productCode = QStringLiteral("CF%1").arg(i);
    l->productName = QStringLiteral("Cà phê sữa đá %1").arg(i);
    l->unit = QStringLiteral("Ly");
    l->unitId = 1;
    l->quantity = 1 + i % 4;
    l->salePrice = 1000.0 * (25 + i % 40);
    l->unitPrice = l->salePrice;
    l->vatRate = 8;
    l->amount = l->quantity * l->salePrice;
    if (i % 4 == 0)
        l->discountPercent = 5 + i % 10;
    else if (i % 4 == 1)
        l->discountAmount = 1000;
    // For i = 5: 2 x 30000 = 60000, less 1000 is 59000 before tax, 4720 tax, 63720 in total.
    l->totalPreTax = l->amount - l->discountAmount;
    l->vatAmount = l->totalPreTax * 0.08;
    l->totalAmount = l->totalPreTax + l->vatAmount;
    if (i % 3 == 0) {
        for (int t = 0; t < 2; ++t) {
            // Toppings are held by value inside the line, so a copy of the line has nested records
            // to copy as well as plain fields.
            ProductToppingMB top;
            top.productProductUnitId = 451 + t;
            top.productName = QStringLiteral("Trân châu %1").arg(t);
            top.quantity = 1 + t;
            top.unitPrice = 3000.0 + 1000 * t;
            top.amount = top.quantity * *top.unitPrice;
            top.totalPreTax = top.amount;
            top.vatRate = 8;
            l->toppings.append(top);
        }
        l->haveTopping = true;
    }
    l->isKitchen = true;
    return l;
}

OrderModelMB billOf(int lines)
{
    OrderModelMB bill;
    bill.id = 9001;
    bill.comId = 101;
    // The time has milliseconds and a seven-hour offset from UTC, so a copy has more to carry than
    // a whole second in UTC.
    bill.createTime = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::OffsetFromUTC, 7 * 3600);
    for (int i = 0; i < lines; ++i)
        bill.products.append(lineOf(i));
    return bill;
}

void BM_LineByJsonText(benchmark::State &state)
{
    const auto line = lineOf(0); // with toppings and a discount
    for (auto _ : state)
        benchmark::DoNotOptimize(rec::copyByJsonText(*line));
}
void BM_LineByField(benchmark::State &state)
{
    // This has to be the same index as in BM_LineByJsonText, or the ratio would compare two
    // different lines. Index 0 meets both i % 4 == 0 and i % 3 == 0, which gives it its discount
    // and toppings.
    const auto line = lineOf(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(rec::copyOf(*line));
}
void BM_BillByJsonText(benchmark::State &state)
{
    // The bill is built once, outside the timing. Each copy is a temporary, so destroying it is
    // timed here and in BM_BillByField alike.
    const OrderModelMB bill = billOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rec::copyByJsonText(bill));
}
void BM_BillByField(benchmark::State &state)
{
    const OrderModelMB bill = billOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rec::copyOf(bill));
}
BENCHMARK(BM_LineByJsonText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineByField)->Unit(benchmark::kMicrosecond);
// The bill benchmarks are reported with "/500" after their names, the line benchmarks without a
// suffix; main looks them up in exactly that form.
BENCHMARK(BM_BillByJsonText)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillByField)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    reporter.runAll(&argc, argv);

    const auto at = [&reporter](const std::string &name) { return reporter.seconds(name); };
    const double lineText = at("BM_LineByJsonText");
    const double lineField = at("BM_LineByField");
    // The ratio needs both times. If either is not positive, the line is left out and no division
    // by zero can occur.
    if (lineText > 0 && lineField > 0) {
        // Times arrive in seconds: 1e6 turns them into microseconds here, 1e3 into milliseconds
        // for the bill below.
        std::printf("\none line: through JSON text %.1f us, field by field %.2f us, text/field = %.1f\n",
            lineText * 1e6, lineField * 1e6, lineText / lineField);
    }
    const double billText = at("BM_BillByJsonText/500");
    const double billField = at("BM_BillByField/500");
    if (billText > 0 && billField > 0) {
        std::printf("500-line bill: through JSON text %.2f ms, field by field %.3f ms, text/field = %.1f\n",
            billText * 1e3, billField * 1e3, billText / billField);
    }
    return 0;
}
