#pragma once

#include "productgroup/productgrouprepository.h"
#include "toppinggroup/producttoppingrepository.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

namespace qorv {
class Permissions;
}

namespace qorv::product {

class ProductDetailCtrl;

/// The product form's group picker: pages of the store's groups, ticked on a working copy of the
/// form's choice that the done button hands back. The sheet's rows are {id, name, selected}.
class GroupOfProductCtrlImp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product form makes its pickers")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    /// The sheet's "+" (a quick add of a group) is offered only behind "0401".
    Q_PROPERTY(bool canQuickAdd READ canQuickAdd CONSTANT)

public:
    static inline const QString kCodeCreateGroup = QStringLiteral("0401");

    GroupOfProductCtrlImp(ProductDetailCtrl &form, Permissions &permissions);

    [[nodiscard]] const QList<ProductGroups> &listed() const { return m_listed; }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] bool canQuickAdd() const;
    [[nodiscard]] const BaseRequestList &request() const { return m_request; }

    /// One page of groups: a refresh starts again at page 0 and replaces the list, otherwise the
    /// form's page counter's page is appended. A failed load keeps the list.
    QCoro::Task<> getListProductGroup(bool isRefresh = false);
    /// Opening the sheet: empty search, page 0, the working copy from the form's choice. False
    /// when there is no group at all (the form then offers to create one).
    QCoro::Task<bool> onTapProductGroup();
    /// The sheet's search, refresh and load-more.
    QCoro::Task<> search(QString keyword);
    QCoro::Task<> loadMore();
    /// The sheet's search field, pull-to-refresh and load-more (the paging state is the form's).
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh();
    Q_INVOKABLE void onLoadMore();
    /// A row's tick.
    Q_INVOKABLE void selectProductGroup(int row, bool on);
    /// "Bỏ chọn tất cả": the working copy empties, the form's choice stays.
    Q_INVOKABLE void unSelectAll();
    /// The done button.
    Q_INVOKABLE void showProductGroupIsSelect();

Q_SIGNALS:
    void rowsChanged();

private:
    ProductDetailCtrl &m_form;
    Permissions &m_permissions;
    ProductGroupRepository m_repository;
    BaseRequestList m_request;
    QList<ProductGroups> m_listed;
};

/// The product form's topping picker: the toppings a product may be sold with (no paging), on a
/// working copy as the group picker. The sheet's rows are {id, name, selected}.
class ToppingOfProductCtrlImp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product form makes its pickers")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit ToppingOfProductCtrlImp(ProductDetailCtrl &form);

    [[nodiscard]] const QList<ToppingOfProductResponseList> &listed() const { return m_listed; }
    [[nodiscard]] QVariantList rows() const;

    /// The toppings offered to the product being edited (none: a new product). A failed load
    /// keeps the list.
    QCoro::Task<> getListTopping();
    /// Opening the sheet: empty search, the list again, the working copy from the form's choice.
    /// False when nothing is offered (the form then offers to create a topping group).
    QCoro::Task<bool> onTapTopping();
    QCoro::Task<> search(QString keyword);
    /// The sheet's search field; the refresh reads the list again; the list has no pages, so
    /// load-more reads nothing.
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh();
    /// A row's tick: on appends it, off removes every entry with its id.
    Q_INVOKABLE void chooseToppingBottomSheet(int row, bool on);
    Q_INVOKABLE void unSelectAll();
    /// The done button.
    Q_INVOKABLE void mapFromBottomSheet();

Q_SIGNALS:
    void rowsChanged();

private:
    ProductDetailCtrl &m_form;
    ProductToppingRepository m_repository;
    ToppingOfProductRequestList m_request;
    QList<ToppingOfProductResponseList> m_listed;
};

} // namespace qorv::product
