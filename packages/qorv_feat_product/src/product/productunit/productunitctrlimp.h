#pragma once

#include "productunitctrl.h"

#include "productdetail/productdetailctrlimp.h"
#include "repository/productrepository.h"

#include <QPointer>
#include <QUrl>

namespace qorv {
class AppConfig;
class AppInfor;
class Permissions;
class Router;
} // namespace qorv

namespace qorv::product {

class UnitOfProductCtrlImp;

/// The conversion-unit page's work: setup from the hand-over record, the recalculation, the
/// save with its checks in their order, the barcode check, the processing area and the page's
/// own unit choice with its quick add.
class ProductUnitCtrlImp : public ProductUnitCtrl
{
    Q_OBJECT

public:
    /// The phone's page of its own; its argument is the hand-over record.
    static inline const QString kRoute = QStringLiteral("/product_unit");
    [[nodiscard]] static QUrl page();
    /// The route's controller, made from the hand-over record (a ModelTransfer in the variant).
    static ProductUnitCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());
    /// The tablet-and-desktop sheet over a controller of its own; completes when it closes, with
    /// the saved entry's map (or nothing).
    static QCoro::Task<QVariant> openSheet(ModelTransfer transfer, Services services = Services::process());

    explicit ProductUnitCtrlImp(
        ModelTransfer transfer, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The overlay, the catalogue and the edited entry's values.
    void onInit() override;
    QCoro::Task<> setUpData();

    [[nodiscard]] bool unitNameEditable() const override;
    [[nodiscard]] int priceDecimals() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }

    void saveProductUnit() override;
    void onTapUnitName() override;
    void showUnitChooseFromBottomSheet() override;
    void quickAddUnit() override;
    void onTapProcessingArea() override;

    /// What the buttons run, as coroutines. save() is true when the entry went into the list.
    QCoro::Task<bool> save();
    QCoro::Task<> tapUnitName();
    QCoro::Task<bool> quickAdd(bool fromSheet);
    QCoro::Task<> chooseProcessingArea();

    /// The barcode without the blanks around it.
    [[nodiscard]] QString barCodeTrim() const { return barcode().trimmed(); }
    /// True when the trimmed barcode is the product's own or another entry's (no request), or the
    /// back-end has it; an empty barcode is never a duplicate. Nothing when no answer came.
    QCoro::Task<std::optional<bool>> isDuplicateBarcode();
    /// The entry the page makes.
    [[nodiscard]] ConversionUnit productUnitModelRequest() const;
    [[nodiscard]] const ModelTransfer &transfer() const { return m_transfer; }

protected:
    void recalculate() override;

private:
    void getDescription();
    void getSalePrice();
    [[nodiscard]] QList<ConversionUnit> *list() const;
    void close(const QVariant &result);

    ModelTransfer m_transfer;
    Services m_services;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    const bool m_isTablet;
    ProductRepository m_repository;
    std::optional<qint64> m_unitRowId;
    QString m_openedName; ///< the edited entry's name when the page opened
    QString m_shownRate;  ///< the rate text as set up, to keep an untouched rate exact
    bool m_saving = false;
};

} // namespace qorv::product

Q_DECLARE_METATYPE(qorv::product::ModelTransfer)
