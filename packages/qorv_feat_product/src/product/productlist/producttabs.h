#pragma once

#include "model/productfiltermodel.h"

#include "session/appinfor/displayconfigmodel.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace qorv {
class Tr;
}

namespace qorv::product {

/// The tabs of the product management page, from the store's display configuration: "SP"
/// products, "NSP" product groups, "NBK" topping groups, each only while its entry is active.
struct ProductTabs
{
    static inline const QString kProducts = QStringLiteral("SP");
    static inline const QString kProductGroups = QStringLiteral("NSP");
    static inline const QString kToppingGroups = QStringLiteral("NBK");
    /// The business type of a gas seller: its products tab shows a gas cylinder.
    static constexpr int kGasBusiness = 4;

    /// The tabs in display order: by the entries' position, equal positions in the order SP,
    /// NSP, NBK. A title is the entry's display name, or the translated default when it has none;
    /// `icon` names the picture (QORVAssets): "gasCylinder" or "products", "goodsBox", "topping".
    [[nodiscard]] static QList<ProductFilterModel> checkInitTab(
        const std::function<std::optional<DisplayConfigModel>(const QString &code)> &entry, int businessType,
        const Tr &tr);
    /// What the page binds to: each tab as {title, icon, type, position}.
    [[nodiscard]] static QVariantList toVariantList(const QList<ProductFilterModel> &tabs);
};

} // namespace qorv::product
