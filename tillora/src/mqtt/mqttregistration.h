#pragma once

#include "mqttnotificationservice.h"

#include <memory>

namespace qorv {

class Notifier;
class Registry;

/// Puts the MQTT notification service and what it needs in `registry` for the whole run: the
/// desktop notifier (`notifier`, or this platform's), ShowNotificationsMqtt, the MQTT client and
/// MqttNotificationService, which takes the store id from `storeId`. The client identifier is
/// the installation's (kept in the preferences) unless `clientId` is given.
MqttNotificationService *registerMqttNotifications(Registry &registry, MqttNotificationService::StoreIdProvider storeId,
    std::shared_ptr<Notifier> notifier = {}, QString clientId = {});

} // namespace qorv
