/*
 * Loads the product list page by page and keeps the group filter, the chip row and the group sheet
 * in step with it. The lasting filter sits in m_request and the page number in the page counter;
 * productRequest() joins them for each request m_paged makes, and the reader handed to m_paged
 * writes the rows. A chosen group ends in applyGroupFilter() and a search in functionSearch(), and
 * both reload the list. The barcode lookup goes round the paging and writes the rows itself.
 */
#include "productctrlimp.h"

#include "productlistload.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/customercode.h"
#include "utils/stringutils.h"

#include <QPointer>

#include <algorithm>

namespace qorv::product {

ProductCtrlImp::ProductCtrlImp(const Services &services, QObject *parent)
    : ProductCtrl(services, parent)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_productRepo(this, *services.appInfor)
    , m_paged(
          *this, [this] { return m_productRepo.getListProduct(productRequest()); },
          ProductListLoad::pageReader(
              *this, m_products, [](const ProductItemResponseList &p) { return hideCusWithCode(p.code); }),
          [this] { return !m_appConfig.isOffline(); })
{
    m_request.size = pageSize();
}

ProductCtrl *ProductCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<ProductCtrl>())
        return found;
    return services.registry->put<ProductCtrl>(makeShared<ProductCtrlImp>(services));
}

QUrl ProductCtrlImp::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productlist/ProductPage.qml"));
}

QUrl ProductCtrlImp::groupSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productlist/ProductGroupFilterSheet.qml"));
}

void ProductCtrlImp::onInit()
{
    ProductCtrl::onInit();
    setUpData();
}

ProductRequestList ProductCtrlImp::productRequest() const
{
    // Works on a copy, so m_request keeps only what lasts between pages: size, keyword and group.
    ProductRequestList request = m_request;
    request.page = page;
    return request;
}

QCoro::Task<> ProductCtrlImp::setUpData()
{
    // The controller can be destroyed while a load is awaited, so self is tested after each
    // co_await before a member is used.
    const QPointer<ProductCtrlImp> self(this);
    showLoadingOverlay();
    co_await getListAllProductGroup();
    if (self)
        co_await getListProduct(true);
    if (self)
        co_await m_groupSheet.refresh();
    if (self)
        hideLoadingOverlay();
}

QCoro::Task<> ProductCtrlImp::getListProduct(bool isRefresh)
{
    if (isRefresh)
        co_await m_paged.reload();
    else
        co_await m_paged.load(true);
}

QCoro::Task<> ProductCtrlImp::getListAllProductGroup()
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ProductCtrlImp> self(this);
    std::optional<QList<ProductGroupResponse>> groups = co_await ProductListLoad::allGroups(*this, m_groupRepo, false);
    // No groups means no answer or a refusal; the chip row then keeps what it had.
    if (!self || !groups)
        co_return;
    // By name, without regard to case and accents.
    std::stable_sort(groups->begin(), groups->end(), [](const ProductGroupResponse &a, const ProductGroupResponse &b) {
        // Names such as "Áo" and "áo" compare equal, and the stable sort leaves them in the order
        // the back-end sent.
        return StringUtils::removeDiacritics(a.name.toLower()) < StringUtils::removeDiacritics(b.name.toLower());
    });
    // The "all" entry is added after the sort, so it comes first whatever its translated text is.
    m_groups.setGroups(std::move(*groups), m_tr.t(QStringLiteral("product_all")));
}

QCoro::Task<> ProductCtrlImp::functionSearch()
{
    // Stored in the request, not just used once, so later pages and refreshes ask with the same
    // keyword.
    m_request.keyword = searchText();
    co_await m_paged.reload();
}

QCoro::Task<> ProductCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProductCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

