#pragma once

#include "productgroup/productgroupctrl.h"
#include "productgroup/productgrouprepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

#include <QUrl>

namespace qorv::product {

class ProductGroupDetailCtrl;

/// The group list's controller. On a tablet or desktop it is given the form pane beside it,
/// which a tap fills instead of navigating; on a phone a tap opens the form's route and the list
/// reloads its first page when the form comes back with a result (a save or a delete).
class ProductGroupCtrlImp : public ProductGroupCtrl
{
    Q_OBJECT

public:
    /// `pane`: the group form beside the list (tablet and desktop), none on a phone.
    explicit ProductGroupCtrlImp(ProductGroupDetailCtrl *pane = nullptr, const Services &services = Services::process(),
        QObject *parent = nullptr);

    /// The list's page: a tab of the phone's management page, the middle pane on a desktop.
    [[nodiscard]] static QUrl listPage();
    /// The phone's list controller: the registered one, or a new one (without a pane) registered.
    static ProductGroupCtrl *obtain(const Services &services = Services::process());

    /// Loads the first page.
    void onInit() override;

    QCoro::Task<> getListProductGroup(bool isRefresh = false) override;
    QCoro::Task<> refresh() override;
    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void gotoProductGroupDetail(const QVariant &id = {}) override;
    /// The phone's opening of the form route; ends when the form has come back.
    QCoro::Task<> openDetailRoute(QVariant id);

private:
    // Services, resolved once.
    Router &m_router;
    Permissions &m_permissions;

    ProductGroupDetailCtrl *const m_pane;
    ProductGroupRepository m_repository;
    PagedLoad<BaseResponseBoList<ProductGroupResponse>> m_paged;
};

} // namespace qorv::product
