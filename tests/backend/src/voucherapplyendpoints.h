#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// To whom a promotion or a simple voucher of the token's store applies, behind the token. The
/// links are the collection "voucher_apply": {id, comId, voucherId, applyType (1 card kind,
/// 2 customer), applyId (the card kind's or the customer's id)}, one per voucher and target.
///   GET  "/api/client/page/voucher/apply/detail" ?type&page&size&comId&voucherId&keyword&getDefault
///        (any order): a page of the store's card kinds (type 1, collection "card", by rank, keyword
///        on the name) as {id, voucherId, cardId, cardName, totalCustomer} or of its customers
///        (type 2, collection "customer", suppliers left out, keyword on the name, code, phone and
///        tax code) as {id, voucherId, customerId, customerName, taxCode, code2}. `id` is the link's
///        record id and `voucherId` the voucher's id when the voucher applies to the row, both null
///        otherwise; `totalCustomer` counts the customers whose "cardInformation.cardId" is the kind.
///   POST "/api/client/page/voucher/apply" {comId, voucherId, checkAllType, applyType, applyItem:
///        [{id, applyId}]} (keys in any order; checkAllType is not read): each changed target is
///        toggled, linked when it was not and unlinked when it was. A target named twice counts once.
///   POST "/api/client/page/voucher/apply-all": the same body; checkAllType 1 first links every
///        target of the type, 2 first unlinks them all; then the changed targets are toggled.
/// Refused (status false) and nothing changed: a comId other than the token's (COMPANY_NOT_FOUND),
/// a voucher that is not a live one of the token's store (NOT_FOUND), a type or applyType other than
/// 1 or 2 (APPLY_TYPE_INVALID), a checkAllType of apply-all other than 1 or 2 (CHECK_ALL_INVALID),
/// a target that is not one of the store's card kinds or customers (APPLY_ID_NOT_FOUND). A value of
/// the wrong kind is a 400. Success answers the reason "Áp dụng thành công" (also as its one message).
class VoucherApplyEndpoints
{
public:
    static inline const QString linkCollection = QStringLiteral("voucher_apply");
    static inline const QString detailPath = QStringLiteral("/api/client/page/voucher/apply/detail");
    static inline const QString applyPath = QStringLiteral("/api/client/page/voucher/apply");
    static inline const QString applyAllPath = QStringLiteral("/api/client/page/voucher/apply-all");
    static constexpr qint64 cardKinds = 1;
    static constexpr qint64 customers = 2;

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply detail(DemoStore &store, const Call &call);
    static Reply apply(DemoStore &store, const Call &call, bool all);
};

} // namespace qorv::backend