QCoro::Task<> ProductCtrlImp::gotoProductDetail(std::optional<qint64> id)
{
    // Offline the guard shows the no-internet dialog instead.
    bool allowed = false;
    // The guard has to run the callback before it returns: allowed is a local captured by
    // reference and is read on the next line.
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; });
    if (!allowed)
        co_return;
    const QPointer<ProductCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute, id ? QVariant(*id) : QVariant());
    // Whatever the form closed with: a product may have been saved or deleted.
    if (self)
        co_await getListProduct(true);
}

QCoro::Task<> ProductCtrlImp::searchByBarcode(QString barcode)
{
    const QPointer<ProductCtrlImp> self(this);
    showLoading();
    const auto answer = co_await m_productRepo.getProductByBarCode(barcode);
    if (!self)
        co_return;
    hideLoading();
    // No answer at all: the request framework has reported it; the list stays.
    if (!answer)
        co_return;
    // The lookup replaces the list: a page still on its way must not land on it.
    m_paged.dropPending();
    QList<ProductListModel> found;
    if (answer->data)
        found.append(answer->data->mapToProductListModel());
    // With nothing found this empties the list, and the reload below fills it again from the first
    // page.
    m_products.setItems(found);
    if (!found.isEmpty())
        co_return;
    co_await getListProduct(true);
    if (self)
        showSnackBar(answer->reason, 2000, answer->status);
}

void ProductCtrlImp::markChip(int index)
{
    m_groups.choose(index);
}

void ProductCtrlImp::applyGroupFilter(std::optional<qint64> id)
{
    // Must be set before the reload, because the request is built from m_request when the page is
    // asked for.
    m_request.groupId = id;
    // Rows of the former group go at once instead of standing under the new choice until the
    // answer comes.
    m_products.clear();
    getListProduct(true);
}

void ProductCtrlImp::filterProductGroup(int index)
{
    if (index < 0 || index >= m_groups.count())
        return;
    // The chip before the chosen one leads the row, so the neighbour on that side stays in reach:
    // index 3 scrolls to 2, index 0 to 0.
    Q_EMIT scrollGroupRowTo(std::max(index - 1, 0));
    const std::optional<qint64> id = m_groups.idAt(index);
    setSelectedGroupId(id);
    markChip(index);
    applyGroupFilter(id);
}

void ProductCtrlImp::getFilterGroup(std::optional<qint64> id)
{
    for (int row = 0; row < m_groups.count(); ++row) {
        // A null id matches row 0, whose idAt() is none, so "all groups" also goes through its
        // chip when the row is loaded.
        if (m_groups.idAt(row) == id) {
            filterProductGroup(row);
            return;
        }
    }
    // A group the chip row does not hold (made since it loaded): filtered by its id all the same.
    setSelectedGroupId(id);
    markChip(-1);
    applyGroupFilter(id);
}

QCoro::Task<> ProductCtrlImp::openGroupSheet()
{
    const QPointer<ProductCtrlImp> self(this);
    // Not awaited, so the sheet opens without waiting for its groups.
    m_groupSheet.refresh();
    std::optional<qint64> chosen;
    for (int row = 0; row < m_groups.count(); ++row) {
        if (m_groups.isChosen(row)) {
            chosen = m_groups.idAt(row);
            break;
        }
    }
    // A tap in the sheet changes the shared id before anything is applied, so each opening starts
    // again from the chip that is marked.
    setSelectedGroupId(chosen);
    SheetRequest request;
    request.component = groupSheetPage();
    request.controller = this;
    request.title = kGroupSheetTitle;
    const QVariant result = co_await m_ui.showSheet(std::move(request));
    if (!self || result.typeId() != QMetaType::QVariantMap)
        co_return;
    const QVariantMap map = result.toMap();
    const auto it = map.constFind(kGroupResultKey);
    if (it == map.cend())
        co_return;
    bool ok = false;
    const qint64 id = it->toLongLong(&ok);
    // A null under the key means all groups, unlike a missing key, which leaves the filter alone.
    getFilterGroup(it->isNull() || !ok ? std::nullopt : std::optional<qint64>(id));
}

} // namespace qorv::product
