#pragma once

#include "voucher/model/vouchermodel.h"

#include <QMetaType>

#include <optional>

namespace qorv::voucher {

/// What the list hands the form: the voucher to edit (none for a new one) and the tag the form's
/// controller is registered under. Every opening makes a fresh tag (the current time in
/// microseconds since the epoch, as decimal text), so every opening gets a fresh form. The blank
/// argument (both none) means nothing is open.
struct ArgumentToVoucherDetail
{
    std::optional<VoucherModel> voucher;
    std::optional<QString> openTag;

    bool operator==(const ArgumentToVoucherDetail &) const = default;

    [[nodiscard]] bool isBlank() const { return !voucher && !openTag; }
};

} // namespace qorv::voucher

Q_DECLARE_METATYPE(qorv::voucher::ArgumentToVoucherDetail)
