#pragma once

#include "managementvoucherctrl.h"

#include "controller/services.h"
#include "platform/registry/registry.h"

#include <QPointer>
#include <QUrl>

namespace qorv::voucher {

/// The management page's controller, made by its route in the page's registry scope; the tabs'
/// list controllers it makes go to the same scope, so they go with the page.
class ManagementVoucherCtrlImp : public ManagementVoucherCtrl
{
    Q_OBJECT

public:
    explicit ManagementVoucherCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's page and controller.
    [[nodiscard]] static QUrl pageUrl();
    static ManagementVoucherCtrlImp *forRoute(const Services &services = Services::process());

    [[nodiscard]] QStringList tabNames() const override;
    [[nodiscard]] int currentTab() const override { return m_currentTab; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }

    void selectTab(int index) override;
    VoucherManagementCtrl *voucherList() override;
    promotion::VoucherListController *promotionList() override;

    /// Whether a tab's list has been opened (its controller made).
    [[nodiscard]] bool hasVoucherList() const { return m_voucherList; }
    [[nodiscard]] bool hasPromotionList() const { return m_promotionList; }

private:
    /// Empties the panel of the tab that is not `index`; nothing when its list was never opened.
    void resetOtherPanel(int index);
    /// Runs `make` with the page's scope current, so what it registers goes with the page.
    template<class F> auto inPageScope(F make);

    // Services, resolved once.
    Registry &m_registry;
    const Services m_services;

    const bool m_isTablet;
    const Registry::ScopeId m_scope;
    int m_currentTab = 0;
    QPointer<VoucherManagementCtrl> m_voucherList;
    QPointer<promotion::VoucherListController> m_promotionList;
};

} // namespace qorv::voucher
