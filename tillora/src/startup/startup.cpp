#include "startup.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "mqtt/mqttregistration.h"
#include "platform/notifier/notifier.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "routepageaccount.h"
#include "routes/apppackages.h"
#include "routes/routepage.h"
#include "routes/routepageapp.h"
#include "session/appinfor/appinfor.h"
#include "session/logout/configaccount.h"
#include "session/model/lastcompany.h"
#include "splash/splashcontroller.h"
#include "startup/deferredstart.h"
#include "startup/platformwarmup.h"
#include "theme/theme.h"
#include "tools/envswitchersheet.h"

#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>

#include <utility>

namespace qorv {

namespace {
std::shared_ptr<Notifier> &chosenNotifier()
{
    static std::shared_ptr<Notifier> notifier;
    return notifier;
}
} // namespace

void Startup::useNotifier(std::shared_ptr<Notifier> notifier)
{
    chosenNotifier() = std::move(notifier);
}

void Startup::registerApplication()
{
    // A worker loads the image plugins meanwhile, off the window's way (main starts the rest).
    PlatformWarmup::startImageFormats();
    applyLocale();
    Assets::loadTranslations();
    // The packages' routes, pages and services: each package registers itself, one call each, in
    // the ordered list of AppPackages::registerAll (routes/apppackages.cpp).
    RoutePage::install(Router::instance());
    AppPackages::registration().installServices();
    // The login logo's gesture gets the environment selector.
    EnvSwitcher::setSheetOpener(
        [](std::function<void()> afterChoice) { EnvSwitcherSheet::open(std::move(afterChoice)); });

    // The store's events matter once a store is entered: the service (its desktop notifier on the
    // session bus, its client id) comes after the first page.
    DeferredStart::instance().defer(QStringLiteral("MQTT notifications"), [] {
        MqttNotificationService *mqtt = registerMqttNotifications(
            Registry::instance(),
            []() -> std::optional<qint64> {
                const auto company = AppInfor::instance().lastCompany();
                return company ? company->id : std::nullopt;
            },
            chosenNotifier());
        // One store's events never reach the next user.
        ConfigAccount::addLogoutHook([mqtt] { mqtt->stop(); });
        initLocalNotifications();
    });

    // A sheet belongs to the pages under it: when every page is replaced (the logout, another
    // store) the sheets still open go with them, dismissed.
    static bool sheetsFollowPages = false;
    if (!sheetsFollowPages) {
        sheetsFollowPages = true;
        QObject::connect(&Router::instance(), &Router::pushed, &UiBus::instance(), [](RouteEntry *, int replaced) {
            if (replaced > 0 && Router::instance().depth() == 1) {
                while (UiBus::instance().closeTopSheet()) { }
            }
        });
    }
}

void Startup::applyLocale()
{
    // Whatever the system says: Vietnamese, and QLocale's short time format there is "HH:mm".
    // Set only when it is not yet: other threads (the type loader's, the warm-up's) run by now.
    const QLocale vietnam(QLocale::Vietnamese, QLocale::Vietnam);
    if (QLocale() != vietnam)
        QLocale::setDefault(vietnam);
}

QCoro::Task<> Startup::initLocalNotifications()
{
    if (auto *mqtt = Registry::instance().find<MqttNotificationService>())
        co_await mqtt->initLocal();
}

void Startup::prepareEngine(QQmlEngine &engine)
{
    // Qt 6.4 does not look for static QML modules under qrc:/ by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

void Startup::startCompilingWindow(QQmlEngine &engine, const QUrl &window)
{
    auto *types = new QQmlComponent(&engine, window, QQmlComponent::Asynchronous, &engine);
    // loadWindow takes the compiled types from the engine's type cache (waiting for what is not
    // compiled yet); this component only starts the compiling.
    QObject::connect(types, &QQmlComponent::statusChanged, types, [types](QQmlComponent::Status s) {
        if (s != QQmlComponent::Loading)
            types->deleteLater();
    });
}

QList<QFont> Startup::firstPageFonts()
{
    // (pixel size, weight) of the login page's texts: the notice, the hints and the QR code's
    // line; the links and the fields' text; the medium weights the style gives the controls whose
    // family alone the page sets (the button's own font among them); the register link and the
    // change of user; the fields' labels; their required mark; the button; the remembered user's
    // name.
    static constexpr std::pair<int, QFont::Weight> kStyles[] = {
        {12, QFont::Normal},
        {13, QFont::Normal},
        {14, QFont::Normal},
        {14, QFont::Medium},
        {15, QFont::Medium},
        {14, QFont::DemiBold},
        {14, QFont::Bold},
        {16, QFont::Normal},
        {16, QFont::Medium},
        {18, QFont::DemiBold},
    };
    QList<QFont> fonts;
    for (const auto &[pixelSize, weight] : kStyles) {
        QFont font(Theme::kFontFamily);
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        fonts << font;
    }
    return fonts;
}

void Startup::loadWindow(QQmlApplicationEngine &engine, const QUrl &window)
{
    // The window's types first: the type loader is then free for the first page's, which it
    // compiles while the window's objects are made.
    const QQmlComponent windowTypes(&engine, window);
    if (const QUrl page = firstPageFile(); page.isValid()) {
        auto *pageTypes = new QQmlComponent(&engine, page, QQmlComponent::Asynchronous, &engine);
        // Once compiled the types stay in the engine's type cache; the component is not needed.
        QObject::connect(pageTypes, &QQmlComponent::statusChanged, pageTypes, [pageTypes](QQmlComponent::Status s) {
            if (s != QQmlComponent::Loading)
                pageTypes->deleteLater();
        });
    }
    engine.load(window);
}

QUrl Startup::firstPageFile(const Services &services)
{
    const QString route
        = SplashController::isFirstStart(*services.tr) ? RoutePageAccount::loginRoute : RoutePageApp::splashRoute;
    for (const RouteDef &def : RoutePage::route()) {
        if (def.name == route)
            return def.page;
    }
    return {};
}

void Startup::showFirstPage(const Services &services)
{
    if (SplashController::isFirstStart(*services.tr)) {
        auto *splash = services.registry->put(makeShared<SplashController>(services), {}, true);
        if (splash->startWithoutSplash())
            return;
    }
    services.router->offAllNamed(RoutePageApp::splashRoute);
}

} // namespace qorv
