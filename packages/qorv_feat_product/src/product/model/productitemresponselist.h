#pragma once

#include "conversionunit.h"
#include "models/processingareamodel.h"
#include "models/productgroups.h"
#include "toppingofproduct.h"

namespace qorv::product {

struct ProductListModel;

/// A product as the back-end lists and returns it (the list, by id, by barcode, an update's
/// answer), with all its units: the main unit is the one whose `isPrimary` is true. Its groups
/// are the shared group record the selling screens read too.
struct ProductItemResponseList
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString code;
    QString code2; ///< the code the user typed
    QString name;
    QString barcode;
    std::optional<qint64> unitId;
    std::optional<QString> unit;
    double purchasePrice = 0;
    double salePrice = 0;
    std::optional<int> vatRate; ///< 0, 5, 8, 10; -1 no VAT, -2 VAT not calculated, -4 none chosen
    std::optional<int> discountVatRate;
    bool inventoryTracking = false;
    std::optional<double> inventoryCount;
    QList<ProductGroups> groups;
    QString description;
    QString updateTime; ///< as the back-end formats it
    QString createTime;
    QString imageUrl;
    QList<ConversionUnit> conversionUnits;
    std::optional<bool> isTopping;
    QList<ToppingOfProductResponseList> toppings;
    std::optional<ProcessingAreaModel> processingArea;
    bool isDefault = false; ///< read and written back unchanged

    /// The form's copy, through this record's JSON (so the units keep `isPrimary` and their areas).
    [[nodiscard]] ProductListModel mapToProductListModel() const;

    static constexpr auto fields()
    {
        using P = ProductItemResponseList;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("comId", &P::comId),
            rec::field("code", &P::code),
            rec::field("code2", &P::code2),
            rec::field("name", &P::name),
            rec::field("barcode", &P::barcode),
            rec::field("unitId", &P::unitId),
            rec::field("unit", &P::unit),
            rec::field("purchasePrice", &P::purchasePrice),
            rec::field("salePrice", &P::salePrice),
            rec::field("vatRate", &P::vatRate),
            rec::field("discountVatRate", &P::discountVatRate),
            rec::field("inventoryTracking", &P::inventoryTracking),
            rec::field("inventoryCount", &P::inventoryCount),
            rec::field("groups", &P::groups),
            rec::field("description", &P::description),
            rec::field("updateTime", &P::updateTime),
            rec::field("createTime", &P::createTime),
            rec::field("imageUrl", &P::imageUrl),
            rec::field("conversionUnits", &P::conversionUnits),
            rec::field("isTopping", &P::isTopping),
            rec::field("toppings", &P::toppings),
            rec::field("processingArea", &P::processingArea),
            rec::field("isDefault", &P::isDefault),
        };
    }
};

/// The product form's copy of a product: a product record without `isDefault`, whose main unit
/// reads as 0 and "" when absent and whose deduction rate is read, never written back.
struct ProductListModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString code;
    QString code2;
    QString name;
    QString barcode;
    qint64 unitId = 0;
    QString unit;
    double purchasePrice = 0;
    double salePrice = 0;
    std::optional<int> vatRate;
    std::optional<int> discountVatRate;
    bool inventoryTracking = false;
    std::optional<double> inventoryCount;
    QList<ProductGroups> groups;
    QString description;
    QString updateTime;
    QString createTime;
    QString imageUrl;
    QList<ConversionUnit> conversionUnits;
    std::optional<bool> isTopping;
    QList<ToppingOfProductResponseList> toppings;
    std::optional<ProcessingAreaModel> processingArea;

    /// The units other than the main one: what the form's unit list edits.
    [[nodiscard]] QList<ConversionUnit> furtherUnits() const;

    static constexpr auto fields()
    {
        using P = ProductListModel;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("comId", &P::comId),
            rec::field("code", &P::code),
            rec::field("code2", &P::code2),
            rec::field("name", &P::name),
            rec::field("barcode", &P::barcode),
            rec::field("unitId", &P::unitId),
            rec::field("unit", &P::unit),
            rec::field("purchasePrice", &P::purchasePrice),
            rec::field("salePrice", &P::salePrice),
            rec::field("vatRate", &P::vatRate),
            rec::field("discountVatRate", &P::discountVatRate).readOnly(),
            rec::field("inventoryTracking", &P::inventoryTracking),
            rec::field("inventoryCount", &P::inventoryCount),
            rec::field("groups", &P::groups),
            rec::field("description", &P::description),
            rec::field("updateTime", &P::updateTime),
            rec::field("createTime", &P::createTime),
            rec::field("imageUrl", &P::imageUrl),
            rec::field("conversionUnits", &P::conversionUnits),
            rec::field("isTopping", &P::isTopping),
            rec::field("toppings", &P::toppings),
            rec::field("processingArea", &P::processingArea),
        };
    }
};

} // namespace qorv::product
