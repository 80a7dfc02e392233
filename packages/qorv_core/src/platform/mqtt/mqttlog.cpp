#include "mqttlog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcMqtt, "qorv.core.mqtt")
} // namespace qorv
