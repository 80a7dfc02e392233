#pragma once

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"
#include "keypad/numerickeyboard.h"
#include "models/paymentargument.h"
#include "models/paymentmb.h"

#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qorv {

/// The payment sheet's state and actions: how the bill is settled (cash, transfer or another
/// named means), the part taken from the member card, and the debt or the change the amounts
/// leave. It sends nothing: the confirmation closes the sheet with a PaymentMB and the opener acts
/// on it. One per opening of the sheet.
class PaymentController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the payment sheet makes its controller")
    /// 0 cash, 1 transfer, 2 other.
    Q_PROPERTY(int methodIndex READ methodIndex NOTIFY methodIndexChanged)
    /// The translated names of the means, by index.
    Q_PROPERTY(QStringList methodLabels READ methodLabels CONSTANT)
    Q_PROPERTY(bool isDebt READ isDebt NOTIFY isDebtChanged)
    Q_PROPERTY(bool isPayByCard READ isPayByCard NOTIFY isPayByCardChanged)
    /// Total − card amount − amount paid: above 0 a debt, below 0 change to give back.
    Q_PROPERTY(double debtAmount READ debtAmount NOTIFY debtAmountChanged)
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY argumentChanged)
    Q_PROPERTY(double cardMoney READ cardMoney NOTIFY argumentChanged)
    Q_PROPERTY(bool haveCard READ haveCard NOTIFY argumentChanged)
    Q_PROPERTY(bool isPayOff READ isPayOff NOTIFY argumentChanged)
    Q_PROPERTY(bool isRefund READ isRefund NOTIFY argumentChanged)
    /// The total as money ("100,000 ₫").
    Q_PROPERTY(QString totalText READ totalText NOTIFY argumentChanged)
    /// The amount field's label: "Khách trả", or "Hoàn tiền" when money is handed back.
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY argumentChanged)
    /// The debt switch shows (neither a debt pay-off nor a refund).
    Q_PROPERTY(bool showDebtSwitch READ showDebtSwitch NOTIFY argumentChanged)
    /// "Ghi nợ: 40,000 ₫" or "Tiền thừa: 50,000 ₫"; "" while the amounts leave nothing.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY debtAmountChanged)
    /// The text of the amount paid by the chosen means.
    Q_PROPERTY(qorv::NumericKeyboard *amountField READ amountField CONSTANT)
    /// The text of the amount taken from the member card.
    Q_PROPERTY(qorv::NumericKeyboard *cardAmountField READ cardAmountField CONSTANT)
    /// The name of an "other" means.
    Q_PROPERTY(qorv::QORVInputTextModel *otherMethodField READ otherMethodField CONSTANT)

public:
    enum Method { Cash = 0, Transfer = 1, Other = 2 };

    explicit PaymentController(
        PaymentArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The means and their label keys, in the order the sheet shows them.
    [[nodiscard]] static QStringList methodKeys();

    [[nodiscard]] int methodIndex() const { return m_methodIndex; }
    [[nodiscard]] QStringList methodLabels() const;
    [[nodiscard]] bool isDebt() const { return m_isDebt; }
    [[nodiscard]] bool isPayByCard() const { return m_isPayByCard; }
    [[nodiscard]] double debtAmount() const { return m_debtAmount; }
    [[nodiscard]] double totalAmount() const { return m_totalAmount; }
    [[nodiscard]] double cardMoney() const { return m_cardMoney; }
    [[nodiscard]] bool haveCard() const { return m_argument.haveCard; }
    [[nodiscard]] bool isPayOff() const { return m_argument.isPayOff; }
    [[nodiscard]] bool isRefund() const { return m_argument.isRefund; }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] bool showDebtSwitch() const { return !m_argument.isPayOff && !m_argument.isRefund; }
    [[nodiscard]] QString balanceText() const;
    [[nodiscard]] NumericKeyboard *amountField() const { return m_amountText; }
    [[nodiscard]] NumericKeyboard *cardAmountField() const { return m_cardAmountText; }
    [[nodiscard]] QORVInputTextModel *otherMethodField() const { return m_otherMethodText; }

    [[nodiscard]] const PaymentArgument &argument() const { return m_argument; }
    [[nodiscard]] QString amountText() const { return m_amountText->text(); }
    [[nodiscard]] QString cardAmountText() const { return m_cardAmountText->text(); }
    [[nodiscard]] QString otherMethodText() const { return m_otherMethodText->text(); }
    /// The payment as a confirmation gives it: the amounts of the two fields, the debt or the
    /// change, and the name of the means (an "other" one as typed).
    [[nodiscard]] PaymentMB result() const;

    /// getDataArgument.
    void onInit() override;
    /// The total and the card balance from the argument; the amount field shows the total.
    void getDataArgument();
    /// The debt from the amounts, the debt switch from the debt, both carets at the end.
    void caculatorDebit();

    /// The card switch.
    Q_INVOKABLE void switchPaymentByCart(bool on);
    /// The card amount field changed: capped at the balance and the total, the rest to pay by
    /// the chosen means.
    Q_INVOKABLE void setPaymentByCard(const QString &text);
    /// The amount field changed: capped at the total while a debt is paid off.
    Q_INVOKABLE void setDebit(const QString &text);
    /// The debt switch: on leaves the whole total as debt.
    Q_INVOKABLE void switchDebit(bool on);
    /// A means tapped: the name of an "other" one starts empty.
    Q_INVOKABLE void chooseMethod(int index);
    /// The confirm button: refuses an "other" means without a name, else closes with the payment.
    Q_INVOKABLE void resultData();

    /// The sheet's result for `payment` (its JSON keys), and back.
    [[nodiscard]] static QVariant toVariant(const PaymentMB &payment);
    [[nodiscard]] static std::optional<PaymentMB> fromVariant(const QVariant &closedWith);

Q_SIGNALS:
    void methodIndexChanged();
    void isDebtChanged();
    void isPayByCardChanged();
    void debtAmountChanged();
    void argumentChanged();
    /// The sheet closes with `result` (the payment's JSON keys).
    void closeRequested(const QVariant &result);

private:
    void setMethodIndex(int index);
    void setIsDebt(bool on);
    void setIsPayByCard(bool on);
    void setDebtAmount(double amount);
    /// What the card may pay: the smaller of its balance and the total, never below 0.
    [[nodiscard]] double cardCap() const;
    [[nodiscard]] static QString money(double value, std::optional<double> cap = std::nullopt);

    PaymentArgument m_argument;
    NumericKeyboard *m_amountText = nullptr;
    NumericKeyboard *m_cardAmountText = nullptr;
    QORVInputTextModel *m_otherMethodText = nullptr;
    int m_methodIndex = Cash;
    bool m_isDebt = false;
    bool m_isPayByCard = false;
    double m_debtAmount = 0;
    double m_totalAmount = 0;
    double m_cardMoney = 0;
};

} // namespace qorv
