/*
 * Defines the logging category that ShowNotificationsMqtt writes its click lines to.
 */
#include "mqttservicelog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcMqttService, "tillora.mqtt")
} // namespace qorv
