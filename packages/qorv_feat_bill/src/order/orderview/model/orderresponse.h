#pragma once

#include "models/customercard.h"
#include "models/voucher.h"

namespace qorv {

/// One row of the bills list, from the back-end or made from an offline bill. Every key has a
/// default, and its times read leniently, so one odd row never fails a page.
struct OrderResponse
{
    static constexpr bool strictListElements = true;

    /// Offline states (`active`).
    enum Active : int {
        FromBackEnd = -1,
        Synchronised = 0,
        WaitingForSync = 1,
        SyncFailed = 2,
    };

    qint64 id = 0;
    QString code;
    QString code2; ///< the number of a bill made offline ("DH" + counter)
    double totalAmount = 0;
    qint64 customerId = 0;
    QString customerName;
    QString paymentMethod;
    int status = 0; ///< 0 processing, 1 completed, 2 cancelled, 3 returned, 4 return
    double refund = 0;
    double debt = 0;
    /// As the back-end lists it; a cancelled or returned row with 0 was not refunded. Read only.
    double amount = 0;
    QDateTime createTime; ///< invalid when absent
    QDateTime billDate;   ///< invalid when absent; groups the list by day
    std::optional<CustomerCard> customerCard;
    QList<Voucher> vouchers;
    int active = FromBackEnd; ///< read only

    /// The row's customer has a member card.
    [[nodiscard]] bool haveCard() const { return customerCard && customerCard->cardInformation; }

    static constexpr auto fields()
    {
        using R = OrderResponse;
        return std::tuple{
            rec::field("id", &R::id),
            rec::field("code", &R::code),
            rec::field("code2", &R::code2),
            rec::field("totalAmount", &R::totalAmount),
            rec::field("customerId", &R::customerId),
            rec::field("customerName", &R::customerName),
            rec::field("paymentMethod", &R::paymentMethod),
            rec::field("status", &R::status),
            rec::field("refund", &R::refund),
            rec::field("debt", &R::debt),
            rec::field("amount", &R::amount).readOnly(),
            rec::field("createTime", &R::createTime).lenient(),
            rec::field("billDate", &R::billDate).lenient(),
            rec::field("customerCard", &R::customerCard),
            rec::field("vouchers", &R::vouchers),
            rec::field("active", &R::active, int(FromBackEnd)).readOnly(),
        };
    }
};

} // namespace qorv
