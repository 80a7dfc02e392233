#pragma once

#include "models/processingareamodel.h"
#include "platform/record/record.h"

#include <QJsonObject>

namespace qorv::product {

/// The formulas of a conversion rate (the keys of the unit form's choice, in this order).
enum class UnitFormula : int {
    Multiply = 0, ///< one of this unit = rate × the main unit
    Divide = 1,   ///< one of this unit = 1/rate of the main unit
};

struct ConversionUnitRequest;

/// One unit of measure of a product; the main unit is one of them (`isPrimary`). Its table is the
/// full form a product record writes; a product write sends `toRequest()` instead.
struct ConversionUnit
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< the row at the back-end; none for a unit not saved yet
    std::optional<qint64> productUnitId;
    std::optional<QString> unitName;
    std::optional<double> convertRate;
    std::optional<int> formula;
    std::optional<QString> barcode;
    double purchasePrice = 0; ///< absent reads, and is written, as 0
    double salePrice = 0;
    std::optional<bool> directSale;
    std::optional<QString> description; ///< the conversion text the unit form builds
    std::optional<bool> isPrimary;
    std::optional<double> onHand;
    std::optional<ProcessingAreaModel> processingArea;

    /// The back-end sends the rate as a number or as its text; a rate that is neither fails the
    /// read rather than standing in for one.
    static bool afterRead(ConversionUnit &u, const QJsonObject &o, rec::ReadContext &ctx);

    /// The form a product write carries: the area as its id, no `isPrimary`.
    [[nodiscard]] ConversionUnitRequest toRequest() const;

    static constexpr auto fields()
    {
        using U = ConversionUnit;
        return std::tuple{
            rec::field("id", &U::id),
            rec::field("productUnitId", &U::productUnitId),
            rec::field("unitName", &U::unitName),
            rec::field("convertRate", &U::convertRate).writeOnly(),
            rec::field("formula", &U::formula),
            rec::field("barcode", &U::barcode),
            rec::field("purchasePrice", &U::purchasePrice),
            rec::field("salePrice", &U::salePrice),
            rec::field("directSale", &U::directSale),
            rec::field("description", &U::description),
            rec::field("isPrimary", &U::isPrimary),
            rec::field("onHand", &U::onHand),
            rec::field("processingArea", &U::processingArea),
        };
    }
};

/// A conversion unit as a product's create and update forms send it, inside "conversionUnits".
struct ConversionUnitRequest
{
    std::optional<qint64> id;
    std::optional<QString> unitName;
    std::optional<double> convertRate;
    std::optional<int> formula;
    double purchasePrice = 0;
    std::optional<QString> barcode;
    double salePrice = 0;
    std::optional<bool> directSale;
    std::optional<QString> description;
    std::optional<qint64> productUnitId;
    std::optional<double> onHand;
    std::optional<qint64> processingArea; ///< the area's id

    static constexpr auto fields()
    {
        using U = ConversionUnitRequest;
        return std::tuple{
            rec::field("id", &U::id),
            rec::field("unitName", &U::unitName),
            rec::field("convertRate", &U::convertRate),
            rec::field("formula", &U::formula),
            rec::field("purchasePrice", &U::purchasePrice),
            rec::field("barcode", &U::barcode),
            rec::field("salePrice", &U::salePrice),
            rec::field("directSale", &U::directSale),
            rec::field("description", &U::description),
            rec::field("productUnitId", &U::productUnitId),
            rec::field("onHand", &U::onHand),
            rec::field("processingArea", &U::processingArea),
        };
    }
};

inline ConversionUnitRequest ConversionUnit::toRequest() const
{
    ConversionUnitRequest r;
    r.id = id;
    r.unitName = unitName;
    r.convertRate = convertRate;
    r.formula = formula;
    r.purchasePrice = purchasePrice;
    r.barcode = barcode;
    r.salePrice = salePrice;
    r.directSale = directSale;
    r.description = description;
    r.productUnitId = productUnitId;
    r.onHand = onHand;
    if (processingArea)
        r.processingArea = processingArea->id;
    return r;
}

} // namespace qorv::product
