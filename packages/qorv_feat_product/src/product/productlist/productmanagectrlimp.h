#pragma once

#include "productmanagectrl.h"

#include "controller/services.h"

#include <memory>

namespace qorv {
class Box;
class NetworkImageCache;
} // namespace qorv

namespace qorv::product {

class ProductDetailCtrlImp;
class ProductWindowCtrlImp;

/// The phone management page's controller: its tabs. Each tab's page finds (or registers) its
/// own list controller (ProductCtrlImp::obtain for the products tab).
class ProductManageCtrlImp : public ProductManageCtrl
{
    Q_OBJECT

public:
    explicit ProductManageCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    void onInit() override;
    void checkInitTab() override;

private:
    AppInfor &m_appInfor;
};

/// The tablet-and-desktop management page's controller. It makes the six panes at its start and
/// registers them under their abstract types for the page's life; a group saved or deleted in
/// its pane reloads the product list's group drop-down.
class ProductWindowManageCtrlImp : public ProductWindowManageCtrl
{
    Q_OBJECT

public:
    /// `imageCache` (not owned) and `appBox` go to the product form pane.
    ProductWindowManageCtrlImp(NetworkImageCache &imageCache, std::shared_ptr<Box> appBox = {},
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// createController, then checkInitTab.
    void onInit() override;

    [[nodiscard]] ProductWindowCtrl *productWindowCtrl() const override;
    [[nodiscard]] ProductDetailCtrl *productDetailCtrl() const override;
    [[nodiscard]] ProductGroupCtrl *productGroupCtrl() const override { return m_productGroupCtrl; }
    [[nodiscard]] ProductGroupDetailCtrl *productGroupDetailCtrl() const override { return m_productGroupDetailCtrl; }
    [[nodiscard]] ProductToppingCtrl *productToppingCtrl() const override { return m_productToppingCtrl; }
    [[nodiscard]] ProductToppingDetailCtrl *productToppingDetailCtrl() const override
    {
        return m_productToppingDetailCtrl;
    }
    void checkInitTab() override;
    /// Makes and registers the panes, once, in the order: product list, product form, group list,
    /// group form, topping-group list, topping-group form.
    void createController();

private:
    Registry &m_registry;
    AppInfor &m_appInfor;
    const Services m_services;
    NetworkImageCache &m_imageCache;
    std::shared_ptr<Box> m_appBox;
    ProductWindowCtrlImp *m_productWindowCtrl = nullptr;
    ProductDetailCtrlImp *m_productDetailCtrl = nullptr;
    ProductGroupCtrl *m_productGroupCtrl = nullptr;
    ProductGroupDetailCtrl *m_productGroupDetailCtrl = nullptr;
    ProductToppingCtrl *m_productToppingCtrl = nullptr;
    ProductToppingDetailCtrl *m_productToppingDetailCtrl = nullptr;
};

} // namespace qorv::product
