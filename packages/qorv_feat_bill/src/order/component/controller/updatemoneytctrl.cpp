/*
 * Turns the keypad's text into a bounded number and derives from it the shown VAT and the model
 * handed back on confirmation. inputNumber() is the common source: vatAmount() and result() both
 * read it, and it takes its bound from maximum(), which depends on the mode. Text, mode and rate
 * changes all end in vatChanged, so the VAT line follows them.
 */
#include "updatemoneytctrl.h"

#include "ordertexts.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <algorithm>
#include <cmath>

namespace qorv {

UpdateMoneytCtrl::UpdateMoneytCtrl(UpdateMoneyOrderModel model, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_model(std::move(model))
    , m_keyboard(new NumericKeyboard(this))
{
    // The VAT follows the number as it is typed.
    connect(m_keyboard, &NumericKeyboard::textChanged, this, &UpdateMoneytCtrl::vatChanged);
}

QStringList UpdateMoneytCtrl::modeLabels() const
{
    return {m_tr.t(QStringLiteral("order_value")), m_tr.t(QStringLiteral("voucher_inputPercenVoucher"))};
}

QString UpdateMoneytCtrl::inputTitle() const
{
    return m_tr.t(QStringLiteral("home_stockIW")) + QLatin1Char(' ') + modeLabels().at(m_mode).toLower();
}

// Without allowPercent there is no bound, even when maxValue is set. A negative maxValue becomes
// 0, which leaves 0 as the one accepted number.
std::optional<double> UpdateMoneytCtrl::maximum() const
{
    if (!m_model.allowPercent)
        return std::nullopt;
    if (m_mode == Percent)
        return 100.0;
    if (m_model.maxValue && std::isfinite(*m_model.maxValue))
        return std::max(0.0, *m_model.maxValue);
    return std::nullopt;
}

QVariant UpdateMoneytCtrl::inputMaxValue() const
{
    const std::optional<double> max = maximum();
    return max ? QVariant(*max) : QVariant();
}

void UpdateMoneytCtrl::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

bool UpdateMoneytCtrl::showVatLine() const
{
    return m_model.allowPercent && m_model.invoiceType == 2 && m_model.showVat;
}

QString UpdateMoneytCtrl::vatRateText() const
{
    return OrderTexts::vatBracket(m_model.vatRate);
}

QString UpdateMoneytCtrl::vatAmountText() const
{
    return OrderTexts::money(vatAmount(), m_amountScale);
}

// The VAT is announced too, because vatAmount() computes differently in each mode. The field's
// text stays as it is; a caller that wants a fresh number resets it.
void UpdateMoneytCtrl::setMode(int mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    Q_EMIT vatChanged();
}

void UpdateMoneytCtrl::setVatRate(std::optional<int> rate)
{
    if (m_model.vatRate == rate)
        return;
    m_model.vatRate = rate;
    Q_EMIT vatChanged();
}

double UpdateMoneytCtrl::inputNumber() const
{
    double v = CurrencyUtils::formatNumberCurrency(m_keyboard->text());
    if (!std::isfinite(v) || v < 0)
        v = 0;
    v = std::min(v, CurrencyUtils::kMaxMoney);
    if (const std::optional<double> max = maximum())
        v = std::min(v, *max);
    return CurrencyUtils::roundToScale(v, m_decimals);
}

double UpdateMoneytCtrl::vatAmount() const
{
    const int rate = m_model.vatRate.value_or(0);
    if (m_mode == Percent) {
        // The percentage is taken of the tax on maxValue, not of the typed number. With a tax of
        // 10,000 on maxValue, typing 25 gives 2,500.
        const double p = std::trunc(inputNumber());
        const double base = rate > 0 ? CurrencyUtils::updateTaxValue(m_model.maxValue.value_or(0), rate) : 0.0;
        return p > 0 && std::isfinite(base) ? base * p / 100 : 0.0;
    }
    return CurrencyUtils::updateTaxValue(inputNumber(), rate);
}

// In percent mode the number goes into both fields: 15 gives value 15 and percent 15. In value
// mode percent is cleared, even if the opener's model had one.
UpdateMoneyOrderModel UpdateMoneytCtrl::result() const
{
    UpdateMoneyOrderModel out = m_model;
    const double v = inputNumber();
    out.value = v;
    out.name = m_name.trimmed();
    out.percent = m_mode == Percent ? std::optional<int>(int(std::trunc(v))) : std::nullopt;
    return out;
}

} // namespace qorv
