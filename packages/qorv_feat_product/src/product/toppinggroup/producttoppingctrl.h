#pragma once

#include "toppinggroup/toppinggrouprequest.h"
#include "toppinggroup/toppinggroupresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QQmlEngine>

namespace qorv::product {

/// The topping-group list of the product management page (also the route "/product_topping" on
/// a phone): pages of 10 groups with search, pull-to-refresh and load-more; a row or "+" opens the
/// topping-group form.
///
/// What the page binds: groups (rows {id, name, requiredOptional, numberOption,
/// numberProductLink}; the counts read optionText(numberOption) and linkText(numberProductLink)),
/// emptyText when it is empty, searchText/isRefreshing/isLoadingMore/isLoading; it calls
/// functionSearch, onRefresh, onLoadMore, openRow(row) for a card and goToToppingGroupDetail()
/// for "+" (a new group).
class ProductToppingCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product management page makes its controllers")
    Q_PROPERTY(qorv::RecordListModelBase *groups READ groupsModel CONSTANT)
    /// "Không có kết quả tìm kiếm" while searching, else "Không có nhóm bán kèm nào".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY searchFlagsChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    /// The form's route on a phone.
    static inline const QString kDetailRoute = QStringLiteral("/product_topping_detail");

    [[nodiscard]] RecordListModelBase *groupsModel() { return &m_groups; }
    [[nodiscard]] const QList<ToppingGroupGetAllResponse> &groups() const { return m_groups.items(); }
    [[nodiscard]] QString emptyText() const;
    /// The paged query as it is sent next.
    [[nodiscard]] const ToppingGroupGetAllRequest &toppingRequest() const { return m_toppingRequest; }

    /// Loads the page counter's page: a refresh replaces the list, otherwise the page is appended.
    virtual QCoro::Task<> getListProductToppings(bool isRefresh = false) = 0;
    /// The first page again (after a save or a delete of the form).
    virtual QCoro::Task<> refresh() = 0;

    /// "3 bán kèm".
    Q_INVOKABLE QString optionText(qint64 count) const;
    /// "5 liên kết".
    Q_INVOKABLE QString linkText(qint64 count) const;
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// A row (its group's id) or "+" (no id).
    Q_INVOKABLE virtual void goToToppingGroupDetail(const QVariant &id = {}) = 0;
    /// A card's tap: the group of that row (a number from the view is never taken for the id).
    Q_INVOKABLE void openRow(int row);

protected:
    RecordListModel<ToppingGroupGetAllResponse> m_groups;
    ToppingGroupGetAllRequest m_toppingRequest;
};

} // namespace qorv::product
