#pragma once

#include <QObject>
#include <QQmlEngine>

/// The payment sheet and the kitchen-cancel sheet of the gallery, opened by their own openers
/// and, for the fuller states, driven through their controllers as the cashier's taps would.
class PaymentGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A bill of 185,000 as it opens: the amount is the total, cash chosen.
    Q_INVOKABLE static void openPayment();
    /// A customer card of 30,000 on a bill of 100,000: the card pays, 50,000 typed (a debt of
    /// 20,000), and an "other" means being named.
    Q_INVOKABLE static void openPaymentCard();
    /// A completed bill handed back: the refunded amount, not editable.
    Q_INVOKABLE static void openRefund();
    /// A dish of which 5 went to the kitchen and 2 were served, 3 proposed to cancel.
    Q_INVOKABLE static void openCancelKitchen();
};
