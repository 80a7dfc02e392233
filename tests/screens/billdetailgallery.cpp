/*
 * Builds sample bills in memory and hands each to a detail controller, bypassing the load by id.
 * The name passed to detail() selects the variant: sampleBill() fills the common part and then
 * overwrites what differs. The money fields are plain numbers that must agree with each other,
 * since the totals are not computed from the lines here.
 */
#include "billdetailgallery.h"

#include "orderview/detail/orderdetailctrlimp.h"

using namespace qorv;

namespace {

/// A detail that shows a bill handed to it, as a load would leave it.
class GalleryDetail final : public OrderDetailCtrlImp
{
public:
    using OrderDetailCtrlImp::OrderDetailCtrlImp;

    // The offline flag is set first, so it is already in place when showOrder() takes the bill.
    void show(OrderModelBE bill, bool offline)
    {
        setIsOfflineBill(offline);
        showOrder(std::move(bill));
    }
};

// Derives a line's amounts from quantity and price at 8% VAT: 2 x 30000 gives 60000 before tax,
// 4800 tax and 64800 in total. The position also numbers the line, so 1 becomes id 1, unit id 21
// and code SP1; two lines of a bill need different positions.
ProductBE line(const QString &name, double quantity, double price, int position)
{
    ProductBE l;
    l.id = position;
    l.productProductUnitId = 20 + position;
    l.productName = name;
    l.productCode = QStringLiteral("SP%1").arg(position);
    l.quantity = quantity;
    l.unit = QStringLiteral("Ly");
    l.unitPrice = price;
    l.amount = quantity * price;
    l.displayAmount = l.amount;
    l.totalPreTax = l.amount;
    l.vatRate = 8;
    l.vatAmount = l.amount * 0.08;
    l.totalAmount = l.totalPreTax + l.vatAmount;
    l.feature = ProductBE::Goods;
    l.position = position;
    return l;
}

// The debt is not derived from the amount: callers pass both, and for a completed bill they add up
// to its total.
PaymentBE payment(double amount, double debt)
{
    PaymentBE p;
    p.paymentMethod = QStringLiteral("Tiền mặt");
    p.amount = amount;
    p.debt = debt;
    return p;
}

OrderModelBE sampleBill(const QString &which)
{
    OrderModelBE b;
    b.id = 1042;
    b.code = QStringLiteral("HD001042");
    b.customerName = QStringLiteral("Chị Lan");
    b.taxAuthorityCode = QStringLiteral("M1-26-ABCDE-00000001042");
    b.billDate = QStringLiteral("2026-12-27 09:30:05");
    b.deliveryType = 1;
    b.areaName = QStringLiteral("Tầng 1");
    b.areaUnitName = QStringLiteral("Bàn 3");
    b.typeInv = 1;
    b.vatRate = 8;
    ProductBE coffee = line(QStringLiteral("Cà phê sữa đá"), 2, 30000, 1);
    ProductToppingMB jelly;
    jelly.productName = QStringLiteral("Thạch cà phê");
    jelly.quantity = 2;
    coffee.toppings = {jelly};
    coffee.haveTopping = true;
    b.products = {coffee, line(QStringLiteral("Trà đào cam sả"), 1, 45000, 2)};
    // The sums of the two lines: 60000 + 45000 = 105000, 8% of it is 8400, together 113400.
    // Changing a line means changing these as well.
    b.amount = 105000;
    b.totalPreTax = 105000;
    b.vatAmount = 8400;
    b.totalAmount = 113400;
    if (which == QLatin1String("processing")) {
        b.status = 0;
        b.payment = payment(0, 0);
    } else if (which == QLatin1String("debt")) {
        // The discount lowers the pre-tax sum from 105000 to 100000; with the 8400 tax the total
        // is 108400, of which 80000 is paid and 28400 owed.
        b.status = 1;
        b.discountAmount = 5000;
        b.totalPreTax = 100000;
        b.totalAmount = 108400;
        b.payment = payment(80000, 28400);
        b.description = QStringLiteral("Ít đá, giao trước 10 giờ");
    } else if (which == QLatin1String("cancelled")) {
        b.status = 2;
        b.payment = payment(0, 0);
    } else {
        // Any name not matched above ends here, "offline" included.
        b.id = 7;
        b.code = QStringLiteral("DH7"); // a bill made offline carries its local number
        b.code2 = QStringLiteral("DH7");
        b.status = 1;
        b.payment = payment(113400, 0);
        b.errorMessage = QStringLiteral("Hóa đơn đã tồn tại trên hệ thống");
    }
    return b;
}

} // namespace

QObject *BillDetailGallery::detail(const QString &which)
{
    // Every call makes a new controller, so several bills can be open at once without sharing
    // state.
    auto *d = new GalleryDetail(QVariant(), Services::process(), this);
    d->show(sampleBill(which), which == QLatin1String("offline"));
    return d;
}
