#pragma once

#include "model/voucherresponse.h"

namespace qorv::promotion {

/// What the right-hand panel of the promotion list shows on a tablet or desktop:
///  - isDetail and no promotion: nothing selected (the hint);
///  - not isDetail and no promotion: the form for a new promotion;
///  - isDetail and a promotion: its detail page;
///  - not isDetail and a promotion: the form editing it.
/// The list starts with nothing selected.
struct VoucherMethod
{
    bool isDetail = true;
    std::optional<VoucherResponse> voucher;

    bool operator==(const VoucherMethod &) const = default;

    /// Nothing selected.
    [[nodiscard]] static VoucherMethod none() { return {true, std::nullopt}; }
    /// The form for a new promotion.
    [[nodiscard]] static VoucherMethod create() { return {false, std::nullopt}; }
    /// The detail page of `voucher`.
    [[nodiscard]] static VoucherMethod detail(VoucherResponse voucher) { return {true, std::move(voucher)}; }
    /// The form editing `voucher`.
    [[nodiscard]] static VoucherMethod update(VoucherResponse voucher) { return {false, std::move(voucher)}; }

    [[nodiscard]] bool isNothingSelected() const { return isDetail && !voucher; }
    [[nodiscard]] bool isCreate() const { return !isDetail && !voucher; }
    [[nodiscard]] bool isShowingDetail() const { return isDetail && voucher.has_value(); }
    [[nodiscard]] bool isUpdate() const { return !isDetail && voucher.has_value(); }
};

} // namespace qorv::promotion
