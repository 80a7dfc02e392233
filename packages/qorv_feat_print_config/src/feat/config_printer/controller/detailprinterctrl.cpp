/*
 * Keeps an editable copy of one printer record apart from the record itself. A record arrives as a
 * variant map, is parsed by printerOf and stored, then copied into the form fields, which the
 * views edit through setters that signal only real changes. validateForm must accept the fields
 * before updateRequest builds the body from them; the sending is left to the subclass. m_isPane,
 * fixed at construction, decides whether leaving clears the record or goes back in the router.
 */
#include "detailprinterctrl.h"

#include "listprinterctrl.h"
#include "printeraddress.h"

#include "inputs/inputcheck.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "utils/appconfig.h"
#include "utils/validators.h"

#include <QJsonObject>

namespace qorv {

DetailPrinterCtrl::DetailPrinterCtrl(const QVariant &arguments, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_arguments(arguments)
    , m_isPane(services.appConfig->isTabletDevice())
{
}

QString DetailPrinterCtrl::title() const
{
    return m_printer ? QStringLiteral("printerSetting_detailPrinter") : QString();
}

void DetailPrinterCtrl::setPrintName(const QString &text)
{
    if (m_printName == text)
        return;
    m_printName = text;
    Q_EMIT formChanged();
}

void DetailPrinterCtrl::setIpAddress(const QString &text)
{
    if (m_ipAddress == text)
        return;
    m_ipAddress = text;
    Q_EMIT formChanged();
}

QString DetailPrinterCtrl::checkName(const QString &text)
{
    return text.trimmed().isEmpty() ? InputCheck::emptyMessage(QStringLiteral("printerSetting_printerName"))
                                    : QString();
}

QString DetailPrinterCtrl::checkAddress(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("printerSetting_ipAddressEmpty");
    // The form's own check takes leading zeros and 0.0.0.0; the printer layer would then refuse to
    // connect, so the stricter of the two decides what may be saved.
    if (!Validators::isIpAddress(text) || !printeraddress::isPrinterIPv4(text))
        return QStringLiteral("printerSetting_invalidIpAddress");
    return {};
}

// Writes the members directly rather than through the setters, so the views get one formChanged
// after all four fields agree. A record without an address gives an empty text.
void DetailPrinterCtrl::mapPrinterModelToUi(const PrinterModel &printer)
{
    m_printName = printer.printName;
    m_ipAddress = printer.ipAddress.value_or(QString());
    m_pageSize = printer.pageSize;
    m_printerType = printer.type;
    Q_EMIT formChanged();
}

void DetailPrinterCtrl::selectPrinter(const PrinterModel &printer)
{
    setPrinter(printer);
    // The form is refilled even when setPrinter finds an equal record and stays silent, so
    // choosing the same printer again drops unsaved edits.
    mapPrinterModelToUi(printer);
    setErrors({}, {}); // the messages were the record's before
}

void DetailPrinterCtrl::changePaperSize(PageSizeEnum size)
{
    if (m_pageSize == size)
        return;
    m_pageSize = size;
    Q_EMIT formChanged();
}

bool DetailPrinterCtrl::validateForm()
{
    // Both fields are checked before the result is formed, so two wrong fields show both messages
    // at once.
    QString name = checkName(m_printName);
    // A Bluetooth printer's field is hidden: its device address is kept as it came.
    const QString addressKey = isLan() ? checkAddress(m_ipAddress) : QString();
    QString address = addressKey.isEmpty() ? QString() : m_tr.t(addressKey);
    // Worked out before the texts are moved into setErrors, since a moved-from text can no longer
    // be relied on.
    const bool accepted = name.isEmpty() && address.isEmpty();
    setErrors(std::move(name), std::move(address));
    return accepted;
}

UpdatePrinterRequest DetailPrinterCtrl::updateRequest() const
{
    UpdatePrinterRequest r;
    // 0 stands in when no record is shown; updatePrinter in the subclass stops before sending in
    // that case.
    r.id = m_printer ? m_printer->id : 0;
    r.comId = comId;
    r.printName = m_printName.trimmed();
    r.ipAddress = m_ipAddress.trimmed();
    r.type = m_printerType;
    r.pageSize = m_pageSize;
    r.typeTemplate = std::nullopt;
    return r;
}

ListPrinterCtrl *DetailPrinterCtrl::listPrinterCtrl() const
{
    return m_registry.find<ListPrinterCtrl>();
}

void DetailPrinterCtrl::showRecord(const QVariantMap &record)
{
    if (const auto printer = printerOf(record))
        selectPrinter(*printer);
}

void DetailPrinterCtrl::choosePageSize(int index)
{
    // Index 1 gives 80 mm; every other value, such as 0 or 5, gives 58 mm.
    changePaperSize(index == 1 ? PageSizeEnum::size80 : PageSizeEnum::size58);
}

void DetailPrinterCtrl::cancel()
{
    if (!m_isPane)
        m_router.back();
}

std::optional<PrinterModel> DetailPrinterCtrl::printerOf(const QVariant &record)
{
    // An absent route argument is an invalid QVariant and ends here as no record.
    if (record.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return rec::fromJson<PrinterModel>(QJsonObject::fromVariantMap(record.toMap()));
}

void DetailPrinterCtrl::setPrinter(std::optional<PrinterModel> printer)
{
    if (m_printer == printer)
        return;
    m_printer = std::move(printer);
    Q_EMIT printerChanged();
}

void DetailPrinterCtrl::setErrors(QString name, QString address)
{
    if (m_nameError == name && m_addressError == address)
        return;
    m_nameError = std::move(name);
    m_addressError = std::move(address);
    Q_EMIT errorsChanged();
}

void DetailPrinterCtrl::closeDetail()
{
    if (m_isPane)
        setPrinter(std::nullopt); // the pane shows its hint again
    else
        m_router.back();
}

} // namespace qorv
