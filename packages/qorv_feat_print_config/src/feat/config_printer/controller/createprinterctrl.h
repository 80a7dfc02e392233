#pragma once

#include "bluetoothdiscovery.h"
#include "model/bluetoothprinter.h"
#include "model/printermodel.h"
#include "model/printerrequests.h"
#include "repository/printerrepository.h"
#include "scanbluetoothctrl.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

#include <optional>

namespace qorv {

class AppConfig;
class ListPrinterCtrl;
class Registry;
class Router;

/// The steps of the printer wizard, in order; step3 is the last.
enum class CreatePrinterStepEnum {
    step1,
    step2,
    step3,
};

/// What the wizard may offer on this machine.
struct CreatePrinterOptions
{
    /// Bluetooth printers are added only where the platform is not a desktop one.
    bool bluetoothOffered = false;
    /// Makes the discovery of each Bluetooth scan.
    BluetoothDiscoveryFactory discovery = makeBluetoothDiscovery;

    /// This machine's: Bluetooth everywhere but on a desktop platform.
    static CreatePrinterOptions platform();
};

/// The printer wizard: step 1 chooses the connection, step 2 identifies the printer (its IPv4
/// address, or a device of a Bluetooth scan), step 3 names it and chooses the paper; finishing
/// step 3 sends the new record. On a phone it is the page "/create_printer"; on a wide screen the
/// list's add action shows it in a sheet. Nothing is stored locally.
class CreatePrinterCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the wizard's page or sheet registers its controller")
    /// 0, 1 or 2: the current step.
    Q_PROPERTY(int step READ stepIndex NOTIFY stepChanged)
    Q_PROPERTY(bool isFirstStep READ isFirstStep NOTIFY stepChanged)
    Q_PROPERTY(bool isStep2 READ isStep2 NOTIFY stepChanged)
    Q_PROPERTY(bool isLastStep READ isLastStep NOTIFY stepChanged)
    /// The buttons' texts (translation keys): cancel or back, continue or complete.
    Q_PROPERTY(QString secondaryText READ secondaryText NOTIFY stepChanged)
    Q_PROPERTY(QString mainText READ mainText NOTIFY stepChanged)
    /// Off the desktop: the Bluetooth card, and the recommendation badge on the LAN card.
    Q_PROPERTY(bool bluetoothOffered READ bluetoothOffered CONSTANT)
    /// Step 2 asks for an address (LAN) or shows the scan (Bluetooth).
    Q_PROPERTY(bool isLan READ isLan NOTIFY printerTypeChanged)
    Q_PROPERTY(QString printName READ printName WRITE setPrintName NOTIFY formChanged)
    /// The LAN address as typed; a comma typed last becomes a point.
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY formChanged)
    /// 0 for 58 mm paper, 1 for 80 mm.
    Q_PROPERTY(int pageSizeIndex READ pageSizeIndex NOTIFY formChanged)
    /// The name field's message after the form was checked (empty: accepted), in Vietnamese.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    /// The device picked in the scan (its name), empty when none.
    Q_PROPERTY(QString bluetoothName READ bluetoothName NOTIFY bluetoothPrinterChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)

