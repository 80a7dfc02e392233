#pragma once

#include "model/productrequestlist.h"
#include "repository/productrepository.h"
#include "toppinggroup/producttoppingdetailctrl.h"
#include "toppinggroup/producttoppingrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::product {

class ProductToppingCtrl;

/// The topping-group form's controller. The store of every request is the session's when it is
/// sent. Only the answer of the latest read of the asked group is applied; the form saves nothing
/// while that read runs or after it failed, and a save or a delete on its way ignores a second
/// press.
class ProductToppingDetailCtrlImp : public ProductToppingDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: the group's id (an integer) to edit; anything else, or nothing, a new group.
    explicit ProductToppingDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller: a new form for `routeArgument` (a group id, or nothing). While a
    /// tablet-and-desktop management page is open its pane keeps its place: the route's form is
    /// then registered under its own tag.
    static ProductToppingDetailCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());
    /// The page of the form, and the sheet of topping products it opens.
    static QUrl pageUrl();
    static QUrl productSheetPage();
    static inline const QString kRouteTag = QStringLiteral("route");

    /// Reads the route's group, when it names one.
    void onInit() override;

    [[nodiscard]] bool canDelete() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool isGasBusiness() const override;
    /// The sheet's query as it is sent next: topping products only, 20 a page on a tablet or
    /// desktop and 10 on a phone, the sheet's search text as keyword.
    [[nodiscard]] const ProductRequestList &productRequest() const { return m_productRequest; }

    QCoro::Task<> getToppingDetail(std::optional<qint64> id) override;
    QCoro::Task<> submit() override;
    QCoro::Task<> deleteConfirmed() override;
    QCoro::Task<> getListProduct(bool append = false) override;
    QCoro::Task<> openProductSheet() override;
    void deleteToppingGroup() override;
    void reload() override;
    void resetController() override;
    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    [[nodiscard]] ProductToppingCtrl *toppingList() const;
    /// The envelope's first message, else its reason, else a generic text.
    static QString answerText(const BaseResponsePos<> &answer, bool byMessage);

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    Permissions &m_permissions;
    AppInfor &m_appInfor;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    ProductRepository m_productRepo;
    ProductToppingRepository m_repository;
    ProductRequestList m_productRequest;
    PagedLoad<BaseResponseBoList<ProductItemResponseList>> m_paged;
    /// Raised by each read and each reset; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
    bool m_reading = false;
    bool m_changing = false;
};

} // namespace qorv::product
