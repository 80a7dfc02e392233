#pragma once

#include "conditions.h"
#include "processingareamodel.h"
#include "productgroups.h"
#include "producttoppingmb.h"

namespace qorv {

struct VoucherProductMB;

/// One line of a bill as the selling screens hold it, and in the same shape one pickable product
/// of the back end's product lists. Grid, cart and gift lists share line objects through
/// std::shared_ptr; an independent copy is made by the JSON copy (rec::copyOf).
///
/// The record stores values and computes nothing. Fields a view shows (quantity, totalQuantity,
/// isSelected, the topping totals) are plain: the list models that show lines announce changes.
struct OrderProductMB
{
    static constexpr bool strictListElements = true;

    /// Line kinds (`feature`).
    enum Feature : int {
        Goods = 1,         ///< counted in the bill's amount sum
        PromotionLine = 2, ///< a gift or promotion product, out of the per-line tax reduction
        DiscountLine = 3,  ///< the voucher-discount line "SP1" or the order-discount line "SPCK"
        NoteLine = 4,      ///< the tax-reduction statement of a bill request
    };

    std::optional<qint64> id;
    qint64 productProductUnitId = 0; ///< the key lines, promotions, toppings and kitchen quantities match by
    std::optional<qint64> productId;
    qint64 comId = 1;
    QString productCode;
    QString code2;
    QString productName;
    std::optional<qint64> unitId;
    std::optional<qint64> groupId;
    std::optional<double> unitPrice; ///< read: "unitPrice", else "salePrice", else 0
    std::optional<QString> unit;
    double purchasePrice = 0;
    double salePrice = 0;
    QString barcode;
    QString barcode2;
    int vatRate = -1; ///< -1: not subject to VAT
    int discountVatRate = 0;
    double totalDiscount = 0; ///< tax-reduction money with the toppings' and gifts', negative
    double displayTotalDiscount = 0;
    double inventoryCount = 0;
    QString description;
    bool active = false;
    QString imageUrl;
    QList<ProductGroups> groups;
    bool inventoryTracking = false;
    int feature = Goods;
    std::optional<bool> haveDiscountVat;
    bool isSelected = false;
    double quantity = 1;
    double totalQuantity = 0;           ///< on a grid product: the summed quantity of its cart lines
    std::optional<int> discountPercent; ///< read from "discount_percent", never written
    double amount = 0;
    double totalAmount = 0;
    double totalPreTax = 0;
    double discountAmount = 0;
    double vatAmount = 0;
    int position = 0;
    bool isAddProduct = false; ///< the "add a product" cart entry; read, never written
    double totalAmountTopping = 0;
    double totalAmountMax = 0;
    double amountTopping = 0;
    bool haveTopping = false;
    std::optional<qint64> parentProductId;
    qint64 idUpdateTopping = 0;
    bool isTopping = false;
    bool isPromotion = false;
    bool requiredOptional = false;
    QList<ProductToppingMB> toppings;
    double notifiedQuantity = 0;
    double processingQuantity = 0;
    double processedQuantity = 0;
    double canceledQuantity = 0;
    double deliveredQuantity = 0;
    std::shared_ptr<ProcessingAreaModel> processingArea; ///< may be shared with the record it came from
    std::optional<Conditions> conditions;
    std::optional<QList<Conditions>> listCondition; ///< written as null when absent, read as empty
    std::optional<qint64> idAddPromotion;
    qint64 idOld = 0;
    QList<std::shared_ptr<OrderProductMB>> voucherProducts; ///< the gift lines of this line
    bool isDefault = false;
    bool isPrimary = false;
    std::optional<qint64> voucherId;
    std::optional<double> returnQuantity = 0.0; ///< the quantity that may be given back (return mode)
    double originalQuantity = 0;

    // Memory only: reset by the JSON copy.
    bool isKitchen = false;                 ///< the kitchen display entry was on when the line entered the cart
    double minGiftQuantity = 0;             ///< on a gift line under a return: the quantity the gift keeps
    std::optional<qint64> idProductOffline; ///< the id of the line's record in the offline line box

