/*
 * Runs the tax-reduction page: the store's settings decide what may be changed, the bill's model
 * fills the fields, and the user's choices recompute the amount. Selecting a rate, or switching on
 * without one, overwrites the amount field with the computed reduction; text typed afterwards
 * replaces that and is what confirmDiscount returns. The chip key and the rate are kept apart, so
 * a rate outside the table survives until a chip is selected.
 */
#include "discountvatctrlimp.h"

#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/currencyutils.h"

namespace qorv {

DiscountVatCtrlImp::DiscountVatCtrlImp(DiscountVatModel model, const Services &services, QObject *parent)
    : DiscountVatCtrl(std::move(model), services, parent)
    , m_appInfor(*services.appInfor)
{
}

void DiscountVatCtrlImp::onInit()
{
    // The order matters: the keypad setup needs the decimals read from the store, and the bill's
    // amount is written once the keypad is configured.
    getTaxReductionType();
    setUpNotifier();
    getArguments();
}

void DiscountVatCtrlImp::getTaxReductionType()
{
    const std::shared_ptr<LastCompany> company = m_appInfor.lastCompany();
    if (company) {
        // All three settings must match, and a missing invoice type counts as 0. A per-line store
        // therefore also has a fixed rate.
        m_isLineTaxReduction
            = company->discountVat == 1 && company->taxReductionType == 1 && company->invoiceType.value_or(0) == 0;
        m_isRateFixed = company->taxReductionType == 1;
        m_roundScaleAmount = company->roundScaleAmount;
    }
    // Only the field's decimals are held at 0 or more. With a scale of -3 the field takes no
    // decimals, while the rounding in reductionOf still receives -3.
    m_amountDecimals = std::max(0, m_roundScaleAmount.value_or(0));
    Q_EMIT discountChanged();
}

void DiscountVatCtrlImp::setUpNotifier()
{
    m_vatAmountNotifier->setLastDecimal(m_amountDecimals);
    m_vatAmountNotifier->setTypeFormatInput(m_amountDecimals == 0 ? 0 : NumericKeyboard::kNone);
    m_vatAmountNotifier->setVisibilityRecommend(false);
    // The keypad shows its decimal-point key; the store's decimals bound what it takes.
    m_vatAmountNotifier->setIsPercent(true);
    if (!m_notifierConnected) {
        m_notifierConnected = true;
        // Every key redraws the result.
        connect(m_vatAmountNotifier, &NumericKeyboard::textChanged, this, &DiscountVatCtrl::amountChanged);
        connect(m_vatAmountNotifier, &NumericKeyboard::confirmed, this, &DiscountVatCtrlImp::confirmDiscount);
    }
}

void DiscountVatCtrlImp::getArguments()
{
    m_haveDiscountVat = m_model.haveDiscountVat;
    // Up to six decimals are kept here rather than the store's scale, so opening the page does not
    // round the bill's amount to that scale.
    setAmountText(CurrencyUtils::formatCurrencyForeign(m_model.discountVatAmount, kTypedDecimals));
    m_rate = m_model.discountVatRate.value_or(0);
    // Without a rate the key stays kNoRate, which lets changeSwitch pick the first one. A rate of
    // 4 outside the table gives key 0 and m_rate 4, and switching on then keeps both the rate and
    // the amount.
    if (m_model.discountVatRate)
        m_selectedRateKey = keyOfRate(*m_model.discountVatRate);
    m_base = m_model.totalPreTax;
    Q_EMIT discountChanged();
}

void DiscountVatCtrlImp::calDiscount(int rate)
{
    setAmountText(
        CurrencyUtils::formatCurrencyForeign(reductionOf(m_base, rate, m_roundScaleAmount), m_amountDecimals));
}

void DiscountVatCtrlImp::changeSwitch(bool on)
{
    if (m_isLineTaxReduction || m_haveDiscountVat == on)
        return; // per-line stores cannot change it
    // Switching off leaves the rate and amount as they are, so switching on again restores them.
    m_haveDiscountVat = on;
    if (on && m_selectedRateKey == kNoRate) {
        // Opened without a rate: the first one of the table.
        m_selectedRateKey = firstRate();
        m_rate = m_selectedRateKey;
        calDiscount(m_rate);
    }
    Q_EMIT discountChanged();
}

void DiscountVatCtrlImp::selectRate(int key)
{
    // A key outside the table is refused because keyOfRate turns it into 0; key 0 needs its own
    // test, since keyOfRate(0) equals it.
    if (m_isRateFixed || key == m_selectedRateKey || keyOfRate(key) != key || key == 0)
        return;
    m_selectedRateKey = key;
    m_rate = key;
    calDiscount(key);
    Q_EMIT discountChanged();
}

void DiscountVatCtrlImp::typeAmount(const QString &text)
{
    const QString typed = text.trimmed();
    // An empty entry leaves the field empty instead of showing 0; amount() decides the number.
    setAmountText(typed.isEmpty() ? QString() : CurrencyUtils::formatCurrencyForeign(typed, kTypedDecimals));
}

void DiscountVatCtrlImp::confirmDiscount()
{
    // The amount and rate are returned even when the switch is off, so the receiver must look at
    // haveDiscountVat. A bill opened without a rate and left so returns rate 0, not none.
    DiscountVatModel result;
    result.totalPreTax = 0;
    result.discountVatAmount = amount();
    result.discountVatRate = m_rate;
    result.haveDiscountVat = m_haveDiscountVat;
    Q_EMIT closeRequested(result.toVariant());
}

} // namespace qorv
