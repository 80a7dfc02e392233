#pragma once

#include "model/productitemresponselist.h"
#include "toppinggroup/toppinggrouprequest.h"
#include "toppinggroup/toppinggroupresponse.h"
#include "toppinggroup/toppingpicklistmodel.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QQmlEngine>

#include <optional>

namespace qorv::product {

/// The topping-group form: a new group or a loaded one, its name, the "Bắt buộc bán kèm" switch
/// and its topping products, with a second tab of the products that offer it. The permission map
/// has no codes of its own for topping groups, so they are changed under the product groups' codes:
/// created behind "0401", updated behind "0403" and deleted behind "0404". Its topping products are chosen in a
/// sheet of topping products (the base's search, refresh and load-more serve that sheet) on a
/// working copy that the done button hands back. On a phone it is the page of
/// "/product_topping_detail" (the route's argument: the group's id); on a tablet or desktop a pane
/// beside the topping-group list, or the sheet of the product form's quick add.
///
/// What the page binds: title, saveButtonText, nameText (two-way, at most 50 characters),
/// nameError, isRequired (two-way), productsTitle over toppingProducts (chips of {id, name, ...};
/// a tap calls removeToppingProduct(row), the area's tap onTapProduct), productLinks with
/// linksEmptyText on the second tab (shown when !isCreate), currentTab, canDelete for the bin,
/// loadFailed with a retry (reload); it calls importToppingGroup (the button), deleteToppingGroup.
/// The sheet binds pickRows (rows {..., selected}), searchText, isRefreshing/isLoadingMore and calls
/// functionSearch, onRefresh, onLoadMore, selectProduct(row), funcUnselectAll and
/// mapFromBottomSheet (its "Xong").
class ProductToppingDetailCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the topping-group routes and the management page make their controllers")
    /// True while the form makes a new group; false once a group is asked for (loaded or not).
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY modeChanged)
    /// "Tạo nhóm bán kèm" or "Sửa nhóm bán kèm".
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    /// "Thêm" or "Cập nhật".
    Q_PROPERTY(QString saveButtonText READ saveButtonText NOTIFY modeChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    /// "Tên nhóm bán kèm không được để trống!" once the name is blank; empty otherwise.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool isRequired READ isRequired WRITE setRequired NOTIFY isRequiredChanged)
    /// The group's topping products as the form shows them (saved with the next save).
    Q_PROPERTY(qorv::RecordListModelBase *toppingProducts READ toppingProductsModel CONSTANT)
    /// "Danh sách sản phẩm bán kèm", with " (n)" for n ≥ 1 products.
    Q_PROPERTY(QString productsTitle READ productsTitle NOTIFY toppingProductsChanged)
    /// The products that offer the group (read only).
    Q_PROPERTY(qorv::RecordListModelBase *productLinks READ productLinksModel CONSTANT)
    Q_PROPERTY(QString linksEmptyText READ linksEmptyText CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    /// The sheet's rows: topping products, ticked by the working choice.
    Q_PROPERTY(qorv::RecordListModelBase *pickRows READ pickRowsModel CONSTANT)
    /// The bin: a loaded group, and "0404" granted.
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY modeChanged)
    /// The group asked for could not be read: the form shows the failure and saves nothing until a
    /// reload brings the group (never a new group in its place, never the group without products).
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY modeChanged)
    /// The form is shown in a sheet (the product form's quick add): no title bar; a save closes it.
    Q_PROPERTY(bool isBottomSheet READ isBottomSheet NOTIFY isBottomSheetChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A gas business: the gas cylinder stands in for a linked product without a picture.
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kCodeCreate = QStringLiteral("0401");
    static inline const QString kCodeUpdate = QStringLiteral("0403");
    static inline const QString kCodeDelete = QStringLiteral("0404");
    static constexpr int kNameLimit = 50;

    [[nodiscard]] bool isCreate() const { return !m_askedId.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveButtonText() const;
    [[nodiscard]] QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] bool isRequired() const { return m_isRequired; }
    void setRequired(bool on);
    [[nodiscard]] RecordListModelBase *toppingProductsModel() { return &m_toppingProducts; }
    [[nodiscard]] const QList<ProductItemResponseList> &toppingProducts() const { return m_toppingProducts.items(); }
    [[nodiscard]] QString productsTitle() const;
    [[nodiscard]] RecordListModelBase *productLinksModel() { return &m_productLinks; }
    [[nodiscard]] const QList<ProductItemResponseList> &productLinks() const { return m_productLinks.items(); }
    [[nodiscard]] QString linksEmptyText() const;
    [[nodiscard]] int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    [[nodiscard]] RecordListModelBase *pickRowsModel() { return &m_pickRows; }
    [[nodiscard]] const QList<ProductItemResponseList> &pickRows() const { return m_pickRows.items(); }
    /// The sheet's working choice, in the order it was made.
    [[nodiscard]] const QList<ProductItemResponseList> &selectedProducts() const { return m_selectedProducts; }
    [[nodiscard]] virtual bool canDelete() const = 0;
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] bool isBottomSheet() const { return m_sheetId != 0; }
    void setSheetId(quint64 id);
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool isGasBusiness() const = 0;
    /// The id of the group the form is for; none in create mode.
    [[nodiscard]] std::optional<qint64> toppingGroupId() const { return m_askedId; }
    /// Whether the asked group has arrived.
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    /// Reads the group `id` into the form (edit mode); an answer for a group no longer asked for is
    /// dropped. No id: nothing happens.
    virtual QCoro::Task<> getToppingDetail(std::optional<qint64> id) = 0;
    /// The group being saved, from the form: the trimmed name, the switch, the products in the
    /// form's order and, for an update, the group's id (the store is the repository's, at sending).
    [[nodiscard]] ToppingGroupModelRequest importData() const;
    /// Validates and, behind the code of the mode, creates or updates; ends when the answer came.
    virtual QCoro::Task<> submit() = 0;
    virtual QCoro::Task<> deleteConfirmed() = 0;
    /// One page of topping products for the sheet: a reload replaces its rows, a load-more appends.
    virtual QCoro::Task<> getListProduct(bool append = false) = 0;
    /// The sheet opens ("Chọn sản phẩm bán kèm"): empty search, the first page, the working choice
    /// from the group's products; ends when the first page came, not when the sheet closes.
    virtual QCoro::Task<> openProductSheet() = 0;

    // What the page calls.
    Q_INVOKABLE void importToppingGroup() { submit(); }
    /// Asks "Bạn có chắc chắn muốn xoá nhóm bán kèm này không?", then deletes.
    Q_INVOKABLE virtual void deleteToppingGroup() = 0;
    Q_INVOKABLE virtual void reload() = 0;
    /// An empty create form; the sheet's search, its rows and the tab stay.
    Q_INVOKABLE virtual void resetController();
    /// A chip's tap: the product leaves the form (the next save stores it).
    Q_INVOKABLE void removeToppingProduct(int row);
    /// The products area's tap: the sheet of topping products.
    Q_INVOKABLE void onTapProduct() { openProductSheet(); }
    // The sheet.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// A row's tick: on appends the product to the working choice, off removes it.
    Q_INVOKABLE void selectProduct(int row);
    /// "Bỏ chọn tất cả": only the rows loaded now lose their tick; products chosen before that the
    /// search hides stay chosen.
    Q_INVOKABLE void funcUnselectAll();
    /// "Xong": the working choice becomes the group's products.
    Q_INVOKABLE virtual void mapFromBottomSheet();

