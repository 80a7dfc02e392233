#include "homectrl.h"

#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/logout/configaccount.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QDesktopServices>

namespace qorv {

namespace {
std::optional<DisplayConfigModel> entry(const QString &code)
{
    return AppInfor::instance().displayConfig(code);
}
bool entryActive(const QString &code)
{
    const auto e = entry(code);
    return e && e->active;
}
} // namespace

HomeCtrl::HomeCtrl(QObject *parent)
    : BaseGetxController(parent)
    , m_tiles(new ServiceTileModel(this))
{
    m_chartCallback = new ChartCallback([this](OnReportCallback callback) { m_chartRefresh = std::move(callback); },
        [this] { gotoCreateBill(); }, this);
    connect(&AppInfor::instance(), &AppInfor::displayConfigMapChanged, this, &HomeCtrl::viewChanged);
    connect(&AppInfor::instance(), &AppInfor::showOpenShiftChanged, this, &HomeCtrl::viewChanged);
}

HomeCtrl::~HomeCtrl() = default;

bool HomeCtrl::isGasBusiness()
{
    const auto company = AppInfor::instance().lastCompany();
    return company && company->businessType == BusinessTypeGas;
}

bool HomeCtrl::shiftManagement()
{
    const auto box = AppBox::box();
    return box && box->get(SessionKeys::shiftManagement, false).toBool();
}

QString HomeCtrl::greetingName()
{
    if (!isGasBusiness())
        return {};
    const auto user = AppInfor::instance().lastUser();
    return user ? user->fullname.value_or(QString()).toUpper() : QString();
}

QString HomeCtrl::storeName()
{
    const auto company = AppInfor::instance().lastCompany();
    return company ? company->name.value_or(QString()).toUpper() : QString();
}

bool HomeCtrl::showOpenShiftBanner()
{
    return AppInfor::instance().showOpenShift() && shiftManagement();
}

bool HomeCtrl::showTodoTask()
{
    return isGasBusiness() && shiftManagement();
}

bool HomeCtrl::showCreateOrder()
{
    return entryActive(QStringLiteral("BILL_ORDER"));
}

QString HomeCtrl::createOrderLabel()
{
    const auto e = entry(QStringLiteral("BILL_ORDER"));
    return e ? e->displayName : QString();
}

bool HomeCtrl::showInvoice()
{
    return entryActive(QStringLiteral("INVOICE"));
}

QString HomeCtrl::invoiceLabel()
{
    const auto e = entry(QStringLiteral("INVOICE"));
    return e ? e->displayName : QString();
}

bool HomeCtrl::showCharts()
{
    return entryActive(QStringLiteral("HOME"));
}

HomeCtrl::DisplayConfigMap HomeCtrl::currentDisplayConfig()
{
    DisplayConfigMap map;
    for (const DisplayConfigModel &e : AppInfor::instance().listDisplayConfig())
        map.insert(e.code, e);
    return map;
}

bool HomeCtrl::checkEnableConfig(const DisplayConfigMap &map, const std::optional<QString> &code)
{
    if (!code)
        return true;
    const auto it = map.constFind(*code);
    if (it == map.cend() || it->active)
        return true;
    if (*code == QLatin1String("NV/US")) {
        // The staff tile also opens the roles: it stays while either section is on.
        const auto roles = map.constFind(QStringLiteral("VT/US"));
        return roles != map.cend() && roles->active;
    }
    return false;
}

std::optional<QUrl> HomeCtrl::supportLink(const QString &linkKey)
{
    const QString text = Tr::instance().t(linkKey).trimmed();
    if (text.isEmpty() || text == linkKey)
        return std::nullopt; // not configured in this installation
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http") && scheme != QLatin1String("tel")))
        return std::nullopt;
    return url;
}

void HomeCtrl::tapTile(int row)
{
    m_tiles->run(row);
}

void HomeCtrl::tapCreateOrder()
{
    BasicFunction::basicComponentFunction(
        [this] { gotoCreateBill(); }, Permissions::instance().value(QStringLiteral("0701")));
}

void HomeCtrl::tapInvoice()
{
    BasicFunction::basicComponentFunction([] { Router::instance().push(QStringLiteral("/invoices")); },
        Permissions::instance().value(QStringLiteral("0802")));
}

void HomeCtrl::tapTodoTask()
{
    switchToBillPage();
}

void HomeCtrl::funcLogout()
{
    ConfigAccount::funcLogout();
}

bool HomeCtrl::openSupportLink(const QString &linkKey)
{
    const std::optional<QUrl> url = supportLink(linkKey);
    return url && QDesktopServices::openUrl(*url);
}

} // namespace qorv
