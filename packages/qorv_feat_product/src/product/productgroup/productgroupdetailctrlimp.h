#pragma once

#include "productgroup/productgroupdetailctrl.h"
#include "productgroup/productgrouprepository.h"

#include "controller/services.h"

namespace qorv::product {

class ProductGroupCtrl;

/// The group form's controller. The store of every request is the session's when it is sent. Only
/// the answer of the latest read of the asked group is applied; the form saves nothing while that
/// read runs or after it failed, and a save or a delete on its way ignores a second press.
class ProductGroupDetailCtrlImp : public ProductGroupDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: the group's id (an integer) to edit; anything else, or nothing, a new group.
    explicit ProductGroupDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Reads the route's group, when it names one.
    void onInit() override;

    [[nodiscard]] bool canDelete() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    QCoro::Task<> getProductGroupDetail(qint64 id) override;
    QCoro::Task<> save() override;
    QCoro::Task<> deleteConfirmed() override;
    void deleteProductGroup() override;
    void reload() override;
    void resetController() override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    /// The group list to reload: the registered one.
    [[nodiscard]] ProductGroupCtrl *groupList() const;
    /// After a save or a delete that the back-end took: the list reloads; a pane empties itself
    /// (and a sheet closes), a phone page goes back with `result`.
    void afterChange(const QVariant &result);

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    Permissions &m_permissions;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    ProductGroupRepository m_repository;
    /// Raised by each read and each reset; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
    bool m_reading = false;
    bool m_changing = false;
};

} // namespace qorv::product
