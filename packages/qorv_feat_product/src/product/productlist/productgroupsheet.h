#pragma once

#include "productgroup/productgrouprepository.h"

#include "controller/pagedload.h"
#include "models/recordlistmodel.h"

namespace qorv::product {

/// The group sheet's list of the phone product list: pages of 10 groups searched on the back-end,
/// with its own page counter, search text and refresh/load-more state, kept between openings.
/// Which group is chosen is the product list's (`selectedGroupId`), shared with the chip row.
class ProductGroupSheet : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product list holds its group sheet")
    /// The sheet's groups loaded so far; each row's record is a ProductGroupResponse.
    Q_PROPERTY(qorv::RecordListModelBase *groups READ groupsModel CONSTANT)

public:
    static constexpr int PageSize = 10;

    explicit ProductGroupSheet(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *groupsModel() { return &m_groups; }
    [[nodiscard]] const QList<ProductGroupResponse> &groups() const { return m_groups.items(); }
    /// The query of the sheet's current page and search text.
    [[nodiscard]] BaseRequestList groupRequest() const;

    /// The sheet's page of its page counter: replaces the list, or appends with `isLoadmore`.
    QCoro::Task<> getListProductGroup(bool isLoadmore = false);
    /// Page 0 again with the sheet's search text.
    QCoro::Task<> search();
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();

    // What the sheet calls.
    /// The sheet's search field (debounced) or its clear button.
    Q_INVOKABLE void functionSearchGroup(const QString &text);
    Q_INVOKABLE void onRefreshGroup() { refresh(); }
    Q_INVOKABLE void onLoadMoreGroup() { loadMore(); }

private:
    RecordListModel<ProductGroupResponse> m_groups;
    ProductGroupRepository m_repository{this, nullptr}; // reads only: no store needed
    PagedLoad<BaseResponseBoList<ProductGroupResponse>> m_paged;
};

} // namespace qorv::product
