#pragma once

#include "form/createimportwarehousectrl.h"
#include "form/createimportwarehouserepository.h"

#include "controller/services.h"

namespace qorv {
class AppConfig;
class AppInfor;
class Clock;
class Permissions;
class Registry;
class Router;
} // namespace qorv

namespace qorv::warehouse {

class SelectProductWarehouseCtrl;

/// The document form's controller. A save runs once at a time; an update keeps the document's own
/// date; a percentage discount follows the lines and no discount exceeds the goods.
class CreateImportWarehouseCtrlImp : public CreateImportWarehouseCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: the route's WarehouseArguments (or nothing: a new receipt).
    explicit CreateImportWarehouseCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered form, else a new one registered for the page's life.
    static CreateImportWarehouseCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());

    static QUrl paymentSheet();
    static QUrl otherPriceSheet();

    /// The arguments, then the supplier, then the base start.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool isGasBusiness() const override;
    [[nodiscard]] int priceDecimals() const override;
    void getArguments(const WarehouseArguments &arguments) override;
    QCoro::Task<> getCustomerDefault() override;
    void calculatorTotal() override;
    void selectProduct(const std::shared_ptr<ProductWarehouseModel> &line, bool isDeleteProduct = false) override;
    void updateDiscount(std::optional<double> percent, std::optional<double> amount) override;
    bool isFormValidated() override;
    QCoro::Task<> createInWard() override;
    void resetForm() override;
    [[nodiscard]] WarehouseArguments warehouseArguments() const override;

    void openSupplier() override;
    void openProduct(int row) override;
    void removeProduct(int row) override;
    void openDiscount() override;
    void openOtherPrice() override;
    void confirmOtherPrice(int sheetId) override;
    void submit() override;
    void choosePayment(int key) override;
    void confirmPayment(int sheetId) override;
    void backToSelectWarehouse(bool isBackButton = false) override;
    void selectFromEmpty() override;

    /// The body the save sends now; `date` is the document's own date on an update.
    [[nodiscard]] InOutWardRequest inOutWardRequest(const QDateTime &date) const;
    /// The text sent as the payment method.
    [[nodiscard]] QString paymentMethod() const;
    /// The edited document's own date, when it is known.
    [[nodiscard]] std::optional<QDateTime> documentDate() const { return m_documentDate; }

    QCoro::Task<> openSupplierSheet();
    QCoro::Task<> openProductSheet(std::shared_ptr<ProductWarehouseModel> line);
    QCoro::Task<> openDiscountSheet();

private:
    [[nodiscard]] SelectProductWarehouseCtrl *selectProductWarehouseCtrl() const;
    [[nodiscard]] std::optional<int> amountScale() const;
    /// The edited document's date, read from the back end when the argument did not carry it.
    QCoro::Task<std::optional<QDateTime>> dateForUpdate();
    QCoro::Task<> save();
    QCoro::Task<> startUp();
    /// Shows one of the form's own sheets (payment, other costs); one sheet at a time.
    QCoro::Task<> showFormSheet(QUrl component, QString title);

    // Services, resolved once; the sheets this form opens get the same.
    const Services m_services;
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    Clock &m_clock;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    std::optional<QDateTime> m_documentDate;
    /// The edited document as its detail gave it (its supplier's name, its own figures).
    std::optional<WarehouseDetailModel> m_document;
    bool m_sheetOpen = false;
    CreateImportWarehouseRepository m_repository{this};
};

} // namespace qorv::warehouse
