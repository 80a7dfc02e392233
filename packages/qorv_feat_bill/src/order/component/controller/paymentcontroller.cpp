/*
 * Splits an order's total between a card amount and a paid amount, and derives what stays owed or
 * is given back. The two text fields are the working state: each action rewrites them, then
 * caculatorDebit reads them back and sets the signed balance, above 0 for debt and below 0 for
 * change. The debt switch follows that balance. On confirmation the fields, the balance and the
 * chosen method become one payment, which travels as a map and is read back by fromVariant.
 */
#include "paymentcontroller.h"

#include "componentlog.h"
#include "ordertexts.h"
#include "recordvariant.h"

#include "models/billconversions.h"
#include "models/paymentbe.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace qorv {

namespace {
/// Amounts come from the fields as whole money; nothing typed is negative or beyond the cap.
double readAmount(const QString &text)
{
    const double v = CurrencyUtils::formatNumberCurrency(text);
    return std::isfinite(v) ? std::clamp(v, 0.0, CurrencyUtils::kMaxMoney) : 0.0;
}

void caretAtEnd(NumericKeyboard *field)
{
    const int end = int(field->text().size());
    field->setSelection(end, end);
}
} // namespace

PaymentController::PaymentController(PaymentArgument argument, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_argument(std::move(argument))
    , m_amountText(new NumericKeyboard(this))
    , m_cardAmountText(new NumericKeyboard(this))
    , m_otherMethodText(new QORVInputTextModel(this))
{
    for (NumericKeyboard *field : {m_amountText, m_cardAmountText}) {
        field->setTypeFormatInput(0);
        field->setLastDecimal(0);
        field->setVisibilityRecommend(false);
    }
    // The name field is shown only once "other" is chosen, and then it is what the cashier types.
    m_otherMethodText->setProperty("hintText", QStringLiteral("order_inputPaymentOther"));
    m_otherMethodText->setProperty("autofocus", true);
}

// The order is the method index: result() picks the name by position, so these keys must stay in
// line with the values from Cash to Other.
QStringList PaymentController::methodKeys()
{
    return {QStringLiteral("bills_money"), QStringLiteral("bills_banking"), QStringLiteral("bills_other")};
}

QStringList PaymentController::methodLabels() const
{
    QStringList labels;
    for (const QString &key : methodKeys())
        labels << m_tr.t(key);
    return labels;
}

QString PaymentController::totalText() const
{
    return OrderTexts::money(m_totalAmount);
}

QString PaymentController::amountLabel() const
{
    return m_argument.isRefund ? QStringLiteral("bills_refund") : QStringLiteral("order_customerBank");
}

// The sign picks the label and the number is shown without it: 20000 reads as debt, -10000 as
// change, and 0 shows nothing.
QString PaymentController::balanceText() const
{
    if (m_debtAmount == 0)
        return {};
    const QString key = m_debtAmount > 0 ? QStringLiteral("order_orderDebt") : QStringLiteral("order_exchangeMoney");
    return m_tr.t(key) + QStringLiteral(": ") + CurrencyUtils::formatCurrency(std::fabs(m_debtAmount))
        + m_tr.t(QStringLiteral("order_vnd"));
}

QString PaymentController::money(double value, std::optional<double> cap)
{
    return CurrencyUtils::formatCurrency(value, false, cap);
}

// The card pays no more than it holds or than the total: 150000 on the card against a total of
// 100000 gives 100000. A negative balance or total gives 0.
double PaymentController::cardCap() const
{
    return std::max(0.0, std::min(m_cardMoney, m_totalAmount));
}

void PaymentController::onInit()
{
    getDataArgument();
}

void PaymentController::getDataArgument()
{
    // Values that are not finite become 0 here, so the sums and comparisons that follow work on
    // real numbers.
    const double total = std::isfinite(m_argument.totalAmount) ? m_argument.totalAmount : 0.0;
    const double card = m_argument.cardMoney.value_or(0);
    m_totalAmount = total;
    m_cardMoney = std::isfinite(card) ? card : 0.0;
    Q_EMIT argumentChanged();
    // No debt or change shows until the first change of an amount.
    m_amountText->setText(money(m_totalAmount));
    caretAtEnd(m_amountText);
}

void PaymentController::caculatorDebit()
{
    const double card = readAmount(m_cardAmountText->text());
    const double paid = readAmount(m_amountText->text());
    // Added as the decimal numbers they stand for, so a total with a fraction leaves no noise.
    setDebtAmount(CurrencyUtils::roundSumToScale({m_totalAmount, -card, -paid}, std::nullopt));
    // The switch is set from the balance each time, so it overrides what a caller set just before.
    setIsDebt(m_debtAmount > 0);
    caretAtEnd(m_cardAmountText);
    caretAtEnd(m_amountText);
}

// With 30000 on the card and a total of 100000, switching on fills in 30000 and 70000. Switching
// off puts the whole total back on the paid amount.
void PaymentController::switchPaymentByCart(bool on)
{
    setIsPayByCard(on);
    if (on) {
        const double c = cardCap();
        m_cardAmountText->setText(money(c));
        m_amountText->setText(money(m_totalAmount - c));
    } else {
        m_cardAmountText->setText(QStringLiteral("0"));
        m_amountText->setText(money(m_totalAmount));
    }
    setIsDebt(false);
    caculatorDebit();
}

void PaymentController::setPaymentByCard(const QString &text)
{
    const double card = std::min(readAmount(text), cardCap());
    m_cardAmountText->setText(money(card));
    // The card amount is read back from its field, so the rest is worked out from the number shown
    // there, after formatting. A rest below 0 is written as "0".
    const double rest = m_totalAmount - readAmount(m_cardAmountText->text());
    m_amountText->setText(rest > 0 ? money(rest) : QStringLiteral("0"));
    caculatorDebit();
}

void PaymentController::setDebit(const QString &text)
{
    if (m_argument.isRefund)
        return; // the refunded amount is not the cashier's to change
    double paid = readAmount(text);
    // When paying off a debt, the paid amount stops at the total; in other cases more may be
    // entered, and the excess becomes change.
    if (m_argument.isPayOff)
        paid = std::min(paid, std::max(0.0, m_totalAmount));
    m_amountText->setText(money(paid));
    caculatorDebit();
}

// Switching on empties both amounts, so the whole total becomes the debt. With a total of 0
// nothing is owed, and the recalculation turns the switch off again.
void PaymentController::switchDebit(bool on)
{
    setIsDebt(on);
    if (on) {
        m_amountText->setText(QStringLiteral("0"));
        m_cardAmountText->setText(QStringLiteral("0"));
        setIsPayByCard(false);
    } else {
        m_amountText->setText(money(m_totalAmount - readAmount(m_cardAmountText->text())));
    }
    caculatorDebit();
}

void PaymentController::chooseMethod(int index)
{
    // An index outside the list is ignored, which keeps the lookup in result() within its bounds.
    if (index < Cash || index > Other)
        return;
    setMethodIndex(index);
    // Each choice clears the typed name, choosing "other" again included.
    m_otherMethodText->setText(QString());
}

PaymentMB PaymentController::result() const
{
    PaymentMB out;
    out.amount = readAmount(m_amountText->text());
    out.cardAmount = readAmount(m_cardAmountText->text());
    // One signed balance feeds both fields, so at most one of them is above 0: -10000 gives a
    // refund of 10000 and no debt. Until an amount is first changed the balance is 0 and the paid
    // amount is the total.
    out.debt = m_debtAmount > 0 ? m_debtAmount : 0.0;
    out.refund = m_debtAmount < 0 ? -m_debtAmount : 0.0;
    out.paymentMethod = m_methodIndex == Other ? m_otherMethodText->text() : m_tr.t(methodKeys().at(m_methodIndex));
    return out;
}

void PaymentController::resultData()
{
    // A name of spaces only counts as missing. The sheet then stays open, so the cashier can still
    // type one.
    if (m_methodIndex == Other && m_otherMethodText->text().trimmed().isEmpty()) {
        showSnackBar(QStringLiteral("order_paymentMethodValidate"), 2000, false);
        return;
    }
    Q_EMIT closeRequested(toVariant(result()));
}

QVariant PaymentController::toVariant(const PaymentMB &payment)
{
    // Through JSON: the dates the sheet leaves unset travel as null, which reads back as unset.
    return rec::toJsonObject(payment).toVariantMap();
}

std::optional<PaymentMB> PaymentController::fromVariant(const QVariant &closedWith)
{
    // Two forms are read: the record itself, and the map toVariant makes. Anything else, such as
    // the empty value of a sheet closed without a payment, gives nothing.
    if (closedWith.metaType() == QMetaType::fromType<PaymentMB>())
        return closedWith.value<PaymentMB>();
    if (closedWith.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    // Its times read leniently, as the bill endpoints' payment is: a time the sheet has none of may
    // come as "".
    const auto payment = recordFromVariant<PaymentBE>(closedWith, "the payment sheet's result");
    if (!payment)
        return std::nullopt;
    return mapToPaymentMB(*payment);
}

void PaymentController::setMethodIndex(int index)
{
    if (m_methodIndex == index)
        return;
    m_methodIndex = index;
    Q_EMIT methodIndexChanged();
}

void PaymentController::setIsDebt(bool on)
{
    if (m_isDebt == on)
        return;
    m_isDebt = on;
    Q_EMIT isDebtChanged();
}

void PaymentController::setIsPayByCard(bool on)
{
    if (m_isPayByCard == on)
        return;
    m_isPayByCard = on;
    Q_EMIT isPayByCardChanged();
}

// The balance is finite, as the total and both amounts are, so the equality test is reliable and
// the signal is sent on real changes only.
void PaymentController::setDebtAmount(double amount)
{
    if (m_debtAmount == amount)
        return;
    m_debtAmount = amount;
    Q_EMIT debtAmountChanged();
}

} // namespace qorv
