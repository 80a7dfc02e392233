#include "vouchergallery.h"

#include "createordergallery.h"

#include "createorder/controller/createorderctrl.h"
#include "topping/controllersheet.h"
#include "voucherpagefake.h"

using namespace qorv;

namespace {

Conditions tier(const QString &desc, int percent, qint64 value, double minValue = 0)
{
    Conditions c;
    c.desc = desc;
    c.discountPercent = percent;
    c.discountValue = value;
    c.minValue = minValue;
    return c;
}

Voucher voucher(qint64 id, int type, const QString &name, QList<Conditions> conditions,
    const QString &endTime = QStringLiteral("2026-12-31 23:59:59"))
{
    Voucher v;
    v.id = id;
    v.type = type;
    v.name = name;
    v.endTime = endTime;
    for (Conditions &c : conditions) {
        c.idVoucher = id;
        c.type = type == Voucher::GiftForBillAmount ? type : 0;
    }
    v.conditions = std::move(conditions);
    return v;
}

std::shared_ptr<OrderProductMB> gift(const QString &name, double quantity, double price, qint64 idVoucher)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->quantity = quantity;
    l->amount = price * quantity;
    l->totalPreTax = 0;
    l->feature = 2;
    Conditions c;
    c.idVoucher = idVoucher;
    c.type = Voucher::GiftForBillAmount;
    l->conditions = c;
    return l;
}

} // namespace

void VoucherGallery::openVoucherPage()
{
    VoucherArgument a;
    a.customerId = 7;
    a.amount = 180000;
    a.isShowVat = true;
    a.vatRateVoucher = 8;
    auto c = std::make_shared<test::FakeVoucherCtrl>(a, true);
    c->setVouchers({
        voucher(1, Voucher::TieredBillDiscount, QStringLiteral("Giảm 10% hóa đơn"),
            {tier(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"), 10, 0, 100000)}),
        voucher(2, Voucher::SimpleVoucher, QStringLiteral("Voucher khách quen 50K"),
            {tier(QStringLiteral("Giảm 50.000 ₫ cho mọi hóa đơn"), 0, 50000)}, QString()),
        voucher(3, Voucher::TieredBillDiscount, QStringLiteral("Hóa đơn lớn"),
            {tier(QStringLiteral("Giảm 15% cho hóa đơn từ 500.000 ₫"), 15, 0, 500000)}),
        voucher(9, Voucher::GiftForBillAmount, QStringLiteral("Tặng bánh flan"),
            {tier(QStringLiteral("Tặng 2 bánh flan cho hóa đơn từ 150.000 ₫"), 0, 0, 150000)}),
    });
    c->tick(0);
    c->tick(3);
    c->setGiftLines({gift(QStringLiteral("Bánh flan"), 2, 15000, 9)});
    c->discountController()->setText(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"));
    c->setTotal(18000);
    showControllerSheet<VoucherCtrl>(c, QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/voucher/VoucherPage.qml")),
        QStringLiteral("order_promoCode"), {}, Services::process());
}

QObject *VoucherGallery::createOrderWithVouchers()
{
    auto *ctrl = qobject_cast<CreateOrderCtrl *>(
        CreateOrderGallery::instance().createOrder(QStringLiteral("cafe"), true, true));
    if (!ctrl)
        return nullptr;
    ctrl->state().listVoucher = {
        voucher(1, Voucher::TieredBillDiscount, QStringLiteral("Giảm 10% hóa đơn"),
            {tier(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"), 10, 0, 100000)}),
        voucher(2, Voucher::SimpleVoucher, QStringLiteral("Voucher 20K"),
            {tier(QStringLiteral("Giảm 20.000 ₫"), 0, 20000)}),
    };
    ctrl->state().orderModel.discountAmount = 30000;
    ctrl->vouchersChanged();
    ctrl->orderChanged();
    return ctrl;
}
