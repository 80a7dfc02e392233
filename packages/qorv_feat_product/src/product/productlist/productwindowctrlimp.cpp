/*
 * Feeds the product list through one paged loader that asks for its request anew at each load, so
 * search text and group filter take effect simply by changing m_request and reloading. Setup
 * fetches the groups and then the products, one after the other, under a single overlay. The form
 * pane's change signal drops the group filter and reloads both. Methods that still need the
 * controller after a wait hold a QPointer to it, because it may be destroyed while a request runs.
 */
#include "productwindowctrlimp.h"

#include "productdetail/productdetailctrlimp.h"
#include "productlistload.h"

#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

namespace qorv::product {

ProductWindowCtrlImp::ProductWindowCtrlImp(ProductDetailCtrlImp *detail, const Services &services, QObject *parent)
    : ProductWindowCtrl(services, parent)
    , m_appConfig(*services.appConfig)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_detail(detail)
    , m_productRepo(this, *services.appInfor)
    , m_paged(
          *this, [this] { return m_productRepo.getListProduct(productRequest()); },
          ProductListLoad::pageReader(*this, m_products, [](const ProductItemResponseList &p) { return p.isDefault; }),
          [this] { return !m_appConfig.isOffline(); })
{
    m_request.size = pageSize();
    if (detail) {
        // The flag keeps the form's change signal from reloading the list while
        // gotoProductDetail() is only emptying the form.
        connect(detail, &ProductDetailCtrlImp::productsChanged, this, [this] {
            if (!m_openingNewProduct)
                onProductsChanged();
        });
    }
}

ProductDetailCtrlImp *ProductWindowCtrlImp::detail() const
{
    return m_detail.data();
}

void ProductWindowCtrlImp::onInit()
{
    ProductWindowCtrl::onInit();
    setUpData();
}

ProductRequestList ProductWindowCtrlImp::productRequest() const
{
    // The page goes into a copy, so m_request holds just the size, keyword and group.
    ProductRequestList request = m_request;
    request.page = page;
    return request;
}

QCoro::Task<> ProductWindowCtrlImp::setUpData()
{
    const QPointer<ProductWindowCtrlImp> self(this);
    showLoadingOverlay();
    co_await getListAllProductGroup();
    if (self)
        co_await getListProduct(true);
    if (self)
        hideLoadingOverlay();
}

QCoro::Task<> ProductWindowCtrlImp::getListProduct(bool isRefresh)
{
    if (isRefresh)
        co_await m_paged.reload();
    else
        co_await m_paged.load(true);
}

QCoro::Task<> ProductWindowCtrlImp::getListAllProductGroup()
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ProductWindowCtrlImp> self(this);
    std::optional<QList<ProductGroupResponse>> groups = co_await ProductListLoad::allGroups(*this, m_groupRepo, true);
    // Without an answer the drop-down keeps the groups it had.
    if (!self || !groups)
        co_return;
    // The back-end's order, after "Tất cả", which becomes the drop-down's entry.
    m_groups.setGroups(std::move(*groups), m_tr.t(QStringLiteral("product_all")));
    setSelectedGroup(0, selectedGroupId());
}

QCoro::Task<> ProductWindowCtrlImp::functionSearch()
{
    m_request.keyword = searchText();
    co_await m_paged.reload();
}

QCoro::Task<> ProductWindowCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProductWindowCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

void ProductWindowCtrlImp::gotoProductDetail(std::optional<qint64> id)
{
    // Offline the guard shows the no-internet dialog instead.
    bool allowed = false;
    // The flag is read straight after this call, so only a callback run before the guard returns
    // counts as permission.
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; });
    if (!allowed || !m_detail)
        return;
    if (!id) {
        // An empty create form; nothing was saved, so the lists stay as they are.
        m_openingNewProduct = true;
        m_detail->turnToCreate();
        m_openingNewProduct = false;
        return;
    }
    m_detail->resetController();
    m_detail->getProdDetail(*id);
}

void ProductWindowCtrlImp::filterProductGroup(int row)
{
    if (row < 0 || row >= m_groups.count())
        return;
    const std::optional<qint64> id = m_groups.idAt(row);
    setSelectedGroup(row, id);
    m_request.groupId = id;
    // The old group's rows go at once instead of staying visible until the new ones arrive.
    m_products.clear();
    getListProduct(true);
}

QCoro::Task<> ProductWindowCtrlImp::onProductsChanged()
{
    const QPointer<ProductWindowCtrlImp> self(this);
    // Only the group filter is dropped; the search keyword still applies to the reload.
    m_request.groupId.reset();
    setSelectedGroup(selectedGroupIndex(), std::nullopt);
    co_await getListProduct(true);
    if (self)
        co_await getListAllProductGroup();
}

} // namespace qorv::product
