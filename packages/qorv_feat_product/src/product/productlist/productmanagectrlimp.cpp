#include "productmanagectrlimp.h"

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

namespace qorv::product {

namespace {
QList<ProductFilterModel> tabsOf(const AppInfor &session, const Tr &tr)
{
    const auto company = session.lastCompany();
    const int businessType = company ? company->businessType.value_or(0) : 0;
    return ProductTabs::checkInitTab(
        [&session](const QString &code) { return session.displayConfig(code); }, businessType, tr);
}
} // namespace

ProductManageCtrlImp::ProductManageCtrlImp(const Services &services, QObject *parent)
    : ProductManageCtrl(services, parent)
    , m_appInfor(*services.appInfor)
{
}

void ProductManageCtrlImp::onInit()
{
    ProductManageCtrl::onInit();
    checkInitTab();
}

void ProductManageCtrlImp::checkInitTab()
{
    setTabs(tabsOf(m_appInfor, m_tr));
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
    if (m_productWindowCtrl)
        return;
    // The form first, so the list is made with the pane it fills; the list loads first.
    auto detail = makeShared<ProductDetailCtrlImp>(m_imageCache, QVariant(), m_services, m_appBox);
    auto list = makeShared<ProductWindowCtrlImp>(detail.get(), m_services);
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
    connect(m_productGroupDetailCtrl, &ProductGroupDetailCtrl::groupsChanged, products,
        [products] { products->getListAllProductGroup(); });
}

void ProductWindowManageCtrlImp::checkInitTab()
{
    const QList<ProductFilterModel> tabs = tabsOf(m_appInfor, m_tr);
    setTabs(tabs);
    if (!tabs.isEmpty())
        chooseType(tabs.first().type);
}

} // namespace qorv::product
