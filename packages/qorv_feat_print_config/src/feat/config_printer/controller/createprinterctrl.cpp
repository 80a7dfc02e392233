/*
 * Holds the state behind the wizard that adds a printer: the current step, the form values, the
 * chosen connection and the paper size. Setters return early when nothing changes and otherwise
 * emit a signal. validateForm() checks the name, validatePrinter() checks the address or the
 * chosen Bluetooth device, and createRequest() packs the values without checking them, so both
 * checks belong before it. The Bluetooth scanner is made on first use, shared through the registry
 * and released in onClose().
 */
#include "createprinterctrl.h"

#include "detailprinterctrl.h"
#include "listprinterctrl.h"
#include "scanbluetoothctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "utils/inputformatters.h"

namespace qorv {

CreatePrinterOptions CreatePrinterOptions::platform()
{
    CreatePrinterOptions options;
    options.bluetoothOffered = !AppConfig::isDesktopPlatform();
    return options;
}

// The registry and the router are kept as references, so they must outlive this controller.
CreatePrinterCtrl::CreatePrinterCtrl(CreatePrinterOptions options, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_options(std::move(options))
{
}

CreatePrinterCtrl::~CreatePrinterCtrl() = default;

QString CreatePrinterCtrl::secondaryText() const
{
    return isFirstStep() ? QStringLiteral("printerSetting_cancel") : QStringLiteral("printerSetting_back");
}

QString CreatePrinterCtrl::mainText() const
{
    return isLastStep() ? QStringLiteral("printerSetting_complete") : QStringLiteral("printerSetting_continue");
}

void CreatePrinterCtrl::setPrintName(const QString &text)
{
    if (m_printName == text)
        return;
    m_printName = text;
    Q_EMIT formChanged();
    // The name is checked while typing only once validateForm() has run, so no error shows before
    // the first attempt but a shown one clears as soon as the name is valid.
    if (m_formChecked)
        validateForm();
}

void CreatePrinterCtrl::setIpAddress(const QString &text)
{
    // The decimal keyboard of some phones has only a comma.
    const QString address = InputFormatters::comma(EditValue::atEnd(text)).text;
    // Compared after the conversion, so input that converts to the stored address emits nothing.
    if (m_ipAddress == address)
        return;
    m_ipAddress = address;
    Q_EMIT formChanged();
}

void CreatePrinterCtrl::selectPrinterType(PrinterTypeEnum type)
{
    if (type == PrinterTypeEnum::bluetooth && !m_options.bluetoothOffered)
        return; // the desktop has no Bluetooth card to tap
    if (m_printerType == type)
        return;
    m_printerType = type;
    Q_EMIT printerTypeChanged();
}

void CreatePrinterCtrl::changePaperSize(PageSizeEnum size)
{
    if (m_pageSize == size)
        return;
    m_pageSize = size;
    Q_EMIT formChanged();
}

// Passing an empty optional clears the choice, after which validatePrinter() refuses a Bluetooth
// printer again.
void CreatePrinterCtrl::selectBluetoothPrinter(std::optional<BluetoothPrinter> printer)
{
    if (m_bluetoothPrinter == printer)
        return;
    m_bluetoothPrinter = std::move(printer);
    Q_EMIT bluetoothPrinterChanged();
}

bool CreatePrinterCtrl::validatePrinter()
{
    if (isLan()) {
        // The detail's check: the form's address rule and the printer layer's own, so nothing is
        // saved that printing would then refuse to connect to (leading zeros, 0.0.0.0).
        if (!DetailPrinterCtrl::checkAddress(m_ipAddress).isEmpty()) {
            showSnackBar(QStringLiteral("printerSetting_invalidIpAddress"), 2000, false);
            return false;
        }
        return true;
    }
    if (!m_bluetoothPrinter) {
        showSnackBar(QStringLiteral("printerSetting_noPrinterSelected"), 2000, false);
        return false;
    }
    return true;
}

bool CreatePrinterCtrl::validateForm()
{
    // Set before the check, so that from here on setPrintName() validates on each change.
    m_formChecked = true;
    setNameError(DetailPrinterCtrl::checkName(m_printName));
    return m_nameError.isEmpty();
}

CreatePrinterRequest CreatePrinterCtrl::createRequest() const
{
    CreatePrinterRequest r;
    r.comId = comId;
    r.printName = m_printName.trimmed();
    // The one field serves both connections: the trimmed IP address for LAN, the device's address
    // for Bluetooth, or an empty string when no device is chosen.
    r.ipAddress = isLan() ? m_ipAddress.trimmed() : (m_bluetoothPrinter ? m_bluetoothPrinter->address : QString());
    r.type = m_printerType;
    r.pageSize = m_pageSize;
    r.typeTemplate = std::nullopt;
    return r;
}

ListPrinterCtrl *CreatePrinterCtrl::listPrinterCtrl() const
{
    return m_registry.find<ListPrinterCtrl>();
}

ScanBluetoothCtrl *CreatePrinterCtrl::scanBluetoothCtrl()
{
    // Null where Bluetooth is not offered, so callers have to check the result.
    if (!m_options.bluetoothOffered)
        return nullptr;
    if (!m_scan) {
        m_scan = makeShared<ScanBluetoothCtrlImp>(m_options.discovery);
        // The object has no QML-side owner: without this the JavaScript engine could claim it when
        // it is handed to QML and delete it while m_scan still holds it.
        QJSEngine::setObjectOwnership(m_scan.get(), QJSEngine::CppOwnership);
        m_registry.put<ScanBluetoothCtrl>(m_scan); // its onInit starts the first scan
    }
    return m_scan.get();
}

void CreatePrinterCtrl::onClose()
{
    if (m_scan) {
        // Only an entry that is still this wizard's own scanner is taken out. If another one has
        // replaced it in the registry, that one stays and ours is closed directly.
        if (m_registry.find<ScanBluetoothCtrl>() == m_scan.get())
            m_registry.remove<ScanBluetoothCtrl>();
        else
            m_scan->onClose();
        m_scan.reset();
    }
    BaseGetxController::onClose();
}

void CreatePrinterCtrl::choosePrinterType(int type)
{
    // 0 means Bluetooth and any other number means LAN; selectPrinterType still refuses Bluetooth
    // where it is not offered.
    selectPrinterType(type == 0 ? PrinterTypeEnum::bluetooth : PrinterTypeEnum::lan);
}

void CreatePrinterCtrl::choosePageSize(int index)
{
    // Index 1 is size80; any other index, including one out of range, falls back to size58.
    changePaperSize(index == 1 ? PageSizeEnum::size80 : PageSizeEnum::size58);
}

void CreatePrinterCtrl::setStep(CreatePrinterStepEnum step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

void CreatePrinterCtrl::setSending(bool on)
{
    if (m_sending == on)
        return;
    m_sending = on;
    Q_EMIT isSendingChanged();
}

void CreatePrinterCtrl::setNameError(QString error)
{
    if (m_nameError == error)
        return;
    m_nameError = std::move(error);
    Q_EMIT nameErrorChanged();
}

void CreatePrinterCtrl::closeWizard()
{
    // A sheet id of 0 means the wizard is not shown in a sheet, so it leaves by going back in the
    // router instead.
    if (m_sheetId != 0)
        m_ui.closeSheet(m_sheetId);
    else
        m_router.back();
}

} // namespace qorv
