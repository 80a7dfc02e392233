#pragma once

#include "unitofproductctrl.h"

#include "controller/services.h"
#include "repository/productrepository.h"

namespace qorv {
class AppConfig;
class Permissions;
class Router;
} // namespace qorv

namespace qorv::product {

class ProductDetailCtrlImp;

/// The units section's work: the form's catalogue, the main unit's choice sheet and its quick
/// add, the conversion-unit page's opening and the deletion of a conversion unit.
class UnitOfProductCtrlImp : public UnitOfProductCtrl
{
    Q_OBJECT

public:
    /// Conversion units are parts of the product: adding one is guarded as a product's creation
    /// (a unit of the catalogue is too), editing as its change, deleting as its deletion.
    static inline const QString kCodeCreate = QStringLiteral("0601");
    static inline const QString kCodeUpdate = QStringLiteral("0603");
    static inline const QString kCodeDelete = QStringLiteral("0604");

    UnitOfProductCtrlImp(ProductDetailCtrlImp &form, const Services &services);

    QCoro::Task<bool> getProductUnit() override;
    void onTapTextUnit() override;
    void selectedProdUnit() override;
    void quickAddUnit() override;
    void goToProductUnit(int index = -1) override;
    void deleteConversionUnit(int index) override;

    /// The steps above as coroutines, for whoever waits for them (tests, the page).
    QCoro::Task<> tapTextUnit();
    QCoro::Task<> openChoiceSheet();
    /// The quick add; `fromSheet` closes the choice sheet once a unit is created.
    QCoro::Task<bool> quickAdd(bool fromSheet);
    QCoro::Task<QVariant> openProductUnit(int index);
    /// True when the entry left the list.
    QCoro::Task<bool> removeConversionUnit(int index);

    /// The guard of a conversion-unit action; false, logged, when it stops it. Offline it stops
    /// everything but what `offlineToo` lets through (work on the form's own list).
    [[nodiscard]] static bool allowed(Permissions &permissions, const QString &code, bool offlineToo = false);

private:
    QCoro::Task<bool> confirm(QString message, QString button);

    ProductDetailCtrlImp &m_formImp;
    Services m_services;
    Router &m_router;
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    ProductRepository m_repository;
};

} // namespace qorv::product
