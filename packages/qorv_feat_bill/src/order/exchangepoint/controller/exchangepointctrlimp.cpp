/*
 * Drives the exchange sheet: each change of the points text runs exChangePoint, which derives the
 * points and the money and writes the money field, and either keypad's confirm runs savePoint,
 * which closes the sheet with a request or keeps it open with a snack bar. onInit must run first,
 * since it sets the keypads up and connects them.
 */
#include "exchangepointctrlimp.h"

#include "exchangepoint/exchangepointlog.h"
#include "models/savepointrequest.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv {

ExchangePointCtrlImp::ExchangePointCtrlImp(CardArgument argument, const Services &services, QObject *parent)
    : ExchangePointCtrl(std::move(argument), services, parent)
{
}

void ExchangePointCtrlImp::onInit()
{
    initKeyboard();
}

void ExchangePointCtrlImp::initKeyboard()
{
    m_pointField->setLastDecimal(0);
    m_pointField->setTypeFormatInput(0);
    m_pointField->setVisibilityRecommend(false);
    m_pointField->setCustomMaxValue(CurrencyUtils::formatCurrencyForeign(maxPoint(), 0));
    m_moneyField->setLastDecimal(0);
    m_moneyField->setTypeFormatInput(0);
    m_moneyField->setVisibilityRecommend(false);
    m_moneyField->setIsReadOnly(true);
    // A second connection would run savePoint twice for one confirm, so the request would be
    // emitted twice.
    if (!m_keyboardsConnected) {
        m_keyboardsConnected = true;
        connect(m_pointField, &NumericKeyboard::textChanged, this, [this] { exChangePoint(m_pointField->text()); });
        connect(m_pointField, &NumericKeyboard::confirmed, this, &ExchangePointCtrlImp::savePoint);
        connect(m_moneyField, &NumericKeyboard::confirmed, this, &ExchangePointCtrlImp::savePoint);
    }
    exChangePoint(m_pointField->text());
}

void ExchangePointCtrlImp::exChangePoint(const QString &text)
{
    // With a balance of 150 and a rate of 100, typing 200 gives 150 points and 15000 money.
    const qint64 points = pointsOf(text, m_cardArgument);
    const double money = moneyFor(points, m_cardArgument);
    setExchange(points, money);
    m_moneyField->setText(CurrencyUtils::formatCurrencyForeign(money, 0));
}

void ExchangePointCtrlImp::savePoint()
{
    const QString typed = m_pointField->text().trimmed();
    // Tested before the rate, so an empty field closes the sheet even for a card that cannot
    // exchange.
    if (typed.isEmpty()) {
        close(); // nothing typed: nothing to exchange
        return;
    }
    if (!canExchange()) {
        qCWarning(lcExchangePoint) << "exchange refused: the card has no exchange rate";
        showSnackBar(notice(), 2000, false);
        return;
    }
    // The points are read again from the field, as confirmed, and the money recomputed from them.
    const qint64 points = pointsOf(typed, m_cardArgument);
    const double money = moneyFor(points, m_cardArgument);
    // A typed 0 is not empty, so it ends here and the sheet stays open.
    if (points <= 0 || money <= 0) {
        qCWarning(lcExchangePoint) << "exchange refused: it gives no money";
        showSnackBar(QStringLiteral("order_validatePoint"), 2000, false);
        return;
    }
    SavePointRequest request;
    request.type = SavePointRequest::typeExchange;
    request.amount = money;
    request.point = points;
    Q_EMIT closeRequested(QVariant::fromValue(request));
}

} // namespace qorv
