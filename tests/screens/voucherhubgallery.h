#pragma once

#include <QObject>
#include <QQmlEngine>

/// The voucher management page and the simple-voucher apply sheet in the gallery, over the café's
/// session on the gallery's stand-in.
class VoucherHubGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The management page's controller on tab `tab` (0 simple vouchers, 1 promotions).
    Q_INVOKABLE static QObject *management(int tab);
    /// The apply sheet of the café's first simple voucher over its card kinds, one of them ticked
    /// by hand and one applied already.
    Q_INVOKABLE static QObject *apply();
};
