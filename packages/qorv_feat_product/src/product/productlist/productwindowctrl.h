#pragma once

#include "model/productitemresponselist.h"
#include "model/productrequestlist.h"
#include "productgroupchoicemodel.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::product {

/// The tablet-and-desktop product list, the middle pane of the product management page: pages of
/// the store's products (40, or 10 on a phone layout) searched on the back-end and filtered by a
/// drop-down of groups; a tap fills the product form beside it. The back-end's default products
/// (`isDefault`) are never listed.
class ProductWindowCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product management page makes its panes")
    /// The products loaded so far; each row's record is a ProductListModel.
    Q_PROPERTY(qorv::RecordListModelBase *products READ productsModel CONSTANT)
    /// The drop-down: "Tất cả" (no id) then every group in the back-end's order; each row's
    /// record is a ProductGroupResponse with isSelect (see ProductGroupChoiceModel).
    Q_PROPERTY(qorv::RecordListModelBase *groups READ groupsModel CONSTANT)
    /// The drop-down's current entry, -1 until the groups have loaded.
    Q_PROPERTY(int selectedGroupIndex READ selectedGroupIndex NOTIFY selectedGroupChanged)
    /// The filter's group id, null for all groups.
    Q_PROPERTY(QVariant selectedGroupId READ selectedGroupIdValue NOTIFY selectedGroupChanged)
    /// A gas business: a product without a picture shows the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas CONSTANT)

public:
    explicit ProductWindowCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *productsModel() { return &m_products; }
    [[nodiscard]] const QList<ProductListModel> &products() const { return m_products.items(); }
    [[nodiscard]] RecordListModelBase *groupsModel() { return &m_groups; }
    [[nodiscard]] const QList<ProductGroupResponse> &groups() const { return m_groups.items(); }
    [[nodiscard]] int selectedGroupIndex() const { return m_selectedGroupIndex; }
    [[nodiscard]] std::optional<qint64> selectedGroupId() const { return m_selectedGroupId; }
    [[nodiscard]] QVariant selectedGroupIdValue() const;
    [[nodiscard]] bool isGas() const;

    /// The query of the current page, group and search.
    [[nodiscard]] virtual ProductRequestList productRequest() const = 0;

    /// The first load: the drop-down's groups, then the first product page, under the overlay.
    virtual QCoro::Task<> setUpData() = 0;
    /// A product page: page 0 replacing the list (`isRefresh`), or the page counter's appended.
    virtual QCoro::Task<> getListProduct(bool isRefresh = true) = 0;
    /// Every group of the store into the drop-down, whose entry returns to "Tất cả".
    virtual QCoro::Task<> getListAllProductGroup() = 0;
    virtual QCoro::Task<> functionSearch() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Fills the form beside the list with product `id`, or empties it for a new product.
    virtual void gotoProductDetail(std::optional<qint64> id) = 0;
    /// The drop-down's entry `row` becomes the filter.
    virtual void filterProductGroup(int row) = 0;
    /// A product was saved or deleted in the form beside the list: all groups again, page 0
    /// reloaded, and the drop-down reloaded on "Tất cả".
    virtual QCoro::Task<> onProductsChanged() = 0;

    // What the page calls.
    /// The search field's (debounced) text or its clear button.
    Q_INVOKABLE void onSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tile's tap (its product id) or the add button (null).
    Q_INVOKABLE void openProduct(const QVariant &id);
    /// The drop-down's choice.
    Q_INVOKABLE void onSelectGroup(int row) { filterProductGroup(row); }
    /// The unit line of tile `row`: the product's units with their stock and prices, when it has
    /// more than one; nothing otherwise.
    Q_INVOKABLE void openUnits(int row);

Q_SIGNALS:
    void selectedGroupChanged();

protected:
    void setSelectedGroup(int index, std::optional<qint64> id);

    RecordListModel<ProductListModel> m_products;
    ProductGroupChoiceModel m_groups;

private:
    AppInfor &m_appInfor;
    int m_selectedGroupIndex = -1;
    std::optional<qint64> m_selectedGroupId;
};

} // namespace qorv::product
