/*
 * Builds the type filter's tabs from configuration entries that the caller's lookup function
 * supplies, then flattens them into maps for the views.
 */
#include "receiptpaymenttabs.h"

#include "platform/tr/tr.h"

#include <algorithm>

namespace qorv::receiptpayment {

QList<ReceiptFilterMode> ReceiptPaymentTabs::build(const Entry &entry, const Tr &tr)
{
    QList<ReceiptFilterMode> tabs;
    const auto add = [&](int type, const QString &code, const QString &fallbackKey) {
        const std::optional<DisplayConfigModel> e = entry(code);
        if (!e || !e->active)
            return;
        tabs.append({type, e->displayName.isEmpty() ? tr.t(fallbackKey) : e->displayName, e->position});
    };
    add(0, kReceiptCode, QStringLiteral("receiptPayment_createReceive"));
    add(1, kPaymentCode, QStringLiteral("receiptPayment_createPayment"));
    // With payments at position 1 and receipts at position 2, the result is all, payments,
    // receipts.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const ReceiptFilterMode &a, const ReceiptFilterMode &b) { return a.position < b.position; });
    // Added after the sort so that no configured position, not even a negative one, can come
    // before it.
    tabs.prepend({std::nullopt, tr.t(QStringLiteral("receiptPayment_all")), 0});
    return tabs;
}

QVariantList ReceiptPaymentTabs::toVariantList(const QList<ReceiptFilterMode> &tabs)
{
    QVariantList out;
    for (const ReceiptFilterMode &t : tabs) {
        // A QVariant holding nullptr reaches QML as null, whereas an empty QVariant would arrive
        // as undefined.
        out.append(QVariantMap{{QStringLiteral("type"), t.type ? QVariant(*t.type) : QVariant::fromValue(nullptr)},
            {QStringLiteral("name"), t.name}, {QStringLiteral("position"), t.position}});
    }
    return out;
}

} // namespace qorv::receiptpayment
