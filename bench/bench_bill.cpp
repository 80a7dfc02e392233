// The bill's trip over the wire for a 200-line café bill: building the create request (request
// lines from the cart, the carrier lines, the JSON text) and reading the stored answer back into
// the cart model (the bill's reader and the conversion), against a plain QJsonDocument parse and
// write of the same text in the same run; prints the times and their ratios.
#include "models/billconversions.h"
#include "platform/record/recordio.h"

#include "ratioreporter.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace qorv;

std::shared_ptr<OrderProductMB> cartLineOf(int i)
{
    auto l = std::make_shared<OrderProductMB>();
    l->id = 5000 + i;
    l->productProductUnitId = 1000 + i;
    l->productId = 100 + i;
    l->productCode = QStringLiteral("CF%1").arg(i);
    l->productName = QStringLiteral("Cà phê sữa đá %1").arg(i);
    l->unit = QStringLiteral("Ly");
    l->unitId = 1;
    l->quantity = 1 + i % 4;
    l->salePrice = 1000.0 * (25 + i % 40);
    l->vatRate = 8;
    // The money fields build on each other from here down, so their order matters. For i = 1: 2 x
    // 26000 = 52000, less the 1000 discount is 51000 before tax, 4080 tax at 8 %, 55080 in total.
    // Topping amounts stay on the toppings and are not added in.
    l->amount = l->quantity * l->salePrice;
    l->discountAmount = i % 4 == 1 ? 1000 : 0;
    l->totalPreTax = l->amount - l->discountAmount;
    l->vatAmount = l->totalPreTax * 0.08;
    l->totalAmount = l->totalPreTax + l->vatAmount;
    l->totalAmountMax = l->amount;
    l->position = i + 1;
    l->groups.append(ProductGroups{7, 101, QStringLiteral("Cà phê"), QStringLiteral("CF"), QString()});
    if (i % 3 == 0) {
        for (int t = 0; t < 2; ++t) {
            ProductToppingMB top;
            top.productProductUnitId = 451 + t;
            top.productName = QStringLiteral("Trân châu %1").arg(t);
            top.quantity = 1 + t;
            top.unitPrice = 3000.0 + 1000 * t;
            // The unit price is read by dereferencing, so it has to be set first. The second
            // topping gives 2 x 4000 = 8000.
            top.amount = top.quantity * *top.unitPrice;
            top.totalPreTax = top.amount;
            top.vatRate = 8;
            l->toppings.append(top);
        }
        l->haveTopping = true;
    }
    // The gift hangs under the line that earned it and is not a cart entry of its own, so the cart
    // size stays equal to the number of lines asked for.
    if (i % 10 == 0) {
        auto gift = std::make_shared<OrderProductMB>();
        gift->productProductUnitId = 1301;
        gift->productName = QStringLiteral("Bánh quy");
        gift->feature = OrderProductMB::PromotionLine;
        gift->isPromotion = true;
        gift->voucherId = 88;
        l->voucherProducts.append(gift);
    }
    return l;
}

QList<std::shared_ptr<OrderProductMB>> cartOf(int lines)
{
    QList<std::shared_ptr<OrderProductMB>> cart;
    for (int i = 0; i < lines; ++i)
        cart.append(cartLineOf(i));
    return cart;
}

// With a quantity of 1, the one sum serves as unit price, amount, pre-tax amount and total alike.
// The code doubles as the name.
ProductBE carrierOf(const QString &code, int feature, double money, int position)
{
    ProductBE p;
    p.productCode = code;
    p.productName = code;
    p.feature = feature;
    p.quantity = 1;
    p.unitPrice = money;
    p.amount = money;
    p.totalPreTax = money;
    p.totalAmount = money;
    p.position = position;
    return p;
}

