/*
 * Builds the notification chain from the bottom up, since each object is constructed from those
 * put in the registry before it: notifier, then ShowNotificationsMqtt and client, then the
 * service. All four are registered as permanent.
 */
#include "mqttregistration.h"

#include "platform/mqtt/mqttclient.h"
#include "platform/mqtt/mqttclientid.h"
#include "platform/notifier/notifier.h"
#include "platform/prefs/prefs.h"
#include "platform/registry/registry.h"
#include "shownotificationsmqtt.h"

namespace qorv {

MqttNotificationService *registerMqttNotifications(Registry &registry, MqttNotificationService::StoreIdProvider storeId,
    std::shared_ptr<Notifier> notifier, QString clientId)
{
    if (!notifier)
        notifier = Notifier::createDefault();
    // Prefs is opened only when the caller passes no identifier, so a given one neither reads nor
    // changes the stored one.
    if (clientId.isEmpty()) {
        Prefs prefs;
        clientId = MqttClientId::obtain(prefs);
    }
    constexpr bool permanent = true;
    registry.put<Notifier>(notifier, {}, permanent);
    auto *notifications = registry.put(makeShared<ShowNotificationsMqtt>(notifier), {}, permanent);
    auto *client = registry.put(makeShared<MqttClient>(), {}, permanent);
    auto *service = registry.put(makeShared<MqttNotificationService>(client, notifications, clientId), {}, permanent);
    service->setStoreIdProvider(std::move(storeId));
    return service;
}

} // namespace qorv
