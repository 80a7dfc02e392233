#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace qorv {

/// One running discovery of classic Bluetooth devices (not low energy): started once, it reports
/// each device it finds until it is destroyed, which is how a scan is cancelled: a destroyed
/// discovery reports nothing more. The machine's one is Qt Bluetooth's agent (or, built without
/// it, one that finds nothing); tests hand a fake.
class BluetoothDiscovery : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    /// Starts looking; devices arrive as `deviceFound` on this thread.
    virtual void start() = 0;

Q_SIGNALS:
    /// A device answered (the same device may be reported more than once).
    void deviceFound(const QString &name, const QString &address);
    /// The discovery stopped on an error (no adapter, radio off); nothing more is reported.
    void failed(const QString &reason);
};

/// Makes a new discovery for each scan.
using BluetoothDiscoveryFactory = std::function<std::unique_ptr<BluetoothDiscovery>()>;

/// The machine's discovery.
std::unique_ptr<BluetoothDiscovery> makeBluetoothDiscovery();

} // namespace qorv
