/*
 * Turns the shown warehouse document into the texts and flags its page binds to. A subclass hands
 * a loaded document to `setShown`, which stores it, rebuilds the product lines and emits
 * `documentChanged`, so the page reads the getters again. Type 1 is a receipt, and any other type,
 * even that of an empty document, takes the issue wording.
 */
#include "warehousedetailctrl.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv::warehouse {

WarehouseDetailCtrl::WarehouseDetailCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
}

bool WarehouseDetailCtrl::canEditInward() const
{
    // Type and code must both match: type 1 with "X8" gives no editing, and neither does type 2
    // with "N5".
    return m_document.type == 1 && m_businessTypeCode == kReceiptEditCode;
}

bool WarehouseDetailCtrl::canEditOutward() const
{
    return m_document.type == 2 && m_businessTypeCode == kIssueEditCode;
}

QString WarehouseDetailCtrl::title() const
{
    return m_tr.t(isReceipt() ? QStringLiteral("wareHouse_warehouseImportDetail")
                              : QStringLiteral("wareHouse_warehouseExportDetail"));
}

QString WarehouseDetailCtrl::partyLabel() const
{
    return m_tr.t(isReceipt() ? QStringLiteral("wareHouse_supplierName") : QStringLiteral("wareHouse_customer"));
}

QString WarehouseDetailCtrl::partyName() const
{
    return isReceipt() ? m_document.supplierName : m_document.customerName;
}

QString WarehouseDetailCtrl::classifyText() const
{
    return m_tr.t(isReceipt() ? QStringLiteral("wareHouse_importGoods") : QStringLiteral("wareHouse_exportGoods"));
}

QString WarehouseDetailCtrl::quantityText() const
{
    return CurrencyUtils::formatCurrencyForeign(m_document.quantity);
}

QString WarehouseDetailCtrl::money(double value) const
{
    return CurrencyUtils::formatCurrencyForeign(value) + m_tr.t(QStringLiteral("bills_vnd"));
}

void WarehouseDetailCtrl::setShown(const WarehouseDetailModel &document, qint64 id, const QString &code)
{
    // Document, id and code change together before the signal, so no getter mixes two documents.
    // An id of 0 makes `hasDocument` false.
    m_document = document;
    m_documentId = id;
    m_businessTypeCode = code;
    QList<WarehouseLineView> rows;
    for (const ProductWarehouseModel &line : m_document.detail) {
        rows.append({line.productName, line.unitName,
            CurrencyUtils::formatCurrencyForeign(line.unitPrice) + QStringLiteral(" x ")
                + CurrencyUtils::formatCurrencyForeign(line.quantity),
            money(line.totalAmount), line.imageUrl});
    }
    m_lines.setItems(rows);
    Q_EMIT documentChanged();
}

void WarehouseDetailCtrl::setDeleting(bool on)
{
    // An unchanged value emits nothing.
    if (m_deleting == on)
        return;
    m_deleting = on;
    Q_EMIT deletingChanged();
}

} // namespace qorv::warehouse
