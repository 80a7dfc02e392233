#pragma once

#include "convertsetting.h"
#include "lastprintconfig.h"

#include "models/ordermodelmb.h"

#include <QList>

#include <optional>

namespace qorv {

/// What one receipt draws: the template rows already filled with the order's values, in print
/// order, with one empty entry per order line where the lines go; the k-th of those entries draws
/// the order's k-th line.
struct ReceiptInput
{
    QList<std::optional<LastPrintConfig>> items;
    /// The printed header rows: the order lines start after this many items.
    int headerCount = 0;
    OrderModelMB order;
    ConfigProd configProd;
    /// The template type: 0 and 1 list the lines, 2 to 4 draw them as a table.
    int type = 0;
};

} // namespace qorv
