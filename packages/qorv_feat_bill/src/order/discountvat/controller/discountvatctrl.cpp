/*
 * Holds what the tax-reduction page needs whatever its store mode: the rate table as QML data, the
 * amount field and the arithmetic between them. The field's text is the only copy of the amount,
 * so amount() parses it on each call and resultText() follows from that. Derived classes write the
 * field through setAmountText.
 */
#include "discountvatctrl.h"

#include "createorder/utils/rounding.h"
#include "utils/orderutils.h"

#include "appcollection/appcollection.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QQmlEngine>

#include <cmath>

namespace qorv {

DiscountVatCtrl::DiscountVatCtrl(DiscountVatModel model, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_model(std::move(model))
    , m_vatAmountNotifier(new NumericKeyboard(this))
{
    // The keypad is a child of this controller; explicit C++ ownership keeps the QML engine's
    // garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(m_vatAmountNotifier, QQmlEngine::CppOwnership);
    m_vatAmountNotifier->setText(QStringLiteral("0"));
}

QVariantList DiscountVatCtrl::rates()
{
    QVariantList out;
    for (const AppCollection::Entry &e : AppCollection::listTaxDeduction())
        out.append(QVariantMap{{QStringLiteral("key"), e.key}, {QStringLiteral("text"), e.text}});
    return out;
}

double DiscountVatCtrl::amount() const
{
    const double x = CurrencyUtils::formatNumberCurrency(m_vatAmountNotifier->text());
    return std::isfinite(x) ? x : 0.0;
}

QString DiscountVatCtrl::resultText() const
{
    return convertTaxReduction(std::fabs(amount()), m_tr);
}

// Only the amount scale is filled in for the rounding, and the sign of the computed VAT amount is
// dropped.
double DiscountVatCtrl::reductionOf(double base, int rate, std::optional<int> roundScaleAmount)
{
    StoreScales scales;
    scales.roundScaleAmount = roundScaleAmount;
    return std::fabs(caculatorVatAmount(scales, rate, base));
}

int DiscountVatCtrl::keyOfRate(int rate)
{
    for (const AppCollection::Entry &e : AppCollection::listTaxDeduction()) {
        if (e.key == rate)
            return e.key;
    }
    return 0;
}

int DiscountVatCtrl::firstRate()
{
    return AppCollection::listTaxDeduction().first().key;
}

// An unchanged text returns early, so the cursor stays where it is and no signal is sent.
void DiscountVatCtrl::setAmountText(const QString &text)
{
    if (m_vatAmountNotifier->text() == text)
        return;
    m_vatAmountNotifier->setText(text);
    // The cursor goes to the end.
    m_vatAmountNotifier->setSelection(int(text.size()), int(text.size()));
    Q_EMIT amountChanged();
}

} // namespace qorv
