#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The promotion records of the token's store and the goods look-up of the promotion screens,
/// behind the token, over the voucher collection that the selling endpoints read (so a promotion
/// saved here is offered by get-for-bill and passes check-valid at once):
///   GET  "/api/client/page/voucher/get-with-paging" ?type&page&size&comId&keyword: newest first;
///        type 2 the promotions (100, 102, 200), 1 the simple vouchers (300), absent every kind;
///        keyword on the code and name without case or accents; deleted ones (status -1) listed.
///   GET  "/api/client/page/voucher/by-id/{id}".
///   POST "/api/client/page/voucher/create", PUT ".../update": the promotion's fourteen keys. Stored
///        as the selling side reads a voucher: dates "yyyy-MM-dd 00:00:00" to "... 23:59:59",
///        the percent a number, the discount kind a truth value (true: by percent) and a percent
///        tier's value 0 (the kind decides, so the percent is what a bill takes off). The usage
///        history, the application and the customers stay the server's. Refused (status false):
///        a blank code (CODE_REQUIRED) or name (NAME_REQUIRED), a kind that is none of 100, 102,
///        200, 300 (TYPE_INVALID), no start or an end before it (TIME_INVALID), a code another
///        live promotion of the store has, compared trimmed without case (VOUCHER_CODE_EXISTED),
///        a comId other than the token's (COMPANY_NOT_FOUND), an unknown or deleted one (NOT_FOUND),
///        a percent tier below 0 or above 100 (DISCOUNT_INVALID). A simple voucher (300) is sent
///        as the simple-voucher form writes it (one condition: discountValue, discountPercent,
///        desc, discountType 0 or 1) and stored the same way, so the list of type 1 shows it
///        back and the counter's get-for-bill and check-valid take it by its code at once.
///   PUT  "/api/client/page/voucher/delete/{id}": marks it deleted (status -1), no body.
///   POST "/api/client/page/product/get-with-paging2" {ids, groupIds, page, size, keyword,
///        isDefault, comId}: a page of selling lines; ids (product units) and groupIds narrow it
///        when not empty, isDefault true lists only the default products.
class PromotionEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool update);
    static Reply remove(DemoStore &store, const Call &call);
    static Reply products(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
