/*
 * Runs the two-tab management page: it keeps the current tab and makes each tab's list controller
 * when the page first asks for it. Those controllers are made in the registry scope remembered at
 * construction and are then held only through QPointers. On a tablet layout, choosing a tab also
 * resets the other tab's panel.
 */
#include "managementvoucherctrlimp.h"

#include "promotiontab.h"

#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "utils/appconfig.h"

#include <QQmlEngine>

namespace qorv::voucher {

namespace {
/// A controller handed to QML stays C++'s: the registry owns it.
template<class T> T *keptByCpp(T *object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
} // namespace

// The scope is read here, so the constructor has to run while the page's own scope is current.
ManagementVoucherCtrlImp::ManagementVoucherCtrlImp(const Services &services, QObject *parent)
    : ManagementVoucherCtrl(services, parent)
    , m_registry(*services.registry)
    , m_services(services)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_scope(services.registry->currentScope())
{
}

QUrl ManagementVoucherCtrlImp::pageUrl()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/management/ManagementVoucherPage.qml"));
}

ManagementVoucherCtrlImp *ManagementVoucherCtrlImp::forRoute(const Services &services)
{
    return static_cast<ManagementVoucherCtrlImp *>(
        services.registry->put<ManagementVoucherCtrl>(makeShared<ManagementVoucherCtrlImp>(services)));
}

QStringList ManagementVoucherCtrlImp::tabNames() const
{
    return PromotionTab::managementTabNames(m_tr);
}

void ManagementVoucherCtrlImp::selectTab(int index)
{
    if (index < 0 || index >= PromotionTab::managementTabKeys.size())
        return;
    // Comes before the check for the same tab, so choosing the current entry again still resets
    // the other panel.
    if (m_isTablet)
        resetOtherPanel(index);
    if (m_currentTab == index)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
}

// Reads the members instead of calling voucherList() or promotionList(), which would create the
// list.
void ManagementVoucherCtrlImp::resetOtherPanel(int index)
{
    if (index == PromotionTab::Promotions) {
        // The simple-voucher list's panel shows no voucher when its tab comes back.
        if (m_voucherList)
            m_voucherList->clearDetail();
    } else if (m_promotionList) {
        m_promotionList->showHint();
    }
}

template<class F> auto ManagementVoucherCtrlImp::inPageScope(F make)
{
    // `make` may run long after the route was opened, when another scope is current; that one is
    // put back afterwards.
    const Registry::ScopeId previous = m_registry.currentScope();
    m_registry.setCurrentScope(m_scope);
    auto made = make();
    m_registry.setCurrentScope(previous);
    return keptByCpp(made);
}

VoucherManagementCtrl *ManagementVoucherCtrlImp::voucherList()
{
    // The QPointer turns null if the controller is destroyed, and the next call then obtains one
    // again.
    if (!m_voucherList)
        m_voucherList = inPageScope([this] { return VoucherManagementCtrlImp::obtain(m_services); });
    return m_voucherList;
}

promotion::VoucherListController *ManagementVoucherCtrlImp::promotionList()
{
    if (!m_promotionList)
        m_promotionList = inPageScope([this] { return promotion::VoucherListControllerImp::obtain(m_services); });
    return m_promotionList;
}

} // namespace qorv::voucher
