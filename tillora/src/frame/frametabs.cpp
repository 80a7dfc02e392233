/*
 * Keeps the fixed table of bottom-bar tabs and turns a tab into a URL the frame can load. The way
 * goes from the tab to its shared page name, to the URL the package registration gives for that
 * name, to a check that the resource exists; a failed check yields the pending page.
 */
#include "frametabs.h"

#include "platform/router/pendingscreen.h"
#include "routepagenotification.h"
#include "routes/apppackages.h"
#include "routes/routepageapp.h"

#include <QFile>

namespace qorv {

const QList<FrameTabs::Def> &FrameTabs::all()
{
    // The bills package shares its page under this name (the pending page stands in without it).
    static const QString billTabPage = QStringLiteral("Bill/OrderPage");
    static const QList<Def> tabs{
        {Tab::Home, QStringLiteral("home"), QStringLiteral("HOME"), QStringLiteral("label_home"),
            QStringLiteral("storefront"), RoutePageApp::homeTabPage},
        {Tab::Bill, QStringLiteral("bill"), QStringLiteral("BILL"), QStringLiteral("label_bill"),
            QStringLiteral("assignment"), billTabPage},
        {Tab::Notification, QStringLiteral("notification"), QString(), QStringLiteral("label_notification"),
            QStringLiteral("notifications"), RoutePageNotification::tabPage},
        {Tab::Settings, QStringLiteral("settings"), QStringLiteral("INVOICE_CONFIG"), QStringLiteral("label_setting"),
            QStringLiteral("settings"), RoutePageApp::settingTabPage},
    };
    return tabs;
}

const FrameTabs::Def &FrameTabs::def(Tab tab)
{
    // The enum value doubles as the row, so the entries of all() must stay in enum order:
    // Tab::Settings is 3 and sits fourth.
    return all().at(int(tab));
}

bool FrameTabs::resourceExists(const QString &url)
{
    if (!url.startsWith(QLatin1String("qrc:/")))
        return false;
    // Dropping the three characters "qrc" turns "qrc:/x" into ":/x", the form QFile understands.
    return QFile::exists(url.mid(3));
}

QUrl FrameTabs::sharedPage(Tab tab)
{
    return AppPackages::registration().page(def(tab).page);
}

bool FrameTabs::pageExists(Tab tab)
{
    return resourceExists(sharedPage(tab).toString());
}

QUrl FrameTabs::pendingPage()
{
    return PendingScreen::page();
}

QUrl FrameTabs::pageUrl(Tab tab)
{
    return pageExists(tab) ? sharedPage(tab) : pendingPage();
}

} // namespace qorv
