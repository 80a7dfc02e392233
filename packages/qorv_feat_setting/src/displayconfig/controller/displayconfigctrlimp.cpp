/*
 * Loads the display record at start and passes it on in two directions: to the list and session
 * after a fetch, and to the detail when an entry is opened. On a tablet the detail controller is
 * looked up in the registry and refilled; otherwise the route is pushed with the same argument.
 */
#include "displayconfigctrlimp.h"

#include "displayconfigdetailctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

DisplayConfigCtrlImp::DisplayConfigCtrlImp(const Services &services, QObject *parent)
    : DisplayConfigCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
{
}

void DisplayConfigCtrlImp::onInit()
{
    DisplayConfigCtrl::onInit();
    getDisplayConfig();
}

QCoro::Task<> DisplayConfigCtrlImp::getDisplayConfig()
{
    if (m_appConfig.isOffline())
        co_return; // the list keeps what it has
    const QPointer<DisplayConfigCtrlImp> self(this);
    const auto answer = co_await m_displaySettingRepo.getListDisplayConfig();
    // A failed or empty answer leaves both the list and the session as they were.
    if (!self || !answer || !answer->data)
        co_return;
    // The record is set first because the session is updated from record().
    setRecord(*answer->data);
    m_appInfor.updateDisplayConfig(record().entries());
}

void DisplayConfigCtrlImp::gotoDetail(const DisplayConfigModel &parent)
{
    // An entry without a code is refused with a message before either way of opening it.
    if (parent.code.isEmpty()) {
        showSnackBar(QStringLiteral("error_errorSystem1"), 2000, false);
        return;
    }
    const DisplayConfigArgument argument{parent, record()};
    if (m_appConfig.isTabletDevice()) {
        // The detail beside the list shows it; unsaved edits of another function are dropped.
        if (auto *detail = m_registry.find<DisplayConfigDetailCtrl>())
            detail->initData(argument);
        return;
    }
    m_router.push(QStringLiteral("/displayConfigDetail"), QVariant::fromValue(argument));
}

} // namespace qorv
