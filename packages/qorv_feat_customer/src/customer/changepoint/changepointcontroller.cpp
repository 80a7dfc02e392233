/*
 * Derives what the sheet shows and accepts from one number, the type in the customer's action.
 * change() narrows that number to a known PointChange or nothing, and the visibility, limit and
 * notice getters build on it. wholeOf turns typed text into a bounded whole number, which
 * inputError uses for its checks. applied works out the balances after a request. Sending the
 * change and driving the keypads are left to the subclass.
 */
#include "changepointcontroller.h"

#include "inputs/inputcheck.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QQmlEngine>

#include <cmath>

namespace qorv::customer {

namespace {
const QString kPictures = QStringLiteral("qrc:/Qorv/Customer/qml/customer/changepoint/icons/");
const QString kPointInput = QStringLiteral("point");
const QString kMoneyInput = QStringLiteral("money");
} // namespace

ChangePointController::ChangePointController(CustomerResponse customer, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_customer(std::move(customer))
    , m_pointField(new NumericKeyboard(this))
    , m_moneyField(new NumericKeyboard(this))
{
    // Both keypads belong to this controller through their parent. Stating C++ ownership keeps the
    // QML engine from collecting them while the controller still uses the pointers.
    QQmlEngine::setObjectOwnership(m_pointField, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_moneyField, QQmlEngine::CppOwnership);
}

std::optional<PointChange> ChangePointController::change() const
{
    // Matching case by case, instead of casting, turns -1 and unknown numbers into nothing, so
    // callers never hold an enum value that has no meaning.
    switch (typeAction()) {
    case int(PointChange::RechargeMoney): return PointChange::RechargeMoney;
    case int(PointChange::AddPoint): return PointChange::AddPoint;
    case int(PointChange::SubtractPoint): return PointChange::SubtractPoint;
    case int(PointChange::ExchangePoint): return PointChange::ExchangePoint;
    default: return std::nullopt;
    }
}

bool ChangePointController::showCurrentPoint() const
{
    return takesPoints();
}

bool ChangePointController::showPointInput() const
{
    const auto c = change();
    return c && *c != PointChange::RechargeMoney;
}

bool ChangePointController::showMoneyInput() const
{
    const auto c = change();
    // An empty optional equals no value, so an unknown change hides the input without a separate
    // check.
    return c == PointChange::RechargeMoney || c == PointChange::ExchangePoint;
}

bool ChangePointController::takesPoints() const
{
    const auto c = change();
    return c == PointChange::SubtractPoint || c == PointChange::ExchangePoint;
}

QString ChangePointController::maxPoint() const
{
    return takesPoints() ? CurrencyUtils::formatCurrencyForeign(balanceOf(m_customer), 0) : QString();
}

QString ChangePointController::notice() const
{
    if (change() != PointChange::ExchangePoint)
        return {};
    // The card is checked before the rate because the next message reads the card's name, and
    // redeemValueOf returns 0 in both cases and cannot tell them apart.
    if (!m_customer.cardInformation)
        return m_tr.t(QStringLiteral("order_noMemberCard"));
    if (redeemValueOf(m_customer) <= 0) {
        return m_tr.t(QStringLiteral("order_noExchangePolicy"),
            {{QStringLiteral("cardName"), m_customer.cardInformation->cardName}});
    }
    return {};
}

void ChangePointController::setNote(const QString &note)
{
    // Setting the same text again emits nothing, which keeps a two-way binding from going round in
    // circles.
    if (m_note == note)
        return;
    m_note = note;
    Q_EMIT noteChanged();
}

void ChangePointController::setIsPoint(bool on)
{
    if (m_isPoint == on)
        return;
    m_isPoint = on;
    Q_EMIT isPointChanged();
}

void ChangePointController::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT isSavingChanged();
}

QUrl ChangePointController::pictureOf(int type)
{
    switch (type) {
    case int(PointChange::RechargeMoney): return QUrl(kPictures + QStringLiteral("recharge.svg"));
    case int(PointChange::AddPoint): return QUrl(kPictures + QStringLiteral("addpoint.svg"));
    case int(PointChange::SubtractPoint): return QUrl(kPictures + QStringLiteral("subtractpoint.svg"));
    default: return QUrl(kPictures + QStringLiteral("exchange.svg"));
    }
}

qint64 ChangePointController::balanceOf(const CustomerResponse &customer)
{
    return std::max<qint64>(0, customer.pointBalance);
}

qint64 ChangePointController::redeemValueOf(const CustomerResponse &customer)
{
    if (!customer.cardInformation || !customer.cardInformation->redeemValue)
        return 0;
    return std::max<qint64>(0, *customer.cardInformation->redeemValue);
}

qint64 ChangePointController::wholeOf(const QString &text, std::optional<qint64> cap)
{
    const double typed = std::floor(CurrencyUtils::formatNumberCurrency(text.trimmed()));
    // Written as a negation so that NaN is caught too: "typed <= 0" would let it through to the
    // integer cast below. A value of 0.5 has already been floored to 0 and ends here.
    if (!(typed > 0))
        return 0;
    // The limit is compared as a double, before the cast, so an oversized number is replaced and
    // not converted. With a cap of 1200, 1500 gives 1200 and 900 stays 900; a negative cap counts
    // as 0.
    const double most = cap ? double(std::max<qint64>(0, *cap)) : CurrencyUtils::kMaxMoney;
    return typed >= most ? qint64(most) : qint64(typed);
}

CustomerResponse ChangePointController::applied(CustomerResponse customer, const SavePointRequest &request)
{
    // The back-end's balances change through the request; these are the record on screen.
    switch (request.type) {
    case int(PointChange::RechargeMoney):
    case int(PointChange::AddPoint):
        customer.pointBalance += request.point;
        customer.moneyBalance += request.amount;
        break;
    case int(PointChange::SubtractPoint): customer.pointBalance -= request.point; break;
    // An exchange moves value from one balance to the other: 30 points worth 30,000 take 100
    // points down to 70 and add 30,000 to the money.
    case int(PointChange::ExchangePoint):
        customer.pointBalance -= request.point;
        customer.moneyBalance += request.amount;
        break;
    default: break;
    }
    // Runs for every type, so taking 8 points from a balance of 5 leaves 0 and not -3.
    customer.pointBalance = std::max<qint64>(0, customer.pointBalance);
    customer.moneyBalance = std::max(0.0, customer.moneyBalance);
    return customer;
}

QString ChangePointController::inputError(const QString &input, const QString &text) const
{
    if (input == kPointInput) {
        // A hidden input is never wrong, which lets the caller check both inputs whatever the
        // change is.
        if (!showPointInput())
            return {};
        if (text.trimmed().isEmpty())
            return InputCheck::emptyMessage(QStringLiteral("order_pointExchange"));
        if (wholeOf(text) <= 0)
            return m_tr.t(QStringLiteral("customerDetail_pointZeroError"));
        return {};
    }
    if (input == kMoneyInput) {
        if (!showMoneyInput())
            return {};
        if (text.trimmed().isEmpty())
            return InputCheck::emptyMessage(QStringLiteral("customerDetail_amount"));
        // Catches text that is not blank but gives no positive whole number, such as "0". An
        // exchange gets its own message because its money is computed and cannot be typed.
        if (wholeOf(text) <= 0) {
            return m_tr.t(change() == PointChange::ExchangePoint ? QStringLiteral("order_validatePoint")
                                                                 : QStringLiteral("customerDetail_amountZeroError"));
        }
        return {};
    }
    return {};
}

} // namespace qorv::customer
