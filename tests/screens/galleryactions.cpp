/*
 * Gives the gallery pages one shared object through which they raise dialogs, sheets and snack
 * bars and switch the offline flags. Requests go to the application's own popup and UiBus code,
 * and the dialog callbacks are empty, so answering a dialog has no further effect. What a page
 * changes is application-wide and outlasts it until reset.
 */
#include "galleryactions.h"

#include "controller/basegetxcontroller.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "utils/appconfig.h"

using namespace qorv;

// The controller is a child of this object, so it lives as long as the singleton does.
GalleryActions::GalleryActions()
    : m_controller(new BaseGetxController(Services::process(), this))
{
}

GalleryActions &GalleryActions::instance()
{
    static GalleryActions *a = new GalleryActions;
    return *a;
}

GalleryActions *GalleryActions::create(QQmlEngine *, QJSEngine *)
{
    // The instance is shared through instance(), so the QML engine must not delete it when the
    // engine goes.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *GalleryActions::controller() const
{
    return m_controller;
}

void GalleryActions::showConfirm(const QString &message)
{
    ShowPopup::showDialogConfirm(message, QStringLiteral("label_confirm"), [] {});
}

void GalleryActions::showError(const QString &message)
{
    ShowPopup::showErrorMessage(message);
}

void GalleryActions::showOffline()
{
    ShowPopup::showDialogOfflineMode([] {});
}

void GalleryActions::showNoInternet()
{
    ShowPopup::showDialogNoInternet([] {});
}

void GalleryActions::showSheet(const QUrl &component, const QVariantMap &properties, double maxWidthFraction)
{
    SheetRequest r;
    r.component = component;
    r.properties = properties;
    r.maxWidthFraction = maxWidthFraction;
    // Not awaited: the gallery only looks at it.
    [](SheetRequest req) -> QCoro::Task<> { co_await UiBus::instance().showSheet(std::move(req)); }(std::move(r));
}

void GalleryActions::showSnackBar(const QString &text, const QVariant &success)
{
    // Three cases: true and false are passed on, while undefined or null from QML becomes no value
    // at all.
    UiBus::instance().showSnackBar(
        text, 60000, success.isValid() && !success.isNull() ? std::optional<bool>(success.toBool()) : std::nullopt);
}

void GalleryActions::setOffline(bool offline, bool showOnline)
{
    AppConfig::instance().setShowOnline(showOnline);
    AppConfig::instance().setIsOffline(offline);
}

void GalleryActions::reset()
{
    UiBus::instance().reset();
    m_controller->setLoading(false);
    m_controller->setLoadingOverlay(false);
    m_controller->setShowSuccess(false);
    setOffline(false, true);
}
