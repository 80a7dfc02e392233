/*
 * Returns the identifier kept in the preferences if it passes the length and character check, and
 * otherwise makes, stores and returns a fresh one, so a damaged stored value is replaced.
 */
#include "mqttclientid.h"

#include "mqttlog.h"
#include "platform/prefs/prefs.h"

#include <QRandomGenerator>

namespace qorv {

QString MqttClientId::obtain(Prefs &prefs)
{
    const QString stored = prefs.value(QLatin1String(PrefsKey)).toString();
    if (isValid(stored))
        return stored;
    const QString id = generate();
    if (!prefs.setValue(QLatin1String(PrefsKey), id))
        qCWarning(lcMqtt) << "MQTT client identifier not stored; a new one will be made at the next start";
    return id;
}

QString MqttClientId::generate()
{
    const quint64 n = QRandomGenerator::system()->generate64();
    // Zero-padded to 16 digits, so the length is always 7 + 16 = 23, exactly MaxLength; n = 255
    // gives fourteen zeros and "ff".
    return QStringLiteral("tillora") + QStringLiteral("%1").arg(n, 16, 16, QLatin1Char('0'));
}

bool MqttClientId::isValid(const QString &id)
{
    if (id.isEmpty() || id.size() > MaxLength)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!ok)
            return false;
    }
    return true;
}

} // namespace qorv
