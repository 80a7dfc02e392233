/*
 * Supplies the order views with sample data and opens their sheets. The sample methods fill order
 * records and turn them into variant maps, the form QML reads. The footer is not typed in by hand:
 * small bills go through the same total, discount and VAT functions as the order code, and the
 * resulting lines are returned. The open methods pass fixed input to each sheet's show().
 */
#include "ordergallery.h"

#include "createorder/utils/ordertotals.h"
#include "daterangepicker.h"
#include "orderfooterlines.h"
#include "platform/record/recordio.h"
#include "updatemoney.h"
#include "utils/appconfig.h"

#include <QtQml/QQmlExtensionPlugin>

// The selling package's views (the application links it once the create-order screen is on).
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;

namespace {

ProductToppingMB topping(const QString &name, double quantity)
{
    ProductToppingMB t;
    t.productName = name;
    t.quantity = quantity;
    return t;
}

// The voucher id goes into the gift's condition, which is what links a gift to its promotion.
QVariantMap gift(const QString &name, double quantity, double amount, double preTax, qint64 idVoucher)
{
    OrderProductMB g;
    g.productName = name;
    g.quantity = quantity;
    g.amount = amount;
    g.totalPreTax = preTax;
    Conditions c;
    c.idVoucher = idVoucher;
    g.conditions = c;
    return rec::toVariantMap(g);
}

/// A goods line of `quantity` at `price`, its amounts as the cart leaves them.
CreateOrderState::Line goods(double quantity, double price, int vatRate)
{
    auto l = std::make_shared<OrderProductMB>();
    l->quantity = quantity;
    l->salePrice = price;
    l->unitPrice = price;
    // No discount is taken yet, so the amount before tax equals the full amount: 2 at 100000 gives
    // 200000 for both.
    l->amount = quantity * price;
    l->totalPreTax = l->amount;
    l->vatRate = vatRate;
    return l;
}

CreateOrderState bill(int typeInv)
{
    CreateOrderState s;
    s.scales.roundScaleAmount = 0;
    s.typeInv = typeInv;
    return s;
}

} // namespace

QVariantMap OrderGallery::sampleLine()
{
    OrderProductMB l;
    l.productName = QStringLiteral("Phở bò tái");
    l.unit = QStringLiteral("tô");
    l.vatRate = 10;
    l.vatAmount = 6500;
    l.discountVatRate = 5;
    l.totalDiscount = -1234.5;
    l.discountAmount = 65000;
    l.haveTopping = true;
    l.toppings = {topping(QStringLiteral("Trứng chần"), 2), topping(QStringLiteral("Quẩy"), 1)};
    l.processingQuantity = 1;
    l.processedQuantity = 3;
    return rec::toVariantMap(l);
}

QVariantList OrderGallery::sampleGifts()
{
    // The first two gifts share voucher 7 and the third has voucher 8, so the sample covers both a
    // shared and a separate promotion. The second keeps 12500 of its 25000, half price rather than
    // free.
    return {gift(QStringLiteral("Bánh flan"), 2, 30000, 0, 7),
        gift(QStringLiteral("Sữa chua nếp cẩm"), 1, 25000, 12500, 7), gift(QStringLiteral("Trà đá"), 1, 5000, 0, 8)};
}

QVariantMap OrderGallery::sampleFooter()
{
    // Order matters: the goods are added, the totals computed, and only then is the discount
    // applied to them.
    CreateOrderState s = bill(2);
    s.listProductOrder << goods(2, 100000, 10);
    (void)updateMutipleItemOrder(s);
    // Only the percentage and the VAT rate are set; the other fields keep their defaults.
    UpdateMoneyOrderModel answer;
    answer.percent = 10;
    answer.vatRate = 8;
    (void)UpdateDiscountOrder::apply(s, answer);
    // A separate bill, so the VAT choice cannot alter the discount line taken from the first one.
    // Its goods line and the choice both use the rate -1.
    CreateOrderState one = bill(1);
    one.listProductOrder << goods(1, 100000, -1);
    (void)SelectVatCompoment::apply(one, -1);
    return {{QStringLiteral("discount"), rec::toVariantMap(UpdateDiscountOrder::line(s))},
        {QStringLiteral("vat"), rec::toVariantMap(SelectVatCompoment::line(one))}};
}

void OrderGallery::openMoneyEditor()
{
    UpdateMoneyOrderModel m;
    // Value, percentage and maximum agree: 10% of 200000 is 20000. Change them together.
    m.value = 20000;
    m.percent = 10;
    m.vatRate = 8;
    m.allowPercent = true;
    m.invoiceType = 2;
    m.maxValue = 200000;
    m.showVat = true;
    m.name = QStringLiteral("Khai trương");
    OrderSheetOptions options;
    options.isSecondDisplay = true;
    // Two thirds of the view height at the moment of opening, for example 600 of 900.
    options.miniSizeHeight = AppConfig::instance().viewSize().height() * 2 / 3;
    UpdateMoney::show(m, QStringLiteral("order_saleOrder"), options);
}

void OrderGallery::openUpdateText()
{
    UpdateText::show(UiBus::instance(), AppConfig::instance(), QStringLiteral("Sản phẩm: Cà phê sữa đá"));
}

void OrderGallery::openCalendar()
{
    // Fixed dates rather than today's, so the calendar looks the same on whatever day it is
    // rendered.
    DateRangePicker::show(
        UiBus::instance(), AppConfig::instance(), QDate(2024, 5, 7), QDate(2023, 1, 1), QDate(2024, 5, 9));
}
