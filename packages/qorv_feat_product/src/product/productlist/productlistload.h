#pragma once

#include "model/productitemresponselist.h"
#include "productgroup/productgrouprepository.h"

#include "controller/pagedload.h"
#include "models/recordlistmodel.h"
#include "response/baseresponsebolist.h"

#include <functional>

namespace qorv {
class AppInfor;
class UiBus;
} // namespace qorv

namespace qorv::product {

/// What the phone list and the desktop pane load alike.
struct ProductListLoad
{
    using Page = BaseResponseBoList<ProductItemResponseList>;

    /// The reader of a product page for a list that leaves out the `hidden` products: a refusal
    /// shows its first message as a failure and keeps the list; otherwise the shown products
    /// replace or extend it. Answers the rows the page brought, hidden ones included, so a page of
    /// hidden products only does not give its number back.
    [[nodiscard]] static PagedLoad<Page>::Reader pageReader(BaseGetxController &owner,
        RecordListModel<ProductListModel> &rows, std::function<bool(const ProductItemResponseList &)> hidden);

    /// Every group of the store for a filter; none when no answer came or the back-end refused
    /// (its first message shown, as a failure when `refusalIsFailure`, else neutral).
    static QCoro::Task<std::optional<QList<ProductGroupResponse>>> allGroups(
        BaseGetxController &owner, ProductGroupRepository &repository, bool refusalIsFailure);

    /// Whether the session's store sells gas (its products without a picture show a cylinder).
    [[nodiscard]] static bool isGasBusiness(const AppInfor &session);

    /// The unit line of the tile at `row`: the sheet of the product's units when it has more than
    /// one, nothing otherwise (also for a row out of range).
    static void openUnits(const RecordListModel<ProductListModel> &rows, int row, UiBus &ui);
};

} // namespace qorv::product
