#pragma once

#include "productgroup/productgroupresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"
#include "response/baserequestlist.h"

#include <QCoroTask>
#include <QQmlEngine>

namespace qorv::product {

/// The product-group list of the product management page: pages of 10 groups with search,
/// pull-to-refresh and load-more; a row or "+" opens the group form behind "0402".
///
/// What the page binds: groups (rows {id, comId, name, description, productCount, createTime,
/// updateTime}; the row's second line is countText(productCount)), emptyText when it is empty,
/// searchText/isRefreshing/isLoadingMore/isLoading; it calls functionSearch, onRefresh,
/// onLoadMore, gotoProductGroupRow(row) for a card and gotoProductGroupDetail() for "+".
class ProductGroupCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product management page makes its controllers")
    Q_PROPERTY(qorv::RecordListModelBase *groups READ groupsModel CONSTANT)
    /// "Không có kết quả tìm kiếm" after a search with text, else "Không tìm thấy nhóm sản phẩm".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY searchFlagsChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    /// The form's route on a phone.
    static inline const QString kDetailRoute = QStringLiteral("/library_detail");

    [[nodiscard]] RecordListModelBase *groupsModel() { return &m_groups; }
    [[nodiscard]] const QList<ProductGroupResponse> &groups() const { return m_groups.items(); }
    [[nodiscard]] QString emptyText() const;
    /// The paged query as it is sent next (page 0, size 10, keyword of the last search).
    [[nodiscard]] const BaseRequestList &groupRequest() const { return m_groupRequest; }

    /// Loads the page counter's page: a refresh replaces the list, otherwise the page is appended.
    virtual QCoro::Task<> getListProductGroup(bool isRefresh = false) = 0;
    /// The first page again (after a save or a delete of the form beside it).
    virtual QCoro::Task<> refresh() = 0;

    /// "12 sản phẩm có sẵn".
    Q_INVOKABLE QString countText(qint64 count) const;
    /// The search: page 0 with the text as keyword.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// A row (its group's id) or "+" (no id).
    Q_INVOKABLE virtual void gotoProductGroupDetail(const QVariant &id = {}) = 0;
    /// The card at `row`: its group (the id kept whole, as the list read it).
    Q_INVOKABLE void gotoProductGroupRow(int row);

protected:
    RecordListModel<ProductGroupResponse> m_groups;
    BaseRequestList m_groupRequest;
};

} // namespace qorv::product