    /// A line of kind 3 or 4 is not shown in the cart.
    [[nodiscard]] bool isShownInCart() const { return feature != DiscountLine && feature != NoteLine; }

    /// The line as a topping of another line (its sale price becomes the topping's unit price).
    [[nodiscard]] ProductToppingMB mapToProductToppingMB() const;
    /// The gift line as a voucher product of a bill request (without processing area).
    [[nodiscard]] VoucherProductMB mapToVoucherProductMB() const;

    /// Without "unitPrice" the line takes its sale price (0 without one). It reads the fields only,
    /// so the copy needs no JSON text.
    static constexpr bool afterReadReadsJson = false;
    static bool afterRead(OrderProductMB &line, const QJsonObject &, rec::ReadContext &)
    {
        if (!line.unitPrice)
            line.unitPrice = line.salePrice;
        return true;
    }

    static constexpr auto fields()
    {
        using T = OrderProductMB;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("productId", &T::productId),
            rec::field("comId", &T::comId, 0),
            rec::field("productCode", &T::productCode),
            rec::field("code2", &T::code2),
            rec::field("productName", &T::productName),
            rec::field("unitId", &T::unitId),
            rec::field("groupId", &T::groupId),
            rec::field("unitPrice", &T::unitPrice),
            rec::field("unit", &T::unit),
            rec::field("purchasePrice", &T::purchasePrice),
            rec::field("salePrice", &T::salePrice),
            rec::field("barcode", &T::barcode),
            rec::field("barcode2", &T::barcode2),
            rec::field("vatRate", &T::vatRate, -1),
            rec::field("discountVatRate", &T::discountVatRate),
            rec::field("totalDiscount", &T::totalDiscount),
            rec::field("displayTotalDiscount", &T::displayTotalDiscount),
            rec::field("inventoryCount", &T::inventoryCount),
            rec::field("description", &T::description),
            rec::field("active", &T::active),
            rec::field("imageUrl", &T::imageUrl),
            rec::field("groups", &T::groups),
            rec::field("inventoryTracking", &T::inventoryTracking),
            rec::field("feature", &T::feature, int(Goods)),
            rec::field("haveDiscountVat", &T::haveDiscountVat),
            rec::field("isSelected", &T::isSelected),
            rec::field("quantity", &T::quantity, 1.0),
            rec::field("totalQuantity", &T::totalQuantity),
            rec::field("discount_percent", &T::discountPercent).readOnly(),
            rec::field("amount", &T::amount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("position", &T::position),
            rec::field("isAddProduct", &T::isAddProduct).readOnly(),
            rec::field("totalAmountTopping", &T::totalAmountTopping),
            rec::field("totalAmountMax", &T::totalAmountMax),
            rec::field("amountTopping", &T::amountTopping),
            rec::field("haveTopping", &T::haveTopping),
            rec::field("parentProductId", &T::parentProductId),
            rec::field("idUpdateTopping", &T::idUpdateTopping),
            rec::field("isTopping", &T::isTopping),
            rec::field("isPromotion", &T::isPromotion),
            rec::field("requiredOptional", &T::requiredOptional),
            rec::field("toppings", &T::toppings),
            rec::field("notifiedQuantity", &T::notifiedQuantity),
            rec::field("processingQuantity", &T::processingQuantity),
            rec::field("processedQuantity", &T::processedQuantity),
            rec::field("canceledQuantity", &T::canceledQuantity),
            rec::field("deliveredQuantity", &T::deliveredQuantity),
            rec::field("processingArea", &T::processingArea),
            rec::field("conditions", &T::conditions),
            rec::field("listCondition", &T::listCondition, rec::emptyValue),
            rec::field("idAddPromotion", &T::idAddPromotion),
            rec::field("idOld", &T::idOld),
            rec::field("voucherProducts", &T::voucherProducts),
            rec::field("isDefault", &T::isDefault),
            rec::field("isPrimary", &T::isPrimary),
            rec::field("voucherId", &T::voucherId),
            rec::field("returnQuantity", &T::returnQuantity, 0.0),
            rec::field("originalQuantity", &T::originalQuantity),
        };
    }
};

} // namespace qorv
