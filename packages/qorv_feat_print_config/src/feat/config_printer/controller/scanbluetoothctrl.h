#pragma once

#include "bluetoothdiscovery.h"
#include "model/bluetoothprinter.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <optional>

namespace qorv {

class CreatePrinterCtrl;
class Registry;

/// The Bluetooth step of the printer wizard: the devices one scan found, in the order found, and
/// the one tapped, which it hands to the wizard. One discovery runs at a time; a new scan drops
/// the one before, so nothing it still reports reaches the new list, and the discovery stops
/// when the step goes.
class ScanBluetoothCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the printer wizard registers its scan")
    /// The devices found (role "record": id, name, address).
    Q_PROPERTY(qorv::RecordListModelBase *items READ itemsModel CONSTANT)
    /// The row of the device tapped since the last scan; -1 when none.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedChanged)

public:
    /// `discovery` makes the discovery of each scan (the machine's own by default).
    explicit ScanBluetoothCtrl(BluetoothDiscoveryFactory discovery = makeBluetoothDiscovery,
        const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *itemsModel() { return &m_items; }
    [[nodiscard]] const QList<BluetoothPrinter> &items() const { return m_items.items(); }
    [[nodiscard]] int selectedRow() const { return m_selectedRow; }
    [[nodiscard]] std::optional<BluetoothPrinter> selectedPrinter() const;
    /// Whether a discovery is running (until the next scan or the step goes).
    [[nodiscard]] bool isScanning() const { return m_subscription != nullptr; }

    /// Drops the running discovery, empties the list, clears the wizard's chosen device and
    /// starts a new discovery.
    virtual void scan() = 0;
    /// Marks the device of `row` selected and hands it to the wizard.
    virtual void selectBluetoothPrinter(int row) = 0;
    /// The registered wizard, or none.
    [[nodiscard]] CreatePrinterCtrl *createPrinterCtrl() const;

    /// The discovery stops with the step.
    void onClose() override;

    // What the view calls.
    Q_INVOKABLE void rescan() { scan(); }
    Q_INVOKABLE void tapItem(int row) { selectBluetoothPrinter(row); }
    Q_INVOKABLE bool isSelectedAt(int row) const { return row >= 0 && row == m_selectedRow; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void setSelectedRow(int row);
    void cancelDiscovery();

    RecordListModel<BluetoothPrinter> m_items;
    Registry &m_registry;
    const BluetoothDiscoveryFactory m_discovery;
    std::unique_ptr<BluetoothDiscovery> m_subscription;

private:
    int m_selectedRow = -1;
};

} // namespace qorv
