#include "startup.h"

#include "assets.h"
#include "interceptor/qorvdiologinterceptor.h"
#include "mqtt/mqttregistration.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "request/baserequest.h"
#include "routes/routepage.h"
#include "session/appinfor/appinfor.h"
#include "session/logout/configaccount.h"
#include "session/model/lastcompany.h"
#include "utils/logpoolmanager.h"

#include <QLocale>
#include <QQmlEngine>

namespace qorv {

void Startup::registerApplication()
{
    applyLocale();
    Assets::loadTranslations();
    RoutePage::install(Router::instance());
    // Every request of the run is recorded (masked) for the hidden log viewer.
    BaseRequest::addInterceptor(std::make_shared<QORVDioLogInterceptor>(LogPoolManager::getInstance()));

    MqttNotificationService *mqtt = registerMqttNotifications(Registry::instance(), []() -> std::optional<qint64> {
        const auto company = AppInfor::instance().lastCompany();
        return company ? company->id : std::nullopt;
    });
    // One store's events never reach the next user.
    ConfigAccount::addLogoutHook([mqtt] { mqtt->stop(); });
}

void Startup::applyLocale()
{
    // Whatever the system says: Vietnamese, and QLocale's short time format there is "HH:mm".
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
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

} // namespace qorv
