#pragma once

#include "models/customercard.h"

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"

#include <QVariant>

namespace qorv {

/// What the point-exchange sheet is given: the customer's points and card money, and the card
/// with its rate (`redeemValue`, money per point). The bill's card record has exactly these keys.
using CardArgument = CustomerCard;

/// The point-exchange sheet's state and actions: the points typed (whole, never more than the
/// balance) and the money they give, which the sheet shows and cannot be typed. The sheet closes
/// with a SavePointRequest of type 3 (store and customer still empty), or with nothing.
class ExchangePointCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the point exchange's opener makes its controller")
    /// The points field's keypad logic (its text), and the money field's (read-only, follows the
    /// points).
    Q_PROPERTY(qorv::NumericKeyboard *pointField READ pointField CONSTANT)
    Q_PROPERTY(qorv::NumericKeyboard *moneyField READ moneyField CONSTANT)
    /// The bound of the points field: the point balance.
    Q_PROPERTY(double maxPoint READ maxPoint CONSTANT)
    /// "150 điểm": the balance and the word in lower case.
    Q_PROPERTY(QString pointBalanceText READ pointBalanceText CONSTANT)
    /// "1 điểm tương đương 100 ₫"; "" without a card.
    Q_PROPERTY(QString rateText READ rateText CONSTANT)
    /// The card can exchange (a card whose rate is above 0); otherwise `notice` says why (a key or
    /// a text).
    Q_PROPERTY(bool canExchange READ canExchange CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)
    /// The points taken and the money they give, as the request would carry them.
    Q_PROPERTY(double points READ pointsValue NOTIFY exchangeChanged)
    Q_PROPERTY(double amount READ amount NOTIFY exchangeChanged)
    /// Confirming would send an exchange: the card can exchange and the money is above 0.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY exchangeChanged)

public:
    explicit ExchangePointCtrl(
        CardArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] const CardArgument &cardArgument() const { return m_cardArgument; }
    [[nodiscard]] NumericKeyboard *pointField() const { return m_pointField; }
    [[nodiscard]] NumericKeyboard *moneyField() const { return m_moneyField; }
    [[nodiscard]] double maxPoint() const { return double(std::max<qint64>(0, m_cardArgument.pointBalance)); }
    [[nodiscard]] QString pointBalanceText() const;
    [[nodiscard]] QString rateText() const;
    [[nodiscard]] bool canExchange() const { return redeemValue(m_cardArgument) > 0; }
    [[nodiscard]] QString notice() const;
    [[nodiscard]] qint64 points() const { return m_points; }
    [[nodiscard]] double pointsValue() const { return double(m_points); }
    [[nodiscard]] double amount() const { return m_amount; }
    [[nodiscard]] bool canConfirm() const { return canExchange() && m_points > 0 && m_amount > 0; }

    /// The card's money per point; 0 without a card (and for a negative rate).
    [[nodiscard]] static qint64 redeemValue(const CardArgument &argument);
    /// The points a text gives: read as money text, cut to a whole number, 0 below 0, never more
    /// than the balance.
    [[nodiscard]] static qint64 pointsOf(const QString &text, const CardArgument &argument);
    /// The money `points` give: points × rate, with the points capped at the balance, so never
    /// more than balance × rate; 0 without a rate.
    [[nodiscard]] static double moneyFor(qint64 points, const CardArgument &argument);

    /// The two keypads: the points one whole and bounded by the balance, each change running
    /// exChangePoint; the money one read-only. Both confirm keys run savePoint.
    virtual void initKeyboard() = 0;
    /// The points text changed: the points and the money that follows.
    virtual void exChangePoint(const QString &text) = 0;
    /// The confirm: closes with the request, or says why not and stays.
    Q_INVOKABLE virtual void savePoint() = 0;
    /// Closes the sheet without an exchange.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void exchangeChanged();
    /// The sheet is done: its opener closes it with `result` (a SavePointRequest, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setExchange(qint64 points, double amount);

    CardArgument m_cardArgument;
    NumericKeyboard *m_pointField = nullptr;
    NumericKeyboard *m_moneyField = nullptr;

private:
    qint64 m_points = 0;
    double m_amount = 0;
};

} // namespace qorv
