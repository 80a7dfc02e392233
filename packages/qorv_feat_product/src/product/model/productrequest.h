#pragma once

#include "conversionunit.h"
#include "platform/http/httpmultipart.h"
#include "toppingofproduct.h"

namespace qorv::product {

/// A product to create or update, as the product form builds it. It travels as a multipart form,
/// never as JSON: see form().
struct ProductRequest
{
    std::optional<qint64> id; ///< the product being updated; none when creating
    qint64 comId = 0;         ///< the session's store (ProductRepository sets it when sending)
    QString code2;
    QString name;
    QString unit;
    std::optional<qint64> unitId;
    std::optional<double> purchasePrice; ///< none when its input is empty
    std::optional<double> salePrice;
    std::optional<int> vatRate; ///< none chosen is sent as -4
    std::optional<int> discountVatRate;
    QString barcode;
    std::optional<double> inventoryCount; ///< only while inventory tracking is on
    QString description;
    QList<qint64> groups;
    bool inventoryTracking = false;
    QString imagePath;                     ///< the picture file to upload; empty for none
    QList<ConversionUnit> conversionUnits; ///< the further units (the main unit is not among them)
    bool isTopping = false;
    QList<ToppingOfProductResponseList> toppings;
    std::optional<qint64> processingArea; ///< the area's id

    static constexpr int kNoVatRate = -4;

    enum class FormKind { Create, Update };

    /// The form's fields in the back-end's order: an update starts with "id", a create has none.
    /// An absent value sends no field; "groups" repeats once per group; the units and the
    /// toppings go as compact JSON texts; the picture goes last, as a file part named by the
    /// file's own name (never its folders).
    [[nodiscard]] HttpMultipart form(FormKind kind) const;

    /// A decimal in the form's text: always with a fraction part (5 as "5.0").
    [[nodiscard]] static QString decimalText(double value);
};

} // namespace qorv::product
