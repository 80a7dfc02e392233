/*
 * Converts between a member card's points and money for the exchange page, and holds the chosen
 * pair. The static functions work from the card argument alone: pointsOf limits what was typed to
 * the balance, and moneyFor prices those points at the card's redeem value. setExchange then
 * stores both results together, so listeners get one signal for the pair.
 */
#include "exchangepointctrl.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QQmlEngine>

#include <cmath>

namespace qorv {

ExchangePointCtrl::ExchangePointCtrl(CardArgument argument, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_cardArgument(std::move(argument))
    , m_pointField(new NumericKeyboard(this))
    , m_moneyField(new NumericKeyboard(this))
{
    // Both keypads belong to this controller; the QML engine must not collect them.
    QQmlEngine::setObjectOwnership(m_pointField, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_moneyField, QQmlEngine::CppOwnership);
}

QString ExchangePointCtrl::pointBalanceText() const
{
    return CurrencyUtils::formatCurrencyForeign(m_cardArgument.pointBalance, 0) + QLatin1Char(' ')
        + m_tr.t(QStringLiteral("order_point")).toLower();
}

QString ExchangePointCtrl::rateText() const
{
    if (!m_cardArgument.cardInformation)
        return {};
    return m_tr.t(QStringLiteral("order_equivalent")) + QLatin1Char(' ')
        + CurrencyUtils::formatCurrencyForeign(redeemValue(m_cardArgument), 0) + m_tr.t(QStringLiteral("order_vnd"));
}

QString ExchangePointCtrl::notice() const
{
    // The card is tested first because the policy message reads its name.
    if (!m_cardArgument.cardInformation)
        return QStringLiteral("order_noMemberCard");
    if (!canExchange()) {
        return m_tr.t(QStringLiteral("order_noExchangePolicy"),
            {{QStringLiteral("cardName"), m_cardArgument.cardInformation->cardName}});
    }
    return {};
}

// No card or a negative value gives 0, which makes any number of points worth nothing.
qint64 ExchangePointCtrl::redeemValue(const CardArgument &argument)
{
    return argument.cardInformation ? std::max<qint64>(0, argument.cardInformation->redeemValue) : 0;
}

qint64 ExchangePointCtrl::pointsOf(const QString &text, const CardArgument &argument)
{
    const double typed = std::floor(CurrencyUtils::formatNumberCurrency(text));
    const qint64 balance = std::max<qint64>(0, argument.pointBalance);
    // Written as a negation so that NaN also gives 0.
    if (!(typed > 0))
        return 0;
    // With a balance of 50, a typed 12.7 gives 12 and 80 gives 50. Comparing before the cast keeps
    // a huge number from overflowing qint64.
    return typed >= double(balance) ? balance : qint64(typed);
}

double ExchangePointCtrl::moneyFor(qint64 points, const CardArgument &argument)
{
    // Limits the points again for callers that did not use pointsOf: 30 points on a balance of 20
    // at 1,000 each give 20,000.
    const qint64 taken = std::clamp<qint64>(points, 0, std::max<qint64>(0, argument.pointBalance));
    // Whole points times a whole rate: exact, nothing to round.
    return double(taken * redeemValue(argument));
}

void ExchangePointCtrl::setExchange(qint64 points, double amount)
{
    if (m_points == points && m_amount == amount)
        return;
    m_points = points;
    m_amount = amount;
    Q_EMIT exchangeChanged();
}

} // namespace qorv
