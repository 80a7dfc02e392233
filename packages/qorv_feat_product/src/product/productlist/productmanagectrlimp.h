#pragma once

#include "productmanagectrl.h"

#include "controller/services.h"

#include <QUrl>

#include <memory>

namespace qorv {
class Box;
class NetworkImageCache;
} // namespace qorv

namespace qorv::product {

class ProductDetailCtrlImp;
class ProductWindowCtrlImp;

/// The route of the product management page: the phone's tabs or the tablet-and-desktop panes.
struct ProductManagePages
{
    static inline const QString kRoute = QStringLiteral("/product_management");
    /// The display entry whose name titles the pages.
    static inline const QString kTitleEntry = QStringLiteral("PRODUCT_GROUP");

    /// The route's page.
    [[nodiscard]] static QUrl page();
    /// The route's controller, made and registered in the page's scope: the panes' controller on
    /// the tablet-and-desktop layout (its product form given `imageCache`, not owned), the tabs'
    /// controller otherwise.
    static QObject *obtain(NetworkImageCache &imageCache, const Services &services = Services::process());
};

/// The phone management page's controller: its tabs, and each tab's list controller, made and
/// registered in the page's scope the first time the tab shows (the registered one is taken when
/// there is one). A list opens its form as a route of its own.
class ProductManageCtrlImp : public ProductManageCtrl
{
    Q_OBJECT

public:
    /// Made in the page's registry scope (the route's controller): the tabs' controllers go there.
    explicit ProductManageCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    void onInit() override;
    void checkInitTab() override;
    QObject *tabController(int type) override;

private:
    const Services m_services;
    Registry &m_registry;
    AppInfor &m_appInfor;
    const quint64 m_scope;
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
    void selectTab(int type) override;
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
