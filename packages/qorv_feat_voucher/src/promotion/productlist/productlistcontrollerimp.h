#pragma once

#include "productlist/productlistcontroller.h"
#include "voucherdetail/maplistmodel.h"

#include "model/productgroup.h"
#include "model/productresponse.h"
#include "repository/voucherrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"
#include "models/orderproductmb.h"

#include <QUrl>

#include <optional>
#include <variant>

namespace qorv::promotion {

/// The product picker's controller: one per opening of the sheet, registered while the sheet is
/// open. The caller's lists are copied; the exclusions are kept as given.
class ProductListControllerImp : public ProductListController
{
    Q_OBJECT

public:
    using Row = std::variant<OrderProductMB, ProductGroup>;
    using Page = std::variant<BaseResponseBoList<OrderProductMB>, BaseResponseBoList<ProductGroup>>;

    ProductListControllerImp(QList<OrderProductMB> selectedProducts, QList<ProductGroup> selectedGroups,
        QList<OrderProductMB> excludedProducts, QList<ProductGroup> excludedGroups,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// The first page of the kind it opens on; only after it does a change of kind reload.
    void onInit() override;
    QCoro::Task<> start();

    /// Shows the sheet `page` with this controller and completes with what confirm() closed it
    /// with; none when it was closed any other way.
    QCoro::Task<std::optional<ProductResponse>> open(QUrl page);

    [[nodiscard]] QAbstractListModel *rowsModel() override { return &m_rowsModel; }
    [[nodiscard]] int productType() const override { return m_productType; }
    [[nodiscard]] bool canChooseGroups() const override { return m_selectedProducts.isEmpty(); }
    [[nodiscard]] bool canChooseProducts() const override { return m_selectedGroups.isEmpty(); }
    [[nodiscard]] int selectedCount() const override;
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] const QList<OrderProductMB> &selectedProducts() const { return m_selectedProducts; }
    [[nodiscard]] const QList<ProductGroup> &selectedGroups() const { return m_selectedGroups; }
    /// The choice as confirm() gives it.
    [[nodiscard]] ProductResponse result() const;

    QCoro::Task<> fetchItems(bool replace) override;
    QCoro::Task<> search(const QString &text);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();
    /// The kind listed; after the first load a change reloads page 0.
    QCoro::Task<> setProductType(int type);

    /// Whether a row may be ticked or unticked; a refused one shows the 1-second message.
    bool checkProduct(const OrderProductMB &product);
    bool checkProductGroup(const ProductGroup &group);

    void functionSearch(const QString &text) override;
    void chooseType(int type) override;
    void toggleRow(int row) override;
    void onRefresh() override;
    void onLoadMore() override;
    void confirm() override;

private:
    void refuse();
    void refreshRows();
    [[nodiscard]] bool isTicked(const Row &row) const;

    const QList<OrderProductMB> m_excludedProducts;
    const QList<ProductGroup> m_excludedGroups;
    QList<OrderProductMB> m_selectedProducts;
    QList<ProductGroup> m_selectedGroups;
    int m_productType = kGroups;
    bool m_listening = false;
    QList<Row> m_rows;
    MapListModel m_rowsModel;
    VoucherRepository m_repository;
    PagedLoad<Page> m_paged;
    quint64 m_sheetId = 0;
    std::optional<ProductResponse> m_confirmed;
};

} // namespace qorv::promotion
