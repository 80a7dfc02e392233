#pragma once

#include "discountmodel.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace qorv::warehouse {

/// The discount page as the document form opens it: a small sheet titled "Tổng chiết khấu" with
/// its own controller (registered as DiscountCtrl while it is open). Completes with the result of
/// the keypad's confirm key, or nothing when the sheet was closed any other way.
class DiscountPage
{
public:
    [[nodiscard]] static QUrl sheetPage();

    /// `services`: the opener's (the page's controller gets them).
    static QCoro::Task<std::optional<DiscountModel>> open(
        DiscountModel argument, Services services = Services::process());

    /// The model a sheet closed with; nothing for anything else.
    [[nodiscard]] static std::optional<DiscountModel> fromVariant(const QVariant &closedWith);
};

} // namespace qorv::warehouse
