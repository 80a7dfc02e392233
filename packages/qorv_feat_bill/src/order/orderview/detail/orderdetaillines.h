#pragma once

#include "createorder/utils/createorderstate.h"
#include "models/productbe.h"

#include <QList>
#include <QString>

namespace qorv {

/// How the bill detail prepares a bill's lines for display and for a reprint.
struct DetailLineRules
{
    StoreScales scales;
    bool isGas = false; ///< a gas store keeps each line's own VAT amount
    /// The bill was read from the local store: its lines carry no display amounts, so a line
    /// whose display amounts are 0 keeps the amount, VAT and total it was stored with.
    bool isOfflineBill = false;
};

/// Recomputes each line's display figures in place: the discount shown, the VAT amount and the
/// total, at the store's scale; the gift lines of a line are marked as promotion lines.
void updateDetailLines(QList<ProductBE> &lines, const DetailLineRules &rules);
/// The product name of the first line whose code is "SP1" (the voucher discount); "" for none.
[[nodiscard]] QString detailDiscountName(const QList<ProductBE> &lines);
/// The lines the detail lists: every line but the discount carriers and notes (kinds 3 and 4).
[[nodiscard]] QList<ProductBE> shownDetailLines(const QList<ProductBE> &lines);
/// Whether a line is a discount carrier or a note (kinds 3 and 4), which are never shown.
[[nodiscard]] bool isCarrierLine(int feature);

} // namespace qorv
