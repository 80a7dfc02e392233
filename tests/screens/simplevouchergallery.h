#pragma once

#include <QObject>
#include <QQmlEngine>

/// The simple-voucher screens in the gallery, over the café's session on the gallery's stand-in:
/// the list of four coupons (a percentage, two amounts, one without an end), on a wide screen with
/// its right half empty or showing the first voucher's form, and the form of an existing voucher.
class SimpleVoucherGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list controller; `openFirst`: on a wide screen the first voucher's form in the right half.
    Q_INVOKABLE static QObject *list(bool openFirst);
    /// The form controller of the first voucher of the list (a percentage of 10, paused).
    Q_INVOKABLE static QObject *form();
};
