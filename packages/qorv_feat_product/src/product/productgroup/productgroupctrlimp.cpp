/*
 * Loads the product-group list page by page and opens the group form from it. Refresh, search and
 * load-more go through one paged loader, whose two callbacks send the shared request and put the
 * answer into the row model. Opening the form passes a permission guard first; it then fills the
 * pane beside the list if there is one, or else pushes the form's route and reloads the list when
 * that route returns a result.
 */
#include "productgroupctrlimp.h"

#include "productgroup/productgroupdetailctrl.h"
#include "productlog.h"
#include "routeargument.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::product {

// The router, permissions and app information in `services` are dereferenced here and must not be
// null; `pane` may be null, which makes the form open as a route.
ProductGroupCtrlImp::ProductGroupCtrlImp(ProductGroupDetailCtrl *pane, const Services &services, QObject *parent)
    : ProductGroupCtrl(services, parent)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_pane(pane)
    , m_repository(this, *services.appInfor)
    , m_paged(
          *this,
          [this] {
              // The page is copied in at the moment of sending, and the keyword is whatever the
              // last search left in the same request, so later pages keep to that search.
              m_groupRequest.page = page;
              return m_repository.getListProductGroup(m_groupRequest);
          },
          [this](const BaseResponseBoList<ProductGroupResponse> &answer, bool append) {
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

QUrl ProductGroupCtrlImp::listPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productgroup/ProductGroupPage.qml"));
}

ProductGroupCtrl *ProductGroupCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<ProductGroupCtrl>())
        return found;
    // Made without a pane, so a controller created here opens the form by its route; one already
    // registered is returned as it is.
    return services.registry->put<ProductGroupCtrl>(makeShared<ProductGroupCtrlImp>(nullptr, services));
}

void ProductGroupCtrlImp::onInit()
{
    ProductGroupCtrl::onInit();
    getListProductGroup(true);
}

QCoro::Task<> ProductGroupCtrlImp::getListProductGroup(bool isRefresh)
{
    // The loader is told whether to append, the opposite of isRefresh: a refresh passes false and
    // its page replaces the list.
    co_await m_paged.load(!isRefresh);
}

QCoro::Task<> ProductGroupCtrlImp::refresh()
{
    co_await m_paged.reload();
}

void ProductGroupCtrlImp::functionSearch(const QString &text)
{
    setSearchText(text);
    // This flag selects the text shown for an empty list; a search of only blanks does not count
    // as one, so the plain "not found" text appears.
    setSearching(!text.trimmed().isEmpty());
    m_groupRequest.keyword = text;
    m_paged.reload();
}

void ProductGroupCtrlImp::onRefresh()
{
    m_paged.refresh();
}

void ProductGroupCtrlImp::onLoadMore()
{
    m_paged.loadMore();
}

void ProductGroupCtrlImp::gotoProductGroupDetail(const QVariant &id)
{
    const QPointer<ProductGroupCtrlImp> self(this);
    const std::optional<qint64> groupId = integerArgument(id);
    const auto outcome = BasicFunction::basicComponentFunction(
        [self, groupId] {
            if (!self)
                return;
            if (self->m_pane) {
                // The pane beside the list: emptied, then filled with the tapped group.
                self->m_pane->resetController();
                if (groupId)
                    self->m_pane->getProductGroupDetail(*groupId);
                return;
            }
            self->openDetailRoute(groupId ? QVariant(*groupId) : QVariant());
        },
        m_permissions.value(ProductGroupDetailCtrl::kCodeOpen));
    if (outcome != BasicFunction::Outcome::Ran)
        qCWarning(lcProduct) << "the product-group form was not opened: the guard of"
                             << ProductGroupDetailCtrl::kCodeOpen << "stopped it";
}

QCoro::Task<> ProductGroupCtrlImp::openDetailRoute(QVariant id)
{
    // The wait lasts until the form's route closes, and this controller may be gone by then, so
    // the pointer is tested before the loader is used.
    const QPointer<ProductGroupCtrlImp> self(this);
    const QVariant result = co_await m_router.toNamed(kDetailRoute, id);
    // Back without a save changes nothing; a save or a delete comes back with its text.
    if (!self || !result.isValid())
        co_return;
    co_await m_paged.reload();
}

} // namespace qorv::product
