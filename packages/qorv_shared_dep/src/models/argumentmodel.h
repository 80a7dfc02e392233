#pragma once

#include "areatablemodel.h"
#include "ordermodelmb.h"

#include <QMetaType>

namespace qorv {

/// The argument of the create-order route "/createorder", and the table page's result when it was
/// opened to choose a table. It only refers to the bill and the table: the receiver takes them over.
struct ArgumentModel
{
    std::shared_ptr<OrderModelMB> item;    ///< the bill to continue or edit; none for a new bill
    std::shared_ptr<AreaTableModel> table; ///< the table (or fuel hose) chosen for the bill
    std::optional<bool> isFromTable;       ///< opened from the table page; absent counts as false
    /// Replaces the product name of the store's voucher-discount line ("SP1"); the selling logic
    /// knows it as the voucher line's name.
    std::optional<QString> defaultProductName;
    bool isReturn = false;  ///< open the selling screen in return mode
    bool extraFlag = false; ///< carried for the selling logic, which always passes false

    [[nodiscard]] bool fromTable() const { return isFromTable.value_or(false); }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::ArgumentModel)
