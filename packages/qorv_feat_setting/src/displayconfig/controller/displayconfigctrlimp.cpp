#include "displayconfigctrlimp.h"

#include "displayconfigdetailctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

void DisplayConfigCtrlImp::onInit()
{
    DisplayConfigCtrl::onInit();
    getDisplayConfig();
}

QCoro::Task<> DisplayConfigCtrlImp::getDisplayConfig()
{
    if (AppConfig::instance().isOffline())
        co_return; // the list keeps what it has
    const QPointer<DisplayConfigCtrlImp> self(this);
    const auto answer = co_await m_displaySettingRepo.getListDisplayConfig();
    if (!self || !answer || !answer->data)
        co_return;
    setRecord(*answer->data);
    AppInfor::instance().updateDisplayConfig(record().entries());
}

void DisplayConfigCtrlImp::gotoDetail(const DisplayConfigModel &parent)
{
    if (parent.code.isEmpty()) {
        showSnackBar(QStringLiteral("error_errorSystem1"), 2000, false);
        return;
    }
    const DisplayConfigArgument argument{parent, record()};
    if (AppConfig::instance().isTabletDevice()) {
        // The detail beside the list shows it; unsaved edits of another function are dropped.
        if (auto *detail = Registry::instance().find<DisplayConfigDetailCtrl>())
            detail->initData(argument);
        return;
    }
    Router::instance().push(QStringLiteral("/displayConfigDetail"), QVariant::fromValue(argument));
}

} // namespace qorv
