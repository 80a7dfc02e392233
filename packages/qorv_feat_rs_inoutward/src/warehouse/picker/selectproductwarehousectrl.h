#pragma once

#include "form/linelistmodel.h"
#include "picker/productrequestlist.h"

#include "model/warehousearguments.h"

#include "controller/basegetxcontroller.h"
#include "models/productgroups.h"

#include <QCoroTask>

namespace qorv::warehouse {

class CreateImportWarehouseCtrl;

/// The product picker: the store's groups as tabs, the products of the chosen group 40 a page
/// (products marked default never show), a search over all groups, and the chosen lines with
/// their count and total. A tap on a product opens its line sheet. On a phone it is its own page
/// whose continue bar opens the form; on a tablet or desktop the form stands at its right.
class SelectProductWarehouseCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the warehouse routes make their controllers")
    Q_PROPERTY(bool isImportGoods READ isImportGoods NOTIFY argumentsChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)
    /// The group tabs' names, "Tất cả" first.
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY groupsChanged)
    Q_PROPERTY(int groupIndex READ groupIndex NOTIFY groupsChanged)
    Q_PROPERTY(qorv::RecordListModelBase *products READ productsModel CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchChanged)
    Q_PROPERTY(bool isShowSearch READ isShowSearch NOTIFY searchChanged)
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY selectionChanged)
    /// Chosen lines with a quantity: the continue bar's badge (hidden at 0).
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    /// The form beside the picker on a tablet or desktop; null on a phone.
    Q_PROPERTY(qorv::warehouse::CreateImportWarehouseCtrl *formCtrl READ formCtrl CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kRoute = QStringLiteral("/selectProductImportWarehouse");

    [[nodiscard]] bool isImportGoods() const { return m_isImportGoods; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool isGasBusiness() const = 0;
    [[nodiscard]] QStringList groupNames() const;
    [[nodiscard]] const QList<ProductGroups> &productGroups() const { return m_productGroups; }
    [[nodiscard]] int groupIndex() const { return m_groupIndex; }
    [[nodiscard]] std::optional<qint64> groupId() const { return m_groupId; }
    [[nodiscard]] RecordListModelBase *productsModel() { return &m_products; }
    [[nodiscard]] const LineListModel &products() const { return m_products; }
    [[nodiscard]] const ProductRequestList &productRequest() const { return m_productRequest; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] bool isShowSearch() const { return m_isShowSearch; }
    [[nodiscard]] double totalAmount() const { return m_totalAmount; }
    [[nodiscard]] int selectedCount() const;
    [[nodiscard]] const QList<std::shared_ptr<ProductWarehouseModel>> &selectedProducts() const { return m_selected; }
    [[nodiscard]] virtual CreateImportWarehouseCtrl *formCtrl() const = 0;

    /// Puts the line into the chosen lines (or, at quantity 0, takes it out); the total follows.
    virtual void selectProduct(const std::shared_ptr<ProductWarehouseModel> &line) = 0;
    /// Takes the line out of the chosen lines (quantity 0, not chosen); the total does not follow.
    virtual void removeProduct(const std::shared_ptr<ProductWarehouseModel> &line) = 0;
    /// Empties the chosen lines and the document's carried state; `isBack` also closes the page.
    virtual void resetForm(bool isBack = false) = 0;
    /// The document as the picker carries it.
    [[nodiscard]] virtual WarehouseArguments warehouseArguments() const = 0;
    virtual QCoro::Task<> fetchProducts(std::optional<qint64> groupId, bool refresh = true) = 0;

    // ---- what the page forwards ----
    Q_INVOKABLE virtual void selectGroup(int index) = 0;
    /// A (debounced) change of the search text.
    Q_INVOKABLE virtual void search(const QString &text) = 0;
    /// The phone's search icon: shows or hides (and clears) the search bar.
    Q_INVOKABLE virtual void toggleSearch() = 0;
    Q_INVOKABLE virtual void refresh() = 0;
    Q_INVOKABLE virtual void loadMore() = 0;
    /// A product's tile: its line sheet.
    Q_INVOKABLE virtual void openEditProd(int row) = 0;
    /// The "+" action: a product page, then the products again.
    Q_INVOKABLE virtual void addProduct() = 0;
    /// The phone's continue bar.
    Q_INVOKABLE virtual void goToCreateWarehouse() = 0;
    /// The app bar's back button.
    Q_INVOKABLE virtual void goBack() = 0;

Q_SIGNALS:
    void argumentsChanged();
    void groupsChanged();
    void searchChanged();
    void selectionChanged();

protected:
    void setSearch(const QString &text, bool shown);
    void setGroups(QList<ProductGroups> groups);
    void setGroupIndex(int index);
    void setTotalAmount(double total);

    bool m_isImportGoods = true;
    std::optional<qint64> m_idWard;
    double m_discountAmount = 0;
    QString m_otherAmount;
    std::optional<qint64> m_customerId;
    std::optional<WarehouseDetailModel> m_document;
    std::optional<qint64> m_groupId;
    ProductRequestList m_productRequest;
    QList<std::shared_ptr<ProductWarehouseModel>> m_selected;
    LineListModel m_products;

private:
    QList<ProductGroups> m_productGroups;
    int m_groupIndex = 0;
    QString m_searchText;
    bool m_isShowSearch = false;
    double m_totalAmount = 0;
};

} // namespace qorv::warehouse
