#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace qorv {

/// The one table of the main frame's tabs: in bar order, the display entry whose name labels
/// each, its default label, icon and page. Each page is the one its package shares by name; a
/// page no package shares yet (a package still to come) is shown by the pending page, so the
/// frame never loads a missing file.
class FrameTabs
{
public:
    enum class Tab { Home, Bill, Notification, Settings };

    struct Def
    {
        Tab tab;
        /// Names the tab for objectNames and tests ("home", "bill", "notification", "settings").
        QString key;
        /// The display entry whose display name labels the tab; empty for none.
        QString displayCode;
        /// Translation key of the label when the entry gives no name.
        QString defaultLabel;
        /// Icon of icons/ui.
        QString icon;
        /// The shared name of the page (AppRegistration::page); its last part names a pending page.
        QString page;
    };

    /// Every tab, in bar order (which of them are present is the frame controller's rule).
    static const QList<Def> &all();
    static const Def &def(Tab tab);
    /// True when a package shares the tab's page and its file is in the resources.
    [[nodiscard]] static bool pageExists(Tab tab);
    /// The page to load: the tab's page, or the pending page while its file is missing.
    [[nodiscard]] static QUrl pageUrl(Tab tab);
    /// The page of a screen to come.
    [[nodiscard]] static QUrl pendingPage();
    /// A resource URL ("qrc:/x") exists as a file (":/x").
    [[nodiscard]] static bool resourceExists(const QString &url);

private:
    /// The file its package shares for the tab's page; empty while none does.
    [[nodiscard]] static QUrl sharedPage(Tab tab);
};

} // namespace qorv
