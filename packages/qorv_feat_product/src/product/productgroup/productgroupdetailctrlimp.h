#pragma once

#include "productgroup/productgroupdetailctrl.h"
#include "productgroup/productgrouprepository.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QUrl>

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

    /// The tag of the form a quick add shows in its sheet: a form of its own, so a form pane of the
    /// management page keeps what was typed into it.
    static inline const QString kSheetTag = QStringLiteral("quickAddSheet");
    /// The form's page (the route's, a desktop pane's) and the sheet that holds it for a quick add.
    [[nodiscard]] static QUrl page();
    [[nodiscard]] static QUrl sheetPage();
    /// The controller of one opening of "/library_detail": a new form for `routeArgument`,
    /// registered for the route's life. A form already registered (the management page's pane)
    /// keeps its place: the route's goes under a tag of its own then.
    static ProductGroupDetailCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());
    /// The product form's quick add on a tablet or desktop: a new group's form in a sheet titled
    /// "Thêm nhóm sản phẩm", which closes itself after a successful create. Completes when the sheet
    /// has closed; true when a group was created.
    static QCoro::Task<bool> openSheet(Services services = Services::process());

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
