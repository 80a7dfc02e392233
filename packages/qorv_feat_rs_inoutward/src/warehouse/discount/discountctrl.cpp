/*
 * Keeps the discount page's input mode and builds the labels that follow it; `setPercent` emits
 * `modeChanged` so that they are read again.
 */
#include "discountctrl.h"

#include "platform/tr/tr.h"

namespace qorv::warehouse {

// `m_model` copies `m_argument`, not the parameter, which is already moved from. This needs
// `m_argument` declared first.
DiscountCtrl::DiscountCtrl(DiscountModel argument, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_argument(std::move(argument))
    , m_model(m_argument)
    , m_keyboard(new NumericKeyboard(this))
{
}

QString DiscountCtrl::inputTitle() const
{
    const QString mode = m_isPercent ? m_tr.t(QStringLiteral("voucher_inputPercenVoucher")) : valueLabel();
    return m_tr.t(QStringLiteral("home_stockIW")) + QLatin1Char(' ') + mode.toLower();
}

QString DiscountCtrl::valueLabel() const
{
    return m_tr.t(QStringLiteral("order_value"));
}

void DiscountCtrl::setPercent(bool on)
{
    if (m_isPercent == on)
        return;
    m_isPercent = on;
    Q_EMIT modeChanged();
}

} // namespace qorv::warehouse
