/*
 * Runs an action only after an offline check and then a permission check, and returns which way it
 * went. Messages go through one shared Presenter, so setPresenter affects all later calls.
 */
#include "basicfunction.h"

#include "appconfig.h"
#include "platform/router/router.h"
#include "popup/showpopup.h"

namespace qorv {

namespace {
// The application's own dialogs; tests may install others.
BasicFunction::Presenter &presenter()
{
    static BasicFunction::Presenter p{
        [] { ShowPopup::showDialogNoInternet([] { Router::instance().push(QStringLiteral("/createorder")); }); },
        [](const QString &message) { ShowPopup::showErrorMessage(message); }};
    return p;
}
} // namespace

void BasicFunction::setPresenter(Presenter p)
{
    presenter() = std::move(p);
}

BasicFunction::Outcome BasicFunction::basicComponentFunction(
    const std::function<void()> &action, std::optional<bool> isAccess, bool isNotAllowOff)
{
    // Tested before the permission, so an offline call gives NoInternet even when isAccess is
    // false.
    if (AppConfig::instance().isOffline() && !isNotAllowOff) {
        if (presenter().showNoInternet)
            presenter().showNoInternet();
        return Outcome::NoInternet;
    }
    if (!isAccess || *isAccess) {
        // An empty action is skipped but still reported as Ran.
        if (action)
            action();
        return Outcome::Ran;
    }
    if (presenter().showError)
        presenter().showError(kRefusedMessage);
    return Outcome::Refused;
}

} // namespace qorv
