/*
 * Builds the controllers of the product management page and fills its tabs from the session's
 * display configuration. The device type decides the layout: the phone controller obtains a tab's
 * list controller when that tab is asked for, while the wide one makes all six panes at its start,
 * before a tab is chosen. The wide controller keeps plain pointers to its panes and leaves their
 * lifetime to the registry. It also links the group form to the product list, so a change of
 * groups reloads the drop-down.
 */
#include "productmanagectrlimp.h"

#include "productctrlimp.h"
#include "productdetail/productdetailctrlimp.h"
#include "productgroup/productgroupctrlimp.h"
#include "productgroup/productgroupdetailctrlimp.h"
#include "productwindowctrlimp.h"
#include "toppinggroup/producttoppingctrlimp.h"
#include "toppinggroup/producttoppingdetailctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include <QQmlEngine>

namespace qorv::product {

namespace {
QList<ProductFilterModel> tabsOf(const AppInfor &session, const Tr &tr)
{
    const auto company = session.lastCompany();
    // A session without a company, or a company without a business type, counts as 0, which is not
    // kGasBusiness (4), so the products tab gets its usual icon.
    const int businessType = company ? company->businessType.value_or(0) : 0;
    return ProductTabs::checkInitTab(
        [&session](const QString &code) { return session.displayConfig(code); }, businessType, tr);
}

/// The "PRODUCT_GROUP" entry's name, or `fallback` when the entry or its name is missing.
QString titleOf(const AppInfor &session, const QString &fallback)
{
    const std::optional<DisplayConfigModel> entry = session.displayConfig(ProductManagePages::kTitleEntry);
    return entry && !entry->displayName.isEmpty() ? entry->displayName : fallback;
}

/// A controller handed to QML stays C++'s: the registry owns it.
QObject *keptByCpp(QObject *object)
{
    // Without this the QML engine may treat a parentless object returned from an invokable as its
    // own and delete it while the registry still holds it.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
} // namespace

QUrl ProductManagePages::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productmanage/ProductManagementPage.qml"));
}

QObject *ProductManagePages::obtain(NetworkImageCache &imageCache, const Services &services)
{
    if (services.appConfig->isTabletDevice()) {
        return services.registry->put<ProductWindowManageCtrl>(
            makeShared<ProductWindowManageCtrlImp>(imageCache, std::shared_ptr<Box>(), services));
    }
    return services.registry->put<ProductManageCtrl>(makeShared<ProductManageCtrlImp>(services));
}

ProductManageCtrlImp::ProductManageCtrlImp(const Services &services, QObject *parent)
    : ProductManageCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_scope(services.registry->currentScope())
{
}

void ProductManageCtrlImp::onInit()
{
    ProductManageCtrl::onInit();
    checkInitTab();
}

void ProductManageCtrlImp::checkInitTab()
{
    setTabs(tabsOf(m_appInfor, m_tr), titleOf(m_appInfor, QStringLiteral("Quản lý sản phẩm")));
}

QObject *ProductManageCtrlImp::tabController(int type)
{
    // Made now, they belong to the page like the ones its route made.
    const Registry::ScopeId previous = m_registry.currentScope();
    m_registry.setCurrentScope(m_scope);
    QObject *made = nullptr;
    switch (type) {
    case ProductFilterModel::Products: made = ProductCtrlImp::obtain(m_services); break;
    case ProductFilterModel::ProductGroups: made = ProductGroupCtrlImp::obtain(m_services); break;
    case ProductFilterModel::ToppingGroups: made = ProductToppingCtrlImp::obtain(m_services); break;
    default: break;
    }
    // Put back for an unknown type too, so whoever registers next does so in the scope that was
    // current before the call.
    m_registry.setCurrentScope(previous);
    return keptByCpp(made);
}

ProductWindowManageCtrlImp::ProductWindowManageCtrlImp(
    NetworkImageCache &imageCache, std::shared_ptr<Box> appBox, const Services &services, QObject *parent)
    : ProductWindowManageCtrl(services, parent)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_services(services)
    , m_imageCache(imageCache)
    , m_appBox(std::move(appBox))
{
}

void ProductWindowManageCtrlImp::onInit()
{
    // The panes come first: checkInitTab chooses a type, and the page told of it can then find the
    // pane already made.
    createController();
    checkInitTab();
    ProductWindowManageCtrl::onInit();
}

ProductWindowCtrl *ProductWindowManageCtrlImp::productWindowCtrl() const
{
    return m_productWindowCtrl;
}

ProductDetailCtrl *ProductWindowManageCtrlImp::productDetailCtrl() const
{
    return m_productDetailCtrl;
}

void ProductWindowManageCtrlImp::createController()
{
    // A second run would register another set of panes and connect the signal again, so the
    // product list pointer marks the work as done.
    if (m_productWindowCtrl)
        return;
    // The form first, so the list is made with the pane it fills; the list loads first.
    auto detail = makeShared<ProductDetailCtrlImp>(m_imageCache, QVariant(), m_services, m_appBox);
    auto list = makeShared<ProductWindowCtrlImp>(detail.get(), m_services);
    // The cast is unchecked: it relies on put answering a ProductWindowCtrlImp for the abstract
    // type.
    m_productWindowCtrl = static_cast<ProductWindowCtrlImp *>(m_registry.put<ProductWindowCtrl>(list));
    m_productDetailCtrl = static_cast<ProductDetailCtrlImp *>(m_registry.put<ProductDetailCtrl>(detail));

    auto groupDetail = makeShared<ProductGroupDetailCtrlImp>(QVariant(), m_services);
    auto groupList = makeShared<ProductGroupCtrlImp>(groupDetail.get(), m_services);
    m_productGroupCtrl = m_registry.put<ProductGroupCtrl>(groupList);
    m_productGroupDetailCtrl = m_registry.put<ProductGroupDetailCtrl>(groupDetail);
    auto toppingDetail = makeShared<ProductToppingDetailCtrlImp>(QVariant(), m_services);
    auto toppingList = makeShared<ProductToppingCtrlImp>(toppingDetail.get(), m_services);
    m_productToppingCtrl = m_registry.put<ProductToppingCtrl>(toppingList);
    m_productToppingDetailCtrl = m_registry.put<ProductToppingDetailCtrl>(toppingDetail);

    // A group made, renamed or deleted: the drop-down again, on "Tất cả"; the filter stays.
    ProductWindowCtrlImp *products = m_productWindowCtrl;
    // The product list is also the connection's context object, so the connection ends with it and
    // the captured pointer is not used after its destruction.
    connect(m_productGroupDetailCtrl, &ProductGroupDetailCtrl::groupsChanged, products,
        [products] { products->getListAllProductGroup(); });
}

void ProductWindowManageCtrlImp::checkInitTab()
{
    const QList<ProductFilterModel> tabs = tabsOf(m_appInfor, m_tr);
    setTabs(tabs, titleOf(m_appInfor, m_tr.t(QStringLiteral("product_allGoods"))));
    // The tabs come sorted by position: with NSP at 1 and SP at 2 the page opens on the product
    // groups, type 1. With no tabs the type stays as it was, -1 at the start.
    if (!tabs.isEmpty())
        chooseType(tabs.first().type);
}

void ProductWindowManageCtrlImp::selectTab(int type)
{
    setCurrentTabType(type);
    // setCurrentTabType ignores a type that is not among the tabs, so comparing afterwards tells
    // whether the tap was taken. Tapping the tab already shown empties the form too.
    if (type == ProductFilterModel::ToppingGroups && currentTabType() == type && m_productToppingDetailCtrl)
        m_productToppingDetailCtrl->resetController();
}

} // namespace qorv::product
