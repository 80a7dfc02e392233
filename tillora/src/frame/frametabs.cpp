#include "frametabs.h"

#include <QFile>

namespace qorv {

const QList<FrameTabs::Def> &FrameTabs::all()
{
    static const QList<Def> tabs{
        {Tab::Home, QStringLiteral("home"), QStringLiteral("HOME"), QStringLiteral("label_home"),
            QStringLiteral("storefront"), QStringLiteral("qrc:/Tillora/App/qml/home/HomePage.qml")},
        {Tab::Bill, QStringLiteral("bill"), QStringLiteral("BILL"), QStringLiteral("label_bill"),
            QStringLiteral("assignment"), QStringLiteral("qrc:/Qorv/Bill/qml/order/OrderPage.qml")},
        {Tab::Notification, QStringLiteral("notification"), QString(), QStringLiteral("label_notification"),
            QStringLiteral("notifications"),
            QStringLiteral("qrc:/Qorv/Notification/qml/notification/NotificationPage.qml")},
        {Tab::Settings, QStringLiteral("settings"), QStringLiteral("INVOICE_CONFIG"), QStringLiteral("label_setting"),
            QStringLiteral("settings"), QStringLiteral("qrc:/Tillora/App/qml/setting/SettingPage.qml")},
    };
    return tabs;
}

const FrameTabs::Def &FrameTabs::def(Tab tab)
{
    return all().at(int(tab));
}

bool FrameTabs::resourceExists(const QString &url)
{
    if (!url.startsWith(QLatin1String("qrc:/")))
        return false;
    return QFile::exists(url.mid(3));
}

bool FrameTabs::pageExists(Tab tab)
{
    return resourceExists(def(tab).page);
}

QUrl FrameTabs::pendingPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Core/qml/pending/PendingPage.qml"));
}

QUrl FrameTabs::pageUrl(Tab tab)
{
    return pageExists(tab) ? QUrl(def(tab).page) : pendingPage();
}

} // namespace qorv
