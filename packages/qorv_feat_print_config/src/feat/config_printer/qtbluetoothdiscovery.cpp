// The Bluetooth discovery over Qt Bluetooth: the classic device search of the default adapter.
#include "bluetoothdiscovery.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>

namespace qorv {

namespace {

// Turns the agent's callbacks into the signals of the base class, so callers never touch Qt
// Bluetooth types. Constructing it only connects; the search begins with start().
class QtBluetoothDiscovery final : public BluetoothDiscovery
{
public:
    QtBluetoothDiscovery()
    {
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            [this](const QBluetoothDeviceInfo &device) {
                Q_EMIT deviceFound(device.name(), device.address().toString());
            });
        // The error code is dropped: listeners get only the agent's text for it.
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this](QBluetoothDeviceDiscoveryAgent::Error) { Q_EMIT failed(m_agent.errorString()); });
    }
    // Ends a search still running before the agent member goes.
    ~QtBluetoothDiscovery() override { m_agent.stop(); }

    // Classic inquiry only, so no low-energy scan is run.
    void start() override { m_agent.start(QBluetoothDeviceDiscoveryAgent::ClassicMethod); }

private:
    QBluetoothDeviceDiscoveryAgent m_agent;
};

} // namespace

std::unique_ptr<BluetoothDiscovery> makeBluetoothDiscovery()
{
    return std::make_unique<QtBluetoothDiscovery>();
}

} // namespace qorv
