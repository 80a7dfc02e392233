#pragma once

#include "toppinggroup/producttoppingctrl.h"
#include "toppinggroup/producttoppingrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::product {

class ProductToppingDetailCtrl;

/// The topping-group list's controller. On a tablet or desktop it is given the form pane beside
/// it, which a tap fills instead of navigating; on a phone a tap opens the form's route and the
/// list reloads its first page when the form closes, however it closes.
class ProductToppingCtrlImp : public ProductToppingCtrl
{
    Q_OBJECT

public:
    /// `pane`: the topping-group form beside the list (tablet and desktop), none on a phone.
    explicit ProductToppingCtrlImp(ProductToppingDetailCtrl *pane = nullptr,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller ("/product_topping" on a phone): the registered list, or a new one
    /// without a form pane.
    static ProductToppingCtrl *obtain(const Services &services = Services::process());
    static inline const QString kRoute = QStringLiteral("/product_topping");
    static QUrl pageUrl();

    /// Loads the first page.
    void onInit() override;

    QCoro::Task<> getListProductToppings(bool isRefresh = false) override;
    QCoro::Task<> refresh() override;
    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void goToToppingGroupDetail(const QVariant &id = {}) override;
    /// The phone's opening of the form route; ends when the form has closed and the list reloaded.
    QCoro::Task<> openDetailRoute(QVariant id);

private:
    Router &m_router;

    ProductToppingDetailCtrl *const m_pane;
    ProductToppingRepository m_repository;
    PagedLoad<BaseResponseBoList<ToppingGroupGetAllResponse>> m_paged;
};

} // namespace qorv::product
