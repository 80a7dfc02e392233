#pragma once

#include "model/warehousefiltermodel.h"

#include "session/appinfor/displayconfigmodel.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace qorv {
class Tr;
}

namespace qorv::warehouse {

/// The tabs of the document list, from the display configuration and the permissions: "NK"
/// receipts (permission "2202") and "XK" issues ("2302"), each only while its entry is active and
/// its code is not refused (a code without entry counts as allowed).
struct WarehouseTabs
{
    static inline const QString kReceiptCode = QStringLiteral("NK");
    static inline const QString kIssueCode = QStringLiteral("XK");
    static inline const QString kReceiptPermission = QStringLiteral("2202");
    static inline const QString kIssuePermission = QStringLiteral("2302");

    using Entry = std::function<std::optional<DisplayConfigModel>(const QString &code)>;
    using Permission = std::function<std::optional<bool>(const QString &code)>;

    /// The tabs by position (equal positions: receipts first). A title is the entry's display
    /// name, or the translated default when it has none.
    [[nodiscard]] static QList<WarehouseFilterModel> build(
        const Entry &entry, const Permission &permission, const Tr &tr);
    /// Whether either entry is active: without one, the page shows no body at all.
    [[nodiscard]] static bool anyActive(const Entry &entry);
    /// The title of a type: its entry's name or the translated default.
    [[nodiscard]] static QString titleOf(int type, const Entry &entry, const Tr &tr);
    /// What the views bind to: each tab as {type, title, position}.
    [[nodiscard]] static QVariantList toVariantList(const QList<WarehouseFilterModel> &tabs);
};

} // namespace qorv::warehouse
