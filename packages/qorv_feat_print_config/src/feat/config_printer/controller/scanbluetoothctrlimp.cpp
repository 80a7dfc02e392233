/*
 * Runs the scan: found devices go from the discovery's signals into the list, and a tap goes from
 * the list to the wizard.
 */
#include "scanbluetoothctrlimp.h"

#include "createprinterctrl.h"
#include "printerlog.h"

namespace qorv {

void ScanBluetoothCtrlImp::onInit()
{
    ScanBluetoothCtrl::onInit();
    scan();
}

void ScanBluetoothCtrlImp::scan()
{
    // Before the list is cleared, or a late report of the old discovery could land in the new
    // list.
    cancelDiscovery();
    m_items.clear();
    setSelectedRow(-1);
    // The wizard's device came from the old list, so it is dropped with it.
    if (CreatePrinterCtrl *wizard = createPrinterCtrl())
        wizard->selectBluetoothPrinter(std::nullopt);
    if (!m_discovery)
        return;
    m_subscription = m_discovery();
    if (!m_subscription)
        return;
    // Devices reported twice are listed twice: the user picks the one to keep.
    connect(m_subscription.get(), &BluetoothDiscovery::deviceFound, this,
        [this](const QString &name, const QString &address) {
            m_items.append({BluetoothPrinter{0, name, address}});
        });
    connect(m_subscription.get(), &BluetoothDiscovery::failed, this,
        [](const QString &reason) { qCWarning(lcPrinter) << "the Bluetooth scan stopped:" << reason; });
    // Last, so that a report made during start() already finds its handlers.
    m_subscription->start();
}

void ScanBluetoothCtrlImp::selectBluetoothPrinter(int row)
{
    if (row < 0 || row >= m_items.count())
        return;
    setSelectedRow(row);
    if (CreatePrinterCtrl *wizard = createPrinterCtrl())
        wizard->selectBluetoothPrinter(m_items.at(row));
}

} // namespace qorv
