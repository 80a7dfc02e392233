/*
 * Supplies the home view with what it shows of the session and handles its simple actions, while
 * the longer flows are virtual and left to the subclass. The getters compute their values from the
 * session on each read and store nothing; changes of the display configuration, shift flag or
 * permissions are all passed on as the single signal viewChanged, after which the view reads
 * everything again. Taps on the order and invoice buttons pass a permission guard before they
 * navigate.
 */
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
bool entryActive(const AppInfor &appInfor, const QString &code)
{
    const auto e = appInfor.displayConfig(code);
    return e && e->active;
}
} // namespace

HomeCtrl::HomeCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , ShiftInputMoneyMixin(services)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_tiles(new ServiceTileModel(this))
{
    // The first hook stores the chart area's reload in m_chartRefresh, replacing an earlier one.
    // The second calls a pure virtual method, which works because it runs on a later tap, when the
    // subclass is fully constructed. The callback object is a child, so it does not outlive the
    // captured this.
    m_chartCallback = new ChartCallback([this](OnReportCallback callback) { m_chartRefresh = std::move(callback); },
        [this] { gotoCreateBill(); }, this);
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &HomeCtrl::viewChanged);
    connect(&m_appInfor, &AppInfor::showOpenShiftChanged, this, &HomeCtrl::viewChanged);
    // The charts follow the user's report permission (a new login, a logout).
    connect(&m_permissions, &Permissions::changed, this, &HomeCtrl::viewChanged);
}

HomeCtrl::~HomeCtrl() = default;

bool HomeCtrl::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType == BusinessTypeGas;
}

bool HomeCtrl::shiftManagement()
{
    // A missing box reads as shift management off, which hides both the open-shift banner and the
    // to-do card.
    const auto box = AppBox::box();
    return box && box->get(SessionKeys::shiftManagement, false).toBool();
}

QString HomeCtrl::greetingName() const
{
    if (!isGasBusiness())
        return {};
    const auto user = m_appInfor.lastUser();
    return user ? user->fullname.value_or(QString()).toUpper() : QString();
}

QString HomeCtrl::storeName() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->name.value_or(QString()).toUpper() : QString();
}

bool HomeCtrl::showOpenShiftBanner() const
{
    return m_appInfor.showOpenShift() && shiftManagement();
}

bool HomeCtrl::showTodoTask() const
{
    return isGasBusiness() && shiftManagement();
}

bool HomeCtrl::showCreateOrder() const
{
    return entryActive(m_appInfor, QStringLiteral("BILL_ORDER"));
}

QString HomeCtrl::createOrderLabel() const
{
    const auto e = m_appInfor.displayConfig(QStringLiteral("BILL_ORDER"));
    return e ? e->displayName : QString();
}

bool HomeCtrl::showInvoice() const
{
    return entryActive(m_appInfor, QStringLiteral("INVOICE"));
}

QString HomeCtrl::invoiceLabel() const
{
    const auto e = m_appInfor.displayConfig(QStringLiteral("INVOICE"));
    return e ? e->displayName : QString();
}

bool HomeCtrl::showCharts() const
{
    // The dashboard shows the report figures and opens the report page: the same permission as
    // the report tile ("2701" refused hides it).
    return entryActive(m_appInfor, QStringLiteral("HOME")) && m_permissions.shows(QStringLiteral("2701"));
}

HomeCtrl::DisplayConfigMap HomeCtrl::currentDisplayConfig() const
{
    DisplayConfigMap map;
    for (const DisplayConfigModel &e : m_appInfor.listDisplayConfig())
        map.insert(e.code, e);
    return map;
}

bool HomeCtrl::checkEnableConfig(const DisplayConfigMap &map, const std::optional<QString> &code)
{
    // A tile without a code is not governed by the configuration and passes regardless of the map.
    if (!code)
        return true;
    const auto it = map.constFind(*code);
    if (it == map.cend() || it->active)
        return true;
    if (*code == QLatin1String("NV/US")) {
        // The staff tile also opens the roles: it stays while either section is on.
        const auto roles = map.constFind(QStringLiteral("VT/US"));
        // Here a missing entry counts as off, unlike the lookup above: with "NV/US" inactive, the
        // tile stays if "VT/US" is active and goes if "VT/US" is inactive or absent.
        return roles != map.cend() && roles->active;
    }
    return false;
}

std::optional<QUrl> HomeCtrl::supportLink(const QString &linkKey, const Tr &tr)
{
    // A text equal to its own key is treated as untranslated, the same as a blank one.
    const QString text = tr.t(linkKey).trimmed();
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
    BasicFunction::basicComponentFunction([this] { gotoCreateBill(); }, m_permissions.value(QStringLiteral("0701")));
}

void HomeCtrl::tapInvoice()
{
    // The lambda holds the router's address instead of this, so running it does not depend on the
    // controller.
    BasicFunction::basicComponentFunction([router = &m_router] { router->push(QStringLiteral("/invoices")); },
        m_permissions.value(QStringLiteral("0802")));
}

void HomeCtrl::tapTodoTask()
{
    // The returned task is dropped; the tap does not wait for the switch to finish.
    switchToBillPage();
}

void HomeCtrl::funcLogout()
{
    ConfigAccount::funcLogout();
}

bool HomeCtrl::openSupportLink(const QString &linkKey)
{
    const std::optional<QUrl> url = supportLink(linkKey, m_tr);
    // Without a link the right side is not evaluated, so nothing opens. With one, the result is
    // whether the system accepted the request.
    return url && QDesktopServices::openUrl(*url);
}

} // namespace qorv
