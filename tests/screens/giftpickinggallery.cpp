/*
 * Drives a single gift selection that is built on first use and reused at each opening. Both entry
 * points clear the old choice before opening the same promotion, so neither depends on which ran
 * earlier. The second then picks a cake and types a quantity through the selection's own field.
 */
#include "giftpickinggallery.h"

#include "voucher/selectproduct.h"

#include <QTimer>

using namespace qorv;

namespace {

// Ties the cakes' conditions to the promotion; both must carry the same id.
constexpr qint64 kVoucher = 7;

SelectProduct::Line cake(qint64 unit, const QString &name, double price, double stock)
{
    Conditions t;
    t.idVoucher = kVoucher;
    t.getQuantity = 2;
    t.isFixedQuantity = true;
    t.discountPercent = 100;
    // The unit ids of the three candidates set in picking(); change them together.
    t.getProductProductUnitId = {11, 12, 13};
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unit;
    l->productName = name;
    l->salePrice = price;
    l->unit = QStringLiteral("cái");
    l->inventoryTracking = true;
    l->inventoryCount = stock;
    l->isPromotion = true;
    l->listCondition = QList<Conditions>{t};
    return l;
}

/// The gallery's one gift picking, kept for the run as a voucher page would keep it.
SelectProduct &picking()
{
    static SelectProduct *p = [] {
        auto *made = new SelectProduct;
        SellingSettings settings;
        settings.scales.roundScaleQuantity = 0;
        made->setSettings(settings);
        // Above the 300,000 that the promotion's name asks for.
        made->setAmount(350000);
        made->setCandidates({cake(11, QStringLiteral("Bánh flan"), 15000, 12),
            cake(12, QStringLiteral("Bánh bông lan trứng muối"), 25000, 4),
            cake(13, QStringLiteral("Sữa chua nếp cẩm"), 18000, 9)});
        return made;
    }();
    return *p;
}

Voucher promotion()
{
    Voucher v;
    v.id = kVoucher;
    v.type = Voucher::GiftForBillAmount;
    v.name = QStringLiteral("Tặng bánh cho đơn từ 300,000");
    return v;
}

} // namespace

void GiftPickingGallery::openGiftPicker()
{
    picking().setSelected({});
    picking().selectProduct(promotion());
}

void GiftPickingGallery::openGiftPickerChosen()
{
    picking().setSelected({});
    picking().selectProduct(promotion());
    picking().selectProd(1);
    // Equals getQuantity in cake(), so this one line uses up the whole gift allowance, within its
    // stock of 4.
    picking().quantityField(1)->setText(QStringLiteral("2"));
}
