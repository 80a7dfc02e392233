#include "productitemresponselist.h"

#include "platform/record/recordio.h"

#include "productlog.h"

namespace qorv::product {

ProductListModel ProductItemResponseList::mapToProductListModel() const
{
    QString error;
    std::optional<ProductListModel> model = rec::fromJsonText<ProductListModel>(rec::toJsonText(*this), &error);
    if (!model) {
        // Both tables read what this one writes; a failure here is a fault of the tables.
        qCWarning(lcProduct) << "a product record did not read back as the form's copy:" << error;
        return {};
    }
    return *model;
}

QList<ConversionUnit> ProductListModel::furtherUnits() const
{
    QList<ConversionUnit> units;
    for (const ConversionUnit &u : conversionUnits) {
        if (!u.isPrimary.value_or(false))
            units.append(u);
    }
    return units;
}

} // namespace qorv::product