public:
    explicit CreatePrinterCtrl(CreatePrinterOptions options = CreatePrinterOptions::platform(),
        const Services &services = Services::process(), QObject *parent = nullptr);
    ~CreatePrinterCtrl() override;

    CreatePrinterRepository createPrinterRepository{this};

    /// The store logged into ("key_com_id"), read in onInit; 0 when none.
    qint64 comId = 0;

    [[nodiscard]] CreatePrinterStepEnum step() const { return m_step; }
    [[nodiscard]] int stepIndex() const { return int(m_step); }
    [[nodiscard]] bool isFirstStep() const { return m_step == CreatePrinterStepEnum::step1; }
    [[nodiscard]] bool isStep2() const { return m_step == CreatePrinterStepEnum::step2; }
    [[nodiscard]] bool isLastStep() const { return m_step == CreatePrinterStepEnum::step3; }
    [[nodiscard]] QString secondaryText() const;
    [[nodiscard]] QString mainText() const;
    [[nodiscard]] bool bluetoothOffered() const { return m_options.bluetoothOffered; }
    [[nodiscard]] PrinterTypeEnum printerType() const { return m_printerType; }
    [[nodiscard]] bool isLan() const { return m_printerType == PrinterTypeEnum::lan; }
    [[nodiscard]] PageSizeEnum pageSize() const { return m_pageSize; }
    [[nodiscard]] int pageSizeIndex() const { return m_pageSize == PageSizeEnum::size80 ? 1 : 0; }
    [[nodiscard]] QString printName() const { return m_printName; }
    [[nodiscard]] QString ipAddress() const { return m_ipAddress; }
    void setPrintName(const QString &text);
    void setIpAddress(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] const std::optional<BluetoothPrinter> &bluetoothPrinter() const { return m_bluetoothPrinter; }
    [[nodiscard]] QString bluetoothName() const { return m_bluetoothPrinter ? m_bluetoothPrinter->name : QString(); }
    [[nodiscard]] bool isSending() const { return m_sending; }

    /// Makes `type` the printer type; Bluetooth only where it is offered.
    void selectPrinterType(PrinterTypeEnum type);
    void changePaperSize(PageSizeEnum size);
    /// Makes `printer` the chosen device (none clears it).
    void selectBluetoothPrinter(std::optional<BluetoothPrinter> printer);
    /// Whether step 2 may be left: a LAN address the printer path may connect to, or a chosen
    /// device; otherwise says why in a snack bar.
    bool validatePrinter();
    /// Checks the name and sets its message.
    bool validateForm();
    /// The body of the new printer from the current state.
    [[nodiscard]] CreatePrinterRequest createRequest() const;
    /// The registered printer list, or none.
    [[nodiscard]] ListPrinterCtrl *listPrinterCtrl() const;

    /// The main button: leaves step 2 when the printer is valid, sends the record on step 3.
    virtual void nextStep() = 0;
    /// The secondary button: steps back, or closes the wizard on step 1.
    virtual void previousStep() = 0;
    /// Checks the form, then sends the new record; on success the list reloads and the wizard
    /// closes. One at a time: a second call while one is on its way sends nothing.
    virtual QCoro::Task<> createPrinter() = 0;

    /// The sheet that shows the wizard (0: it is a page of its own).
    void setSheetId(quint64 sheetId) { m_sheetId = sheetId; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }

    /// The scan of the Bluetooth step, registered (and started) the first time the step shows;
    /// removed with the wizard.
    Q_INVOKABLE qorv::ScanBluetoothCtrl *scanBluetoothCtrl();
    [[nodiscard]] ScanBluetoothCtrl *scanIfOpen() const { return m_scan.get(); }

    void onClose() override;

    // What the views call.
    Q_INVOKABLE void next() { nextStep(); }
    Q_INVOKABLE void previous() { previousStep(); }
    /// 0 Bluetooth, 1 LAN (the wire values).
    Q_INVOKABLE void choosePrinterType(int type);
    Q_INVOKABLE void choosePageSize(int index);

Q_SIGNALS:
    void stepChanged();
    void printerTypeChanged();
    void formChanged();
    void nameErrorChanged();
    void bluetoothPrinterChanged();
    void isSendingChanged();

protected:
    void setStep(CreatePrinterStepEnum step);
    void setSending(bool on);
    void setNameError(QString error);
    /// Leaves the wizard: its sheet closes, or its page is left.
    void closeWizard();

    Registry &m_registry;
    Router &m_router;
    const CreatePrinterOptions m_options;

private:
    CreatePrinterStepEnum m_step = CreatePrinterStepEnum::step1;
    PrinterTypeEnum m_printerType = PrinterTypeEnum::lan;
    PageSizeEnum m_pageSize = PageSizeEnum::size58;
    QString m_printName;
    QString m_ipAddress;
    QString m_nameError;
    /// The name is checked again on each edit once the form was checked.
    bool m_formChecked = false;
    std::optional<BluetoothPrinter> m_bluetoothPrinter;
    bool m_sending = false;
    quint64 m_sheetId = 0;
    std::shared_ptr<ScanBluetoothCtrl> m_scan;
};

} // namespace qorv
