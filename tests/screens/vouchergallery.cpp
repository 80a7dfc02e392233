/*
 * Sets up two promotion scenes from fixed vouchers. openVoucherPage fills a fake voucher
 * controller, ticks two of its offers and shows it in a sheet, while createOrderWithVouchers takes
 * the controller made by CreateOrderGallery and writes two vouchers into its state. The amounts
 * are typed in to match the scene, not worked out here.
 */
#include "vouchergallery.h"

#include "createordergallery.h"

#include "createorder/controller/createorderctrl.h"
#include "topping/controllersheet.h"
#include "voucherpagefake.h"

using namespace qorv;

using namespace qorv::test;

void VoucherGallery::openVoucherPage()
{
    VoucherArgument a;
    a.customerId = 7;
    a.amount = 180000;
    a.isShowVat = true;
    a.vatRateVoucher = 8;
    auto c = std::make_shared<FakeVoucherCtrl>(a, true);
    c->setVouchers({
        offeredVoucher(1, Voucher::TieredBillDiscount, QStringLiteral("Giảm 10% hóa đơn"),
            {voucherTier(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"), 10, 0, 100000)}),
        offeredVoucher(2, Voucher::SimpleVoucher, QStringLiteral("Voucher khách quen 50K"),
            {voucherTier(QStringLiteral("Giảm 50.000 ₫ cho mọi hóa đơn"), 0, 50000)}, QString()),
        offeredVoucher(3, Voucher::TieredBillDiscount, QStringLiteral("Hóa đơn lớn"),
            {voucherTier(QStringLiteral("Giảm 15% cho hóa đơn từ 500.000 ₫"), 15, 0, 500000)}),
        offeredVoucher(9, Voucher::GiftForBillAmount, QStringLiteral("Tặng bánh flan"),
            {voucherTier(QStringLiteral("Tặng 2 bánh flan cho hóa đơn từ 150.000 ₫"), 0, 0, 150000)}),
    });
    // Rows are positions in the list above, not voucher ids: 0 is the 10 % discount and 3 is the
    // gift promotion with id 9.
    c->tick(0);
    c->tick(3);
    c->setGiftLines({giftLineOf(QStringLiteral("Bánh flan"), 2, 15000, 9)});
    c->discountController()->setText(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"));
    // 10 % of the bill of 180,000; the gift promotion adds nothing to it.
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
        offeredVoucher(1, Voucher::TieredBillDiscount, QStringLiteral("Giảm 10% hóa đơn"),
            {voucherTier(QStringLiteral("Giảm 10% cho hóa đơn từ 100.000 ₫"), 10, 0, 100000)}),
        offeredVoucher(2, Voucher::SimpleVoucher, QStringLiteral("Voucher 20K"),
            {voucherTier(QStringLiteral("Giảm 20.000 ₫"), 0, 20000)}),
    };
    ctrl->state().orderModel.discountAmount = 30000;
    // The state was written directly, so both signals are sent by hand, after the vouchers and the
    // discount are in place. Without them, bindings that listen would keep the old values.
    ctrl->vouchersChanged();
    ctrl->orderChanged();
    return ctrl;
}
