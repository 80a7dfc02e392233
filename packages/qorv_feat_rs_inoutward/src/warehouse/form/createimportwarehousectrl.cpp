/*
 * Holds the plain state of the document form: its texts, and the setters that store a value and
 * tell the page. The setters for the note, the other costs, the payment and the saving flag return
 * early when nothing changes, while setSupplier() and setTotals() notify on every call. No setter
 * here recalculates; the totals arrive ready-made.
 */
#include "form/createimportwarehousectrl.h"

#include "utils/currencyutils.h"

namespace qorv::warehouse {

QString CreateImportWarehouseCtrl::title() const
{
    return m_isImportGoods ? QStringLiteral("rsInoutward_createImportWarehouseLabel")
                           : QStringLiteral("rsInoutward_createExportWarehouseLabel");
}

QString CreateImportWarehouseCtrl::buttonText() const
{
    return m_isImportGoods ? QStringLiteral("rsInoutward_import") : QStringLiteral("rsInoutward_export");
}

QString CreateImportWarehouseCtrl::totalQuantityText() const
{
    return CurrencyUtils::formatCurrencyForeign(m_totalQuantity);
}

void CreateImportWarehouseCtrl::replaceLine(
    const std::shared_ptr<ProductWarehouseModel> &old, const std::shared_ptr<ProductWarehouseModel> &fresh)
{
    // The row is looked up by the old record's pointer, not its content. An old record that is not
    // listed, or an empty fresh one, changes nothing.
    const int row = m_lines.rowOf(old.get());
    if (row >= 0 && fresh)
        m_lines.replace(row, fresh);
}

void CreateImportWarehouseCtrl::setNote(const QString &text)
{
    if (m_note == text)
        return;
    m_note = text;
    Q_EMIT noteChanged();
}

void CreateImportWarehouseCtrl::setOtherPriceText(const QString &text)
{
    if (m_otherPriceText == text)
        return;
    m_otherPriceText = text;
    Q_EMIT otherPriceTextChanged();
}

void CreateImportWarehouseCtrl::setOtherPayment(const QString &text)
{
    if (m_otherPayment == text)
        return;
    m_otherPayment = text;
    Q_EMIT paymentChanged();
}

void CreateImportWarehouseCtrl::setPayment(int key)
{
    // The same key still counts as a change while a typed method is there, since that text has to
    // be cleared.
    if (m_selectedPayment == key && m_otherPayment.isEmpty())
        return;
    m_selectedPayment = key;
    m_otherPayment.clear();
    Q_EMIT paymentChanged();
}

void CreateImportWarehouseCtrl::setSupplier(const CustomerResponse &supplier, const QString &text)
{
    m_supplier = supplier;
    m_supplierText = text;
    Q_EMIT supplierChanged();
}

void CreateImportWarehouseCtrl::setTotals(
    double quantity, double price, double discount, double otherPrice, double finalPrice)
{
    m_totalQuantity = quantity;
    m_totalPrice = price;
    m_discount = discount;
    m_otherPrice = otherPrice;
    m_finalPrice = finalPrice;
    // Sent once after all five values, so a listener does not read a mix of old and new totals.
    Q_EMIT totalsChanged();
}

void CreateImportWarehouseCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

} // namespace qorv::warehouse
