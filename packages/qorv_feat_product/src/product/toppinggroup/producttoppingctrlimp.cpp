/*
 * Fills the topping-group list page by page and opens the form for a tapped row or a new group.
 * First load, search, refresh and load-more share one paged loader, whose callbacks send
 * m_toppingRequest and store the answer in m_groups. With a pane a tap fills it in place; without
 * one the form's route is awaited and the list is refreshed afterwards.
 */
#include "producttoppingctrlimp.h"

#include "routeargument.h"
#include "toppinggroup/producttoppingdetailctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"

#include <QPointer>

namespace qorv::product {

ProductToppingCtrlImp::ProductToppingCtrlImp(ProductToppingDetailCtrl *pane, const Services &services, QObject *parent)
    : ProductToppingCtrl(services, parent)
    , m_router(*services.router)
    , m_pane(pane)
    , m_repository(this, *services.appInfor)
    , m_paged(
          *this,
          [this] {
              // The page number is copied in when a request is sent, so the keyword set by a
              // search stays for the following pages.
              m_toppingRequest.page = page;
              return m_repository.getListToppingWithPaging(m_toppingRequest);
          },
          [this](const BaseResponseBoList<ToppingGroupGetAllResponse> &answer, bool append) {
              // The status is not looked at: a refused page adds nothing, as an empty one.
              if (append)
                  m_groups.append(answer.data);
              else
                  m_groups.setItems(answer.data);
              return answer.data.size();
          })
{
    m_paged.setShowsLoading(true);
}

ProductToppingCtrl *ProductToppingCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<ProductToppingCtrl>())
        return found;
    // Registered under the base type, the one the form looks up to refresh the list after a
    // change.
    return services.registry->put<ProductToppingCtrl>(makeShared<ProductToppingCtrlImp>(nullptr, services));
}

QUrl ProductToppingCtrlImp::pageUrl()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ProductToppingPage.qml"));
}

void ProductToppingCtrlImp::onInit()
{
    ProductToppingCtrl::onInit();
    getListProductToppings(true);
}

QCoro::Task<> ProductToppingCtrlImp::getListProductToppings(bool isRefresh)
{
    // The loader takes an append flag, the opposite of isRefresh: getListProductToppings(true)
    // becomes load(false).
    co_await m_paged.load(!isRefresh);
}

QCoro::Task<> ProductToppingCtrlImp::refresh()
{
    co_await m_paged.reload();
}

void ProductToppingCtrlImp::functionSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    // Set before the reload so that its request carries it. The text goes out untrimmed, though
    // blanks alone do not count as searching.
    m_toppingRequest.keyword = text;
    m_paged.reload();
}

void ProductToppingCtrlImp::onRefresh()
{
    m_paged.refresh();
}

void ProductToppingCtrlImp::onLoadMore()
{
    m_paged.loadMore();
}

void ProductToppingCtrlImp::goToToppingGroupDetail(const QVariant &id)
{
    const std::optional<qint64> groupId = integerArgument(id);
    if (m_pane) {
        // The pane beside the list: emptied, then filled with the tapped group.
        m_pane->resetController();
        // Without an id this does nothing, so "+" leaves the pane as the empty create form.
        m_pane->getToppingDetail(groupId);
        return;
    }
    openDetailRoute(groupId ? QVariant(*groupId) : QVariant());
}

QCoro::Task<> ProductToppingCtrlImp::openDetailRoute(QVariant id)
{
    // The list may be destroyed while the form is open, so it is checked before m_paged is
    // touched.
    const QPointer<ProductToppingCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute, id);
    if (self)
        co_await m_paged.refresh();
}

} // namespace qorv::product
