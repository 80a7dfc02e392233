#pragma once

#include "model/customerresponse.h"
#include "model/savepointrequest.h"

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>

namespace qorv::customer {

/// The point-and-money sheet's state: the customer whose card changes (its `action` names the
/// change), the point and money texts on their keypads, the note, and which keypad shows. Points
/// taken off a card (subtracting, exchanging) never exceed its balance, whichever way they are
/// typed; an exchange's money is always the points times the card's money value of a point and
/// cannot be typed. The sheet closes with the changed record after a save, or with nothing.
class ChangePointController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the customer detail opens the sheet with its controller")
    /// The change: a PointChange value, -1 when the record names none.
    Q_PROPERTY(int typeAction READ typeAction CONSTANT)
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    /// Subtracting and exchanging show the current points ("Số điểm hiện tại: " and the balance).
    Q_PROPERTY(bool showCurrentPoint READ showCurrentPoint CONSTANT)
    /// The point balance as a plain integer ("12000").
    Q_PROPERTY(QString pointBalanceText READ pointBalanceText CONSTANT)
    Q_PROPERTY(bool showPointInput READ showPointInput CONSTANT)
    Q_PROPERTY(bool showMoneyInput READ showMoneyInput CONSTANT)
    /// An exchange's money follows the points: the field only shows it.
    Q_PROPERTY(bool moneyReadOnly READ moneyReadOnly CONSTANT)
    /// The bound of the point field as money text ("" when points may be added without limit).
    Q_PROPERTY(QString maxPoint READ maxPoint CONSTANT)
    /// Why this change cannot be made (an exchange without a card or without a rate): a text, or
    /// "" when it can.
    Q_PROPERTY(QString notice READ notice CONSTANT)
    Q_PROPERTY(qorv::NumericKeyboard *pointField READ pointField CONSTANT)
    Q_PROPERTY(qorv::NumericKeyboard *moneyField READ moneyField CONSTANT)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    /// The point input was the last one tapped.
    Q_PROPERTY(bool isPoint READ isPoint WRITE setIsPoint NOTIFY isPointChanged)
    /// The keypad shown is the point one (else the money one).
    Q_PROPERTY(bool padIsPoint READ padIsPoint NOTIFY isPointChanged)
    /// A change is on its way: the confirm does nothing meanwhile.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    explicit ChangePointController(
        CustomerResponse customer, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] const CustomerResponse &customerResponseArg() const { return m_customer; }
    /// The change type of the record's action; nothing without one.
    [[nodiscard]] std::optional<PointChange> change() const;
    [[nodiscard]] int typeAction() const { return m_customer.action ? m_customer.action->type : -1; }
    [[nodiscard]] QUrl picture() const { return pictureOf(typeAction()); }
    [[nodiscard]] bool showCurrentPoint() const;
    [[nodiscard]] QString pointBalanceText() const { return QString::number(balanceOf(m_customer)); }
    [[nodiscard]] bool showPointInput() const;
    [[nodiscard]] bool showMoneyInput() const;
    [[nodiscard]] bool moneyReadOnly() const { return change() == PointChange::ExchangePoint; }
    [[nodiscard]] bool takesPoints() const;
    [[nodiscard]] QString maxPoint() const;
    [[nodiscard]] QString notice() const;
    [[nodiscard]] NumericKeyboard *pointField() const { return m_pointField; }
    [[nodiscard]] NumericKeyboard *moneyField() const { return m_moneyField; }
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString &note);
    [[nodiscard]] bool isPoint() const { return m_isPoint; }
    void setIsPoint(bool on);
    [[nodiscard]] bool padIsPoint() const { return m_isPoint && change() != PointChange::RechargeMoney; }
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// The picture of a change type; an unknown one shows the exchange's.
    [[nodiscard]] static QUrl pictureOf(int type);
    /// The point balance of a record, never below 0.
    [[nodiscard]] static qint64 balanceOf(const CustomerResponse &customer);
    /// The card's money value of a point; 0 without a card or rate.
    [[nodiscard]] static qint64 redeemValueOf(const CustomerResponse &customer);
    /// The whole number a field's text gives ("1,234" is 1234; empty or no number is 0; below 0 is
    /// 0); with `cap`, never more than it.
    [[nodiscard]] static qint64 wholeOf(const QString &text, std::optional<qint64> cap = std::nullopt);
    /// The record after `request` went through: the table of changes applied to its balances,
    /// neither of which goes below 0.
    [[nodiscard]] static CustomerResponse applied(CustomerResponse customer, const SavePointRequest &request);

    /// The error under an input for `text` ("point" or "money"), "" when it passes.
    Q_INVOKABLE QString inputError(const QString &input, const QString &text) const;

    /// Builds the two keypads and the point keypad's rules.
    virtual void initKeyboard() = 0;
    /// Checks the inputs and asks for confirmation; confirming sends the change.
    Q_INVOKABLE virtual void confirmBtn() = 0;
    /// Sends the change of `type`; the sheet closes with the changed record on success.
    virtual QCoro::Task<> savePoint(int type) = 0;
    /// Applies the sent request to the record, keeps the server's message and closes the sheet.
    virtual void passData(const SavePointRequest &request, const QString &message) = 0;
    /// An exchange's money from its points.
    virtual void updateAmount() = 0;
    /// The close button: no result, nothing changed.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void noteChanged();
    void isPointChanged();
    void isSavingChanged();
    /// An input is wrong: the sheet shows the errors under its inputs.
    void validationFailed();
    /// The sheet is done: its opener closes it with `result` (the changed record, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setSaving(bool on);

    CustomerResponse m_customer;
    NumericKeyboard *m_pointField = nullptr;
    NumericKeyboard *m_moneyField = nullptr;

private:
    QString m_note;
    bool m_isPoint = true;
    bool m_saving = false;
};

} // namespace qorv::customer
