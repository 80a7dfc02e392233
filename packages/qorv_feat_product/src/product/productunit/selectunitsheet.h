#pragma once

#include "model/conversionunit.h"

#include <QCoroTask>
#include <QList>
#include <QUrl>

namespace qorv {
class UiBus;
}

namespace qorv::product {

/// The sheet of a product's units with their stock and prices (the main one marked), opened from
/// a product's unit line when it has more than one. It only shows them.
class SelectUnitSheet
{
public:
    [[nodiscard]] static QUrl page();
    /// The sheet's title key ("Đơn vị").
    static inline const QString kTitle = QStringLiteral("order_unit");

    /// Shows `units` in the product's order; completes when the sheet closes.
    static QCoro::Task<> show(QList<ConversionUnit> units, UiBus &ui);
};

} // namespace qorv::product
