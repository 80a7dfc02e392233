#pragma once

#include "form/createimportwarehouserepository.h"
#include "picker/selectproductwarehousectrl.h"

#include "controller/services.h"

namespace qorv {
class AppInfor;
class Registry;
class Router;
} // namespace qorv

namespace qorv::warehouse {

/// The picker's controller. Only the answers of the latest refresh (a tab, a search, a pull)
/// reach the grid, so a slow earlier answer never mixes into a later list.
class SelectProductWarehouseCtrlImp : public SelectProductWarehouseCtrl
{
    Q_OBJECT

public:
    explicit SelectProductWarehouseCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered picker, else a new one registered for the page's life; on a tablet or
    /// desktop the form beside it is registered with it.
    static SelectProductWarehouseCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());

    /// The loading view, the arguments, the groups, the first products, then the base start.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool isGasBusiness() const override;
    [[nodiscard]] CreateImportWarehouseCtrl *formCtrl() const override;

    void getArguments(const WarehouseArguments &arguments);
    QCoro::Task<> fetchProductGroups();
    QCoro::Task<> fetchProducts(std::optional<qint64> groupId, bool refresh = true) override;
    /// Marks the new grid records that are chosen, and puts them in the chosen lines' places.
    void fillDataProduct(const QList<std::shared_ptr<ProductWarehouseModel>> &records);
    void calculatorTotal();
    QCoro::Task<> start();

    void selectProduct(const std::shared_ptr<ProductWarehouseModel> &line) override;
    void removeProduct(const std::shared_ptr<ProductWarehouseModel> &line) override;
    void resetForm(bool isBack = false) override;
    [[nodiscard]] WarehouseArguments warehouseArguments() const override;

    void selectGroup(int index) override;
    void search(const QString &text) override;
    void toggleSearch() override;
    void refresh() override;
    void loadMore() override;
    void openEditProd(int row) override;
    void addProduct() override;
    void goToCreateWarehouse() override;
    void goBack() override;

    QCoro::Task<> openEditSheet(std::shared_ptr<ProductWarehouseModel> line);
    QCoro::Task<> openForm();
    QCoro::Task<> openProductPage(QString route);

private:
    void refreshRowOf(const ProductWarehouseModel *line);

    // Services, resolved once; the sheets and the form it opens get the same.
    const Services m_services;
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    qint64 m_pageCounter = 0;
    /// Raised by each refresh; an answer of an older one is dropped.
    quint64 m_generation = 0;
    bool m_sheetOpen = false;
    CreateImportWarehouseRepository m_repository{this};
};

} // namespace qorv::warehouse
