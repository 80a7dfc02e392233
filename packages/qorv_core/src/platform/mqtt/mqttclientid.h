#pragma once

#include <QString>

namespace qorv {

class Prefs;

/// The installation's MQTT client identifier: made once, kept in the preferences, the same at
/// every start. MQTT 3.1 allows 1 to 23 characters; ours are "tillora" and 16 hex digits.
class MqttClientId
{
public:
    static constexpr const char *PrefsKey = "key_mqtt_client_id";
    static constexpr int MaxLength = 23;

    /// The stored identifier, or a new one that is stored now. When the preferences cannot be
    /// written the new one still serves this run (and a warning says so).
    static QString obtain(Prefs &prefs);
    /// A fresh random identifier.
    static QString generate();
    /// 1 to 23 characters of [0-9a-zA-Z], the set every broker accepts.
    static bool isValid(const QString &id);
};

} // namespace qorv
