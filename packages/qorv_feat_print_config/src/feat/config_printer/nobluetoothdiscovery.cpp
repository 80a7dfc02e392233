// Built without Qt Bluetooth: a discovery that says at once that there is no adapter, so the scan
// shows that it found nothing instead of searching forever.
#include "bluetoothdiscovery.h"

#include <QTimer>

namespace qorv {

namespace {

class NoBluetoothDiscovery final : public BluetoothDiscovery
{
public:
    void start() override
    {
        QTimer::singleShot(0, this, [this] { Q_EMIT failed(QStringLiteral("built without Bluetooth")); });
    }
};

} // namespace

std::unique_ptr<BluetoothDiscovery> makeBluetoothDiscovery()
{
    return std::make_unique<NoBluetoothDiscovery>();
}

} // namespace qorv
