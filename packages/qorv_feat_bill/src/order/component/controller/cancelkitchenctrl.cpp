/*
 * Holds what the kitchen-cancel sheet shows: the line's keys, the quantities read from them and
 * the quantity to cancel. The derived class fills in the scale and moves the cancel quantity
 * through setCancelQuantity, whose signal also refreshes the question text and the plus key.
 */
#include "cancelkitchenctrl.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

namespace {
double finiteOrZero(const QVariant &v)
{
    const double d = v.toDouble();
    return std::isfinite(d) ? d : 0.0;
}
} // namespace

// The quantities are read from m_line after it has taken over the map, which relies on m_line
// being declared before them in the class.
CancelKitchenCtrl::CancelKitchenCtrl(QVariantMap line, double quantity, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_line(std::move(line))
    , m_startQuantity(std::isfinite(quantity) ? quantity : 0.0)
    , m_notifiedQuantity(finiteOrZero(m_line.value(QStringLiteral("notifiedQuantity"))))
    , m_deliveredQuantity(finiteOrZero(m_line.value(QStringLiteral("deliveredQuantity"))))
    , m_quantityController(new QORVInputTextModel(this))
{
}

QString CancelKitchenCtrl::productName() const
{
    return m_line.value(QStringLiteral("productName")).toString();
}

QString CancelKitchenCtrl::imageUrl() const
{
    return m_line.value(QStringLiteral("imageUrl")).toString();
}

QString CancelKitchenCtrl::quantityText(double quantity) const
{
    return CurrencyUtils::formatCurrencyForeign(quantity, m_quantityScale);
}

// The name is escaped because the text is shown as markup: a "<" in a product name would otherwise
// be read as a tag.
QString CancelKitchenCtrl::questionText() const
{
    return m_tr.t(QStringLiteral("order_areYouSureToCancel")) + QLatin1Char(' ') + quantityText(m_cancelQuantity)
        + QStringLiteral("/<b>") + quantityText(m_notifiedQuantity).toHtmlEscaped() + QStringLiteral("</b> <b>")
        + productName().toHtmlEscaped() + QStringLiteral("</b>");
}

void CancelKitchenCtrl::setCancelQuantity(double quantity)
{
    if (m_cancelQuantity == quantity)
        return;
    m_cancelQuantity = quantity;
    Q_EMIT cancelQuantityChanged();
}

} // namespace qorv
