/*
 * Builds the page's tabs from three fixed rows: each row's display entry is looked up, rows whose
 * entry is missing or inactive are dropped, and the rest are sorted by position. The session is
 * not touched here, as the lookup and the business type come in as arguments. The result can then
 * be turned into maps for QML to bind to.
 */
#include "producttabs.h"

#include "platform/tr/tr.h"

#include <QVariantMap>

#include <algorithm>

namespace qorv::product {

QList<ProductFilterModel> ProductTabs::checkInitTab(
    const std::function<std::optional<DisplayConfigModel>(const QString &code)> &entry, int businessType, const Tr &tr)
{
    struct Row
    {
        QString code;
        QString titleKey;
        QString icon;
        int type;
    };
    const Row rows[] = {
        {kProducts, QStringLiteral("productGroup_product"),
            businessType == kGasBusiness ? QStringLiteral("gasCylinder") : QStringLiteral("products"),
            ProductFilterModel::Products},
        {kProductGroups, QStringLiteral("productGroup_productGroup"), QStringLiteral("goodsBox"),
            ProductFilterModel::ProductGroups},
        {kToppingGroups, QStringLiteral("productTopping_topping"), QStringLiteral("topping"),
            ProductFilterModel::ToppingGroups},
    };
    QList<ProductFilterModel> tabs;
    for (const Row &row : rows) {
        const std::optional<DisplayConfigModel> config = entry(row.code);
        if (!config || !config->active)
            continue;
        ProductFilterModel tab;
        tab.title = config->displayName.isEmpty() ? tr.t(row.titleKey) : config->displayName;
        tab.icon = row.icon;
        tab.type = row.type;
        tab.position = config->position;
        tabs.append(tab);
    }
    // The sort is stable, so equal positions keep the order of the rows: SP at 2, NSP at 1 and NBK
    // at 2 give NSP, SP, NBK.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const ProductFilterModel &a, const ProductFilterModel &b) { return a.position < b.position; });
    return tabs;
}

QVariantList ProductTabs::toVariantList(const QList<ProductFilterModel> &tabs)
{
    QVariantList out;
    for (const ProductFilterModel &tab : tabs) {
        // QML looks these keys up by name at run time, so a renamed key brings no compile error.
        out.append(QVariantMap{{QStringLiteral("title"), tab.title}, {QStringLiteral("icon"), tab.icon},
            {QStringLiteral("type"), tab.type}, {QStringLiteral("position"), tab.position}});
    }
    return out;
}

} // namespace qorv::product
