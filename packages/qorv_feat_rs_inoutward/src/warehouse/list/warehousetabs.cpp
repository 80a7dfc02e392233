/*
 * Builds the document list's tabs from two lookups the caller supplies, one for display entries
 * and one for permissions. build() filters both types, titles them through titleOf() and sorts
 * them; toVariantList() then turns the result into maps for the views. Nothing is cached, so a
 * changed configuration shows only after another build().
 */
#include "warehousetabs.h"

#include "model/documenttype.h"

#include "platform/tr/tr.h"

#include <algorithm>

namespace qorv::warehouse {

namespace {
bool active(const std::optional<DisplayConfigModel> &e)
{
    return e && e->active;
}
} // namespace

QString WarehouseTabs::titleOf(int type, const Entry &entry, const Tr &tr)
{
    // Any type other than kReceipt is titled as an issue.
    const bool receipt = type == DocumentType::kReceipt;
    const std::optional<DisplayConfigModel> e = entry(receipt ? kReceiptCode : kIssueCode);
    if (e && !e->displayName.isEmpty())
        return e->displayName;
    return tr.t(receipt ? QStringLiteral("wareHouse_importGoods") : QStringLiteral("wareHouse_exportGoods"));
}

QList<WarehouseFilterModel> WarehouseTabs::build(const Entry &entry, const Permission &permission, const Tr &tr)
{
    QList<WarehouseFilterModel> tabs;
    const auto add = [&](int type, const QString &code, const QString &permissionCode) {
        const std::optional<DisplayConfigModel> e = entry(code);
        // The active check comes first: it proves the entry exists before its position is read
        // below, and spares the permission lookup for inactive entries.
        if (!active(e) || !permission(permissionCode).value_or(true))
            return;
        tabs.append({type, titleOf(type, entry, tr), e->position});
    };
    add(DocumentType::kReceipt, kReceiptCode, kReceiptPermission);
    add(DocumentType::kIssue, kIssueCode, kIssuePermission);
    // The sort must be stable, so that at equal positions the order of the two add() calls stands.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const WarehouseFilterModel &a, const WarehouseFilterModel &b) { return a.position < b.position; });
    return tabs;
}

bool WarehouseTabs::anyActive(const Entry &entry)
{
    return active(entry(kReceiptCode)) || active(entry(kIssueCode));
}

QVariantList WarehouseTabs::toVariantList(const QList<WarehouseFilterModel> &tabs)
{
    QVariantList out;
    for (const WarehouseFilterModel &t : tabs) {
        out.append(QVariantMap{{QStringLiteral("type"), t.type}, {QStringLiteral("title"), t.title},
            {QStringLiteral("position"), t.position}});
    }
    return out;
}

} // namespace qorv::warehouse
