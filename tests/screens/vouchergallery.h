#pragma once

#include <QObject>
#include <QQmlEngine>

/// The voucher page and the promotion row of the gallery: the page in the order sheet over a
/// stand-in controller with several promotions (one chosen, one out of the bill's reach, a gift
/// promotion with its gifts), and the café's order panel with two promotions applied.
class VoucherGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A bill of 180,000 in per-line VAT mode, in a store that combines vouchers: a bill discount
    /// of 10 % (chosen), a voucher of 50,000 ₫, a promotion from 500,000 ₫ (greyed) and a gift
    /// promotion (chosen, two gifts).
    Q_INVOKABLE static void openVoucherPage();
    /// The café's create-order controller with three products in the cart, the payment details
    /// open and two promotions applied (30,000 ₫ off).
    Q_INVOKABLE static QObject *createOrderWithVouchers();
};