/// The create request of the cart: its lines, the voucher and order-discount carriers and the
/// tax-reduction note, as JSON text.
QByteArray createRequestText(const QList<std::shared_ptr<OrderProductMB>> &cart)
{
    OrderModelBE bill;
    bill.comId = 101;
    bill.customerId = 1;
    bill.customerName = QStringLiteral("Khách lẻ");
    bill.deliveryType = 2;
    bill.typeInv = 1;
    bill.vatRate = 8;
    bill.taxAuthorityCode = QStringLiteral("M1-24-ABCDE-00000000123");
    bill.billDate = QStringLiteral("2024-05-17 09:30:15");
    // The three extra places are for the carriers appended after the cart lines.
    bill.products.reserve(cart.size() + 3);
    for (const auto &line : cart)
        bill.products.append(mapToOrderProductRequest(*line));
    const int n = int(cart.size());
    bill.products.append(carrierOf(QStringLiteral("SP1"), ProductBE::DiscountLine, 5000, n + 1));
    bill.products.append(carrierOf(QStringLiteral("SPCK"), ProductBE::DiscountLine, 10000, n + 2));
    bill.products.append(carrierOf(QStringLiteral("SPGC"), ProductBE::NoteLine, 0, n + 3));
    return rec::toJsonText(bill);
}

/// The back-end's stored bill for the request: an id, a code and a payment.
QByteArray storedAnswerText(int lines)
{
    // Reading the request text back gives the answer the same lines and carriers as the request;
    // only the fields set below are added or changed.
    auto bill = rec::fromJsonText<OrderModelBE>(createRequestText(cartOf(lines)));
    bill->id = 9001;
    bill->code = QStringLiteral("HD000123");
    bill->status = 1;
    // A fixed time, not the current one, keeps the text identical from run to run.
    bill->createTime = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15), Qt::UTC);
    PaymentBE pay;
    pay.paymentMethod = QStringLiteral("Tiền mặt");
    pay.amount = 1000000;
    bill->payment = pay;
    return rec::toJsonText(*bill);
}

// The cart is made before the loop, so the time covers only the line mapping, the carriers and the
// writing of the text.
void BM_BuildCreateRequest(benchmark::State &state)
{
    const auto cart = cartOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(createRequestText(cart));
}
void BM_ReadStoredAnswer(benchmark::State &state)
{
    const QByteArray text = storedAnswerText(int(state.range(0)));
    for (auto _ : state) {
        // The bill is read anew in each iteration and destroyed at its end, so freeing it counts
        // towards the time.
        auto bill = rec::fromJsonText<OrderModelBE>(text);
        benchmark::DoNotOptimize(mapToOrderModelMB(*bill));
    }
}
// Both ratios divide by this one figure. It covers a parse and a write of the stored answer, while
// the other two benchmarks each go one way.
void BM_PlainJsonParseWrite(benchmark::State &state)
{
    const QByteArray text = storedAnswerText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact));
}
// The argument becomes part of the reported name, as in "BM_BuildCreateRequest/200". The names
// looked up in main have to change along with it.
BENCHMARK(BM_BuildCreateRequest)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStoredAnswer)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJsonParseWrite)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    reporter.runAll(&argc, argv);

    const double build = reporter.seconds("BM_BuildCreateRequest/200");
    const double read = reporter.seconds("BM_ReadStoredAnswer/200");
    const double plain = reporter.seconds("BM_PlainJsonParseWrite/200");
    // The plain time is the divisor of both ratios, so without a positive value nothing is
    // printed.
    if (plain > 0) {
        std::printf("\n200-line bill, plain QJsonDocument parse + write: %.3f ms\n", plain * 1e3);
        if (build > 0)
            std::printf(
                "create request (lines, carriers, text): %.3f ms, request/plain = %.2f\n", build * 1e3, build / plain);
        if (read > 0)
            std::printf("stored answer into the cart (read, convert): %.3f ms, answer/plain = %.2f\n", read * 1e3,
                read / plain);
    }
    return 0;
}
