#pragma once

#include "model/receiptfiltermode.h"

#include "session/appinfor/displayconfigmodel.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace qorv {
class Tr;
}

namespace qorv::receiptpayment {

/// The type tabs of the cash-book list, from the display configuration: "TT" receipts and "TC"
/// payments, each only while its entry exists and is active, ordered by position (equal positions
/// keep receipts before payments), after the all tab "Tất cả", which is always there and first.
struct ReceiptPaymentTabs
{
    static inline const QString kReceiptCode = QStringLiteral("TT");
    static inline const QString kPaymentCode = QStringLiteral("TC");

    using Entry = std::function<std::optional<DisplayConfigModel>(const QString &code)>;

    /// A tab's name is its entry's display name, or the translated default when it has none.
    [[nodiscard]] static QList<ReceiptFilterMode> build(const Entry &entry, const Tr &tr);
    /// What the views bind to: each tab as {type (null for the all tab), name, position}.
    [[nodiscard]] static QVariantList toVariantList(const QList<ReceiptFilterMode> &tabs);
};

} // namespace qorv::receiptpayment
