#pragma once

#include "model/productitemresponselist.h"
#include "model/productrequestlist.h"
#include "productgroupchoicemodel.h"
#include "productgroupsheet.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::product {

/// The phone product list: pages of the store's products (10, or 20 on the tablet-and-desktop
/// layout) searched on the back-end, filtered by group through a row of group chips or the group
/// sheet, looked up by barcode, and the way into the product form. The walk-in code "KH1" is
/// never listed (a product found by barcode is shown whatever its code).
class ProductCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product list's page makes its controller")
    /// The products loaded so far; each row's record is a ProductListModel (id, name, unit,
    /// salePrice, inventoryTracking, inventoryCount, conversionUnits, imageUrl, ...).
    Q_PROPERTY(qorv::RecordListModelBase *products READ productsModel CONSTANT)
    /// The chip row: "Tất cả" (no id) then every group of the store by name; each row's record
    /// is a ProductGroupResponse with isSelect (see ProductGroupChoiceModel).
    Q_PROPERTY(qorv::RecordListModelBase *groups READ groupsModel CONSTANT)
    /// The group sheet's own paged list, search and indicators.
    Q_PROPERTY(qorv::product::ProductGroupSheet *groupSheet READ groupSheet CONSTANT)
    /// The chosen group's id, null for all groups; shared by the chip row and the group sheet (a
    /// chip or sheet entry shows as chosen when its id equals it).
    Q_PROPERTY(QVariant selectedGroupId READ selectedGroupIdValue NOTIFY selectedGroupIdChanged)
    /// The text of an empty list: no search result after a search with text, else no product.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY searchFlagsChanged)
    /// A gas business: a product without a picture shows the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas CONSTANT)

public:
    explicit ProductCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    static inline const QString kDetailRoute = QStringLiteral("/prod_detail");
    /// The key of the group sheet's result: the chosen group's id, or null for all groups.
    static inline const QString kGroupResultKey = QStringLiteral("selectedGroupId");

    [[nodiscard]] RecordListModelBase *productsModel() { return &m_products; }
    [[nodiscard]] const QList<ProductListModel> &products() const { return m_products.items(); }
    [[nodiscard]] RecordListModelBase *groupsModel() { return &m_groups; }
    [[nodiscard]] const QList<ProductGroupResponse> &groups() const { return m_groups.items(); }
    /// Whether the chip of `row` shows as chosen.
    [[nodiscard]] bool isGroupChosen(int row) const { return m_groups.isChosen(row); }
    [[nodiscard]] ProductGroupSheet *groupSheet() { return &m_groupSheet; }
    [[nodiscard]] std::optional<qint64> selectedGroupId() const { return m_selectedGroupId; }
    [[nodiscard]] QVariant selectedGroupIdValue() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] bool isGas() const;

    /// The query of the current page, group and search.
    [[nodiscard]] virtual ProductRequestList productRequest() const = 0;

    /// The first load: the chip row, the first product page and the sheet's first page, in that
    /// order, under the loading overlay.
    virtual QCoro::Task<> setUpData() = 0;
    /// A product page: page 0 replacing the list (`isRefresh`), or the page counter's appended.
    virtual QCoro::Task<> getListProduct(bool isRefresh = true) = 0;
    /// Every group of the store into the chip row.
    virtual QCoro::Task<> getListAllProductGroup() = 0;
    /// Page 0 again with the search text.
    virtual QCoro::Task<> functionSearch() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Opens the product form on `id` (none: a new product) and reloads page 0 when it closes.
    virtual QCoro::Task<> gotoProductDetail(std::optional<qint64> id) = 0;
    /// Shows the product of `barcode` alone; without one, page 0 again and the answer's reason.
    virtual QCoro::Task<> searchByBarcode(QString barcode) = 0;
    /// The chip at `index` becomes the filter.
    virtual void filterProductGroup(int index) = 0;
    /// The group `id` becomes the filter (none: all groups), also when the chip row lacks it.
    virtual void getFilterGroup(std::optional<qint64> id) = 0;
    /// Opens the group sheet and filters by what it closes with ("Áp dụng"); nothing otherwise.
    virtual QCoro::Task<> openGroupSheet() = 0;

    // What the page calls.
    /// The search field's (debounced) text or its clear button.
    Q_INVOKABLE void onSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tile's tap (its product id) or the add button (null).
    Q_INVOKABLE void openProduct(const QVariant &id);
    /// The barcode button: this machine has no camera scanner, so it says to use the hand
    /// scanner or to type the code, as the product form does.
    Q_INVOKABLE void scanBarcode();
    /// What the camera scanner returned; "-1" (a cancelled scan) or a blank text does nothing.
    Q_INVOKABLE void onBarcodeScanned(const QString &text);
    /// The unit line of tile `row`: the product's units with their stock and prices, when it has
    /// more than one; nothing otherwise.
    Q_INVOKABLE void openUnits(int row);
    /// A tap on chip `row`.
    Q_INVOKABLE void onTapGroup(int row) { filterProductGroup(row); }
    /// The tune icon at the end of the chip row.
    Q_INVOKABLE void onTapGroupSheet() { openGroupSheet(); }
    /// A tap on the sheet's chip `row`: it becomes the choice (the list is filtered on "Áp dụng").
    Q_INVOKABLE void selectSheetGroup(int row);
    /// "Áp dụng": the sheet closes with the choice.
    Q_INVOKABLE void applyGroupSheet();
    /// "Bỏ qua": the sheet closes with nothing.
    Q_INVOKABLE void skipGroupSheet();

Q_SIGNALS:
    void selectedGroupIdChanged();
    /// The chip row is to scroll so that chip `index` leads it.
    void scrollGroupRowTo(int index);

protected:
    void setSelectedGroupId(std::optional<qint64> id);

    RecordListModel<ProductListModel> m_products;
    ProductGroupChoiceModel m_groups;
    ProductGroupSheet m_groupSheet;

private:
    AppInfor &m_appInfor;
    std::optional<qint64> m_selectedGroupId;
};

} // namespace qorv::product
