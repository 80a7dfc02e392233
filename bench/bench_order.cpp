// Reading and writing a large bill through the records, against a plain QJsonDocument parse and
// serialise of the same text in the same run.

#include "models/ordermodelmb.h"
#include "platform/record/recordio.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace qorv;

namespace {

// Builds one fixed bill in memory, turns it into JSON text once, and times six operations on that
// text or on what was parsed from it. Three go through typed records (read, write, read then
// write) and three do the same steps with Qt's untyped JSON document, so each record figure has a
// direct counterpart. The text is cached on first use, and each benchmark fetches it before its
// timed loop, so building the bill is not measured. Throughput is reported against that one text's
// size everywhere, which keeps the six figures comparable.
constexpr int LineCount = 500;

Conditions tier(qint64 voucherId, double minValue)
{
    Conditions c;
    c.idVoucher = voucherId;
    c.type = 200;
    c.desc = QStringLiteral("Mua 2 tặng 1");
    c.minValue = minValue;
    c.buyQuantity = 2;
    c.getQuantity = 1;
    c.buyProductProductUnitId = {1201, 1202, 1203};
    c.getProductGroupId = {31};
    return c;
}

// Uses no clock and no random values, so the content is the same in each run and timings can be
// compared between runs. Changing a count or string here changes the workload of all six
// benchmarks.
OrderModelMB bigBill()
{
    OrderModelMB bill;
    bill.id = 555;
    bill.code = QStringLiteral("HD0555");
    bill.comId = 12;
    bill.createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 15, 30), Qt::UTC);
    bill.customerName = QStringLiteral("Nguyễn Văn A");
    bill.description = QStringLiteral("Khách quen, giao trước 11 giờ");
    PaymentMB payment;
    payment.amount = 12500000;
    payment.paymentMethod = QStringLiteral("Tiền mặt");
    bill.payment = payment;
    // One object shared by all 500 lines: a change made through one line's pointer would show in
    // the others.
    auto kitchen = std::make_shared<ProcessingAreaModel>(ProcessingAreaModel{3, QStringLiteral("Bếp nóng")});
    for (int i = 0; i < LineCount; ++i) {
        auto line = std::make_shared<OrderProductMB>();
        line->id = 90000 + i;
        line->productProductUnitId = 1000 + i;
        line->productId = 500 + i;
        line->comId = 12;
        // Padded to four digits: i = 7 gives SP0007, i = 499 gives SP0499.
        line->productCode = QStringLiteral("SP%1").arg(i, 4, 10, QLatin1Char('0'));
        line->productName = QStringLiteral("Trà sữa trân châu đường đen %1").arg(i);
        line->unitId = 2;
        line->unit = QStringLiteral("Ly");
        line->unitPrice = 35000;
        line->salePrice = 35000;
        line->vatRate = 8;
        // Cycles through 1, 2, 3. For i = 1 the quantity is 2, so amount is 70000, VAT at 8% is
        // 5600 and the total is 75600; toppings are not added in.
        line->quantity = 1 + i % 3;
        line->amount = 35000.0 * line->quantity;
        line->totalPreTax = line->amount;
        line->vatAmount = line->amount * 0.08;
        line->totalAmount = line->amount + line->vatAmount;
        line->position = i + 1;
        line->processingArea = kitchen;
        line->groups = {ProductGroups{31, 12, QStringLiteral("Trà sữa"), QStringLiteral("TS"), QString()}};
        for (int t = 0; t < 2; ++t) {
            ProductToppingMB topping;
            topping.productProductUnitId = 1400 + t;
            topping.productName = t ? QStringLiteral("Thạch dừa") : QStringLiteral("Trân châu trắng");
            topping.quantity = 1;
            topping.unitPrice = 5000;
            topping.amount = 5000;
            topping.totalAmount = 5400;
            topping.vatRate = 8;
            // Reads the id set on the line above, so the toppings have to be built after it.
            topping.parentProductId = line->productProductUnitId;
            line->toppings.append(topping);
        }
        // True for i = 0, 10, ... 490, so 50 of the 500 lines carry a gift. Their tier names
        // voucher 71, which is the second voucher added below (v = 1).
        if (i % 10 == 0) {
            auto gift = std::make_shared<OrderProductMB>();
            gift->productProductUnitId = 1305;
            gift->productName = QStringLiteral("Bánh flan");
            gift->feature = OrderProductMB::PromotionLine;
            gift->isPromotion = true;
            gift->conditions = tier(71, 0);
            line->voucherProducts.append(gift);
            line->listCondition = QList<Conditions>{tier(71, 0)};
        }
        bill.products.append(line);
    }
    for (int v = 0; v < 3; ++v) {
        Voucher voucher;
        voucher.id = 70 + v;
        voucher.code = QStringLiteral("KM%1").arg(70 + v);
        voucher.name = QStringLiteral("Khuyến mãi tháng năm");
        voucher.type = 200;
        voucher.conditions = {tier(70 + v, 100000), tier(70 + v, 500000)};
        ExtTimeConditions rule;
        rule.type = QStringLiteral("days_of_the_week");
        // Mixes numbers with a string, so the reader and writer must handle an array of more than
        // one JSON type.
        rule.values = {QJsonValue(2), QJsonValue(4), QJsonValue(QStringLiteral("CN"))};
        voucher.extTimeConditions = {rule};
        voucher.differentExtConditions = DifferentExtConditions{true, false};
        bill.vouchers.append(voucher);
    }
    return bill;
}

const QByteArray &billText()
{
    // Initialised on the first call and kept until the program ends, so the returned reference
    // stays valid for the callers.
    static const QByteArray text = rec::toJsonText(bigBill());
    return text;
}

void BM_RecordsRead(benchmark::State &state)
{
    const QByteArray &text = billText();
    for (auto _ : state) {
        auto bill = rec::fromJsonText<OrderModelMB>(text);
        // Keeps the compiler from dropping a result nobody reads. The bill is destroyed at the end
        // of each pass, so freeing it is timed too.
        benchmark::DoNotOptimize(bill);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_RecordsWrite(benchmark::State &state)
{
    // Parsed outside the loop, so only writing is timed.
    const OrderModelMB bill = *rec::fromJsonText<OrderModelMB>(billText());
    for (auto _ : state) {
        QByteArray out = rec::toJsonText(bill);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * billText().size());
}

void BM_RecordsReadWrite(benchmark::State &state)
{
    const QByteArray &text = billText();
    for (auto _ : state) {
        // The parsed bill is a temporary that lives until the end of this statement, long enough
        // to be written.
        QByteArray out = rec::toJsonText(*rec::fromJsonText<OrderModelMB>(text));
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_RawJsonParse(benchmark::State &state)
{
    const QByteArray &text = billText();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_RawJsonSerialise(benchmark::State &state)
{
    const QJsonDocument doc = QJsonDocument::fromJson(billText());
    for (auto _ : state) {
        // Compact leaves out the indentation that toJson adds by default, which would mean more
        // bytes to write.
        QByteArray out = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * billText().size());
}

void BM_RawJsonParseSerialise(benchmark::State &state)
{
    const QByteArray &text = billText();
    for (auto _ : state) {
        QByteArray out = QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

BENCHMARK(BM_RecordsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawJsonSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawJsonParseSerialise)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
