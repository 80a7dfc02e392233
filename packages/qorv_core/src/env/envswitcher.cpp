/*
 * Keeps the back-end URL of the run in one static, which is filled from the settings at first use
 * and then changed only by setBaseUrl. The environment's name is not stored but found by comparing
 * that URL with the configured ones.
 */
#include "envswitcher.h"

#include "platform/settings/appsettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace qorv {

Q_LOGGING_CATEGORY(lcEnv, "qorv.env")

QString &EnvSwitcher::current()
{
    // Read once: a later change of this setting does not alter the URL in use.
    static QString url = AppSettings::instance().text(QStringLiteral("backend/production"));
    return url;
}

EnvSwitcher::SheetOpener &EnvSwitcher::opener()
{
    static SheetOpener installed;
    return installed;
}

QString EnvSwitcher::baseUrl()
{
    return current();
}

void EnvSwitcher::setBaseUrl(const QString &url)
{
    current() = url;
}

QString EnvSwitcher::urlOf(const QString &env)
{
    return AppSettings::instance().text(QStringLiteral("backend/") + env.toLower());
}

QString EnvSwitcher::currentEnv()
{
    const QString url = current();
    // Test is compared first, so it wins if Test and Staging share a URL.
    if (url == urlOf(QStringLiteral("Test")))
        return QStringLiteral("Test");
    if (url == urlOf(QStringLiteral("Staging")))
        return QStringLiteral("Staging");
    return QStringLiteral("Production");
}

void EnvSwitcher::setSheetOpener(SheetOpener sheetOpener)
{
    opener() = std::move(sheetOpener);
}

bool EnvSwitcher::isClipboardDataValid()
{
    // Without a GUI application there is no clipboard to read.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString code = AppSettings::instance().text(QStringLiteral("tools/environmentCode"));
    return !code.isEmpty() && QGuiApplication::clipboard()->text() == code;
}

bool EnvSwitcher::showEnvSwitcher(std::function<void()> afterChoice)
{
    if (!isClipboardDataValid())
        return false;
    // Tested after the clipboard, so the warning appears only when the code matched.
    if (!opener()) {
        qCWarning(lcEnv) << "no environment selector installed";
        return false;
    }
    opener()(std::move(afterChoice));
    return true;
}

} // namespace qorv
