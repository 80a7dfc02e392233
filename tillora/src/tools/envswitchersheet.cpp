#include "envswitchersheet.h"

#include "env/envswitcher.h"
#include "platform/uibus/uibus.h"

namespace qorv {

EnvSwitcherSheet &EnvSwitcherSheet::instance()
{
    static EnvSwitcherSheet *sheet = new EnvSwitcherSheet;
    return *sheet;
}

EnvSwitcherSheet *EnvSwitcherSheet::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QString EnvSwitcherSheet::currentEnv() const
{
    return EnvSwitcher::currentEnv();
}

QStringList EnvSwitcherSheet::environments()
{
    return {QStringLiteral("Test"), QStringLiteral("Staging"), QStringLiteral("Production")};
}

bool EnvSwitcherSheet::showEnvSwitcher(std::function<void()> afterChoice)
{
    // The code is compared exactly with the clipboard's text (EnvSwitcher in the core).
    if (!EnvSwitcher::isClipboardDataValid())
        return false;
    open(std::move(afterChoice));
    return true;
}

void EnvSwitcherSheet::open(std::function<void()> afterChoice)
{
    SheetRequest request;
    request.component = kSheet;
    request.title = kTitle;
    request.dismissible = false; // a tap outside does not close it
    // Not awaited by the caller: the callback runs when (and only when) a button was chosen.
    [](SheetRequest r, std::function<void()> callback) -> QCoro::Task<> {
        const QVariant chosen = co_await UiBus::instance().showSheet(std::move(r));
        if (!chosen.toString().isEmpty() && callback)
            callback();
    }(std::move(request), std::move(afterChoice));
}

void EnvSwitcherSheet::choose(const QString &env, int sheetId)
{
    if (!environments().contains(env))
        return;
    EnvSwitcher::setBaseUrl(EnvSwitcher::urlOf(env));
    Q_EMIT currentEnvChanged();
    UiBus::instance().closeSheet(quint64(sheetId), env);
}

} // namespace qorv
