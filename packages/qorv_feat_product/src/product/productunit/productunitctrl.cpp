/*
 * Stores the conversion-unit page's inputs and signals their changes to QML. The setters QML
 * writes through ignore an unchanged value, and those for name and rate also call recalculate(),
 * which the subclass supplies. The quiet setters write the same two fields without that call, so
 * the subclass can fill them at setup or correct them during a recalculation without starting
 * another one.
 */
#include "productunitctrl.h"

namespace qorv::product {

namespace {
const QString kScanCancelled = QStringLiteral("-1");
}

ProductUnitCtrl::ProductUnitCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_choice(m_ui, this)
{
}

void ProductUnitCtrl::setUnitName(const QString &text)
{
    // Refused text changes nothing and emits nothing.
    if (!unitNameEditable() || text == m_unitName)
        return;
    m_unitName = text;
    recalculate();
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setConvertRate(const QString &text)
{
    if (text == m_convertRate)
        return;
    m_convertRate = text;
    recalculate();
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setSalePrice(const QString &text)
{
    if (text == m_salePrice)
        return;
    m_salePrice = text;
    // Any non-blank price lifts the refusal, including one suggested by a recalculation; a blank
    // one leaves it standing.
    if (!text.trimmed().isEmpty())
        m_salePriceError.clear();
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setBarcode(const QString &text)
{
    if (text == m_barcode)
        return;
    m_barcode = text;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setDirectSale(bool on)
{
    if (on == m_directSale)
        return;
    m_directSale = on;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::onBarcodeScanned(const QString &text)
{
    setBarcode(text == kScanCancelled ? QString() : text);
}

void ProductUnitCtrl::setCreate(bool on)
{
    m_isCreate = on;
    Q_EMIT setupChanged();
}

void ProductUnitCtrl::setFormula(int formula)
{
    m_formula = formula;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setDescriptionText(const QString &text)
{
    m_description = text;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setSalePriceError(const QString &error)
{
    m_salePriceError = error;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setProcessingArea(std::optional<ProcessingAreaModel> area)
{
    m_processingArea = std::move(area);
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setUnitNameQuietly(const QString &text)
{
    m_unitName = text;
    Q_EMIT inputsChanged();
}

void ProductUnitCtrl::setConvertRateQuietly(const QString &text)
{
    m_convertRate = text;
    Q_EMIT inputsChanged();
}

} // namespace qorv::product
