#pragma once

#include "model/customerfiltermodel.h"

#include "session/appinfor/displayconfigmodel.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace qorv {
class Tr;
}

namespace qorv::customer {

/// The tabs of the customer list, from the store's display configuration: "Tất cả" first, then
/// "KH" customers, "KHCC" customers and suppliers and "NCC" suppliers, each only while its entry
/// is active.
struct CustomerTabs
{
    static inline const QString kCustomer = QStringLiteral("KH");
    static inline const QString kCustomerAndSupplier = QStringLiteral("KHCC");
    static inline const QString kSupplier = QStringLiteral("NCC");

    /// The tabs in display order: "Tất cả" (type 0) first, then the active entries by position,
    /// equal positions in the order KH, KHCC, NCC. A name is the entry's display name, or the
    /// translated default when it has none.
    [[nodiscard]] static QList<CustomerFilterModel> build(
        const std::function<std::optional<DisplayConfigModel>(const QString &code)> &entry, const Tr &tr);
    /// What the views bind to: each tab as {type, name, position}.
    [[nodiscard]] static QVariantList toVariantList(const QList<CustomerFilterModel> &tabs);
};

} // namespace qorv::customer
