/*
 * Keeps the tapped row and the lifetime of the running discovery, while the derived class does the
 * scanning. The row is only an index into the found devices, so a scan that empties the list must
 * reset it too.
 */
#include "scanbluetoothctrl.h"

#include "createprinterctrl.h"

#include "platform/registry/registry.h"

namespace qorv {

ScanBluetoothCtrl::ScanBluetoothCtrl(BluetoothDiscoveryFactory discovery, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_registry(*services.registry)
    , m_discovery(std::move(discovery))
{
}

std::optional<BluetoothPrinter> ScanBluetoothCtrl::selectedPrinter() const
{
    // The row is -1 until a device is tapped, which gives nothing here.
    if (m_selectedRow < 0 || m_selectedRow >= m_items.count())
        return std::nullopt;
    return m_items.at(m_selectedRow);
}

CreatePrinterCtrl *ScanBluetoothCtrl::createPrinterCtrl() const
{
    return m_registry.find<CreatePrinterCtrl>();
}

void ScanBluetoothCtrl::onClose()
{
    // Before the base closes, so no late report reaches a closing controller.
    cancelDiscovery();
    BaseGetxController::onClose();
}

void ScanBluetoothCtrl::setSelectedRow(int row)
{
    if (m_selectedRow == row)
        return;
    m_selectedRow = row;
    Q_EMIT selectedChanged();
}

void ScanBluetoothCtrl::cancelDiscovery()
{
    // Disconnected first: a discovery being destroyed may still report what it had queued.
    if (m_subscription)
        m_subscription->disconnect(this);
    m_subscription.reset();
}

} // namespace qorv
