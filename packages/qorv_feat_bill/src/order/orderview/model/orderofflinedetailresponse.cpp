#include "orderofflinedetailresponse.h"

#include "data/offlinemappers.h"

namespace qorv {

OrderModelBE mapToOrderModelBE(const OrderOfflineDetailResponse &detail)
{
    if (!detail.order)
        return {};
    const OrderModelOffline &bill = *detail.order;
    OrderModelBE out = mapToOrderModelBE(bill);
    // The back-end numbers the bill itself; the offline id means nothing there and the reply is
    // matched on the offline number.
    out.id = std::nullopt;
    out.code.clear();
    out.areaName = bill.areaName.value_or(QString());
    out.areaUnitName = bill.areaUnitName.value_or(QString());

    const auto firstPayment
        = std::find_if(detail.payments.begin(), detail.payments.end(), [](const auto &p) { return p != nullptr; });
    if (firstPayment != detail.payments.end())
        out.payment = mapToOrderPaymentBE(**firstPayment);
    const bool hasLineRecords
        = std::any_of(detail.products.begin(), detail.products.end(), [](const auto &l) { return l != nullptr; });
    if (hasLineRecords) {
        out.products.clear();
        for (const auto &line : detail.products) {
            if (line)
                out.products.append(mapToOrderProductBE(*line));
        }
    }
    return out;
}

} // namespace qorv