Q_SIGNALS:
    void modeChanged();
    void nameTextChanged();
    void nameErrorChanged();
    void isRequiredChanged();
    void toppingProductsChanged();
    void currentTabChanged();
    void isBottomSheetChanged();

protected:
    void setNameError(const QString &text);
    void setAskedId(std::optional<qint64> id);
    void setLoaded(bool on);
    void setLoadFailed(bool on);
    void setToppingProducts(QList<ProductItemResponseList> products);
    void setProductLinks(QList<ProductItemResponseList> products);
    /// The working choice starts as the group's products; the loaded rows are ticked after it.
    void mapToBottomSheet();
    void setSelectedProducts(QList<ProductItemResponseList> products);
    /// The name's check: its label and " không được để trống!" when blank.
    [[nodiscard]] QString checkName() const;

    RecordListModel<ProductItemResponseList> m_toppingProducts;
    RecordListModel<ProductItemResponseList> m_productLinks;
    ToppingPickListModel m_pickRows;

private:
    std::optional<qint64> m_askedId;
    bool m_loaded = false;
    bool m_loadFailed = false;
    QString m_nameText;
    QString m_nameError;
    bool m_isRequired = false;
    int m_currentTab = 0;
    QList<ProductItemResponseList> m_selectedProducts;
    quint64 m_sheetId = 0;
};

} // namespace qorv::product
