#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// The look of a bill's state in the bills list and the bill detail: its status badge, the badge
/// of an offline bill's sending state and the payment-state text. QML reads them as maps
/// (`StatusOrderComponent.status(1)`); the views only draw them.
class StatusOrderComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A badge: its text, background and text colour, and its width (50 + 5 per character; 0
    /// when it is not drawn).
    struct Badge
    {
        QString text;
        QColor background;
        QColor color;
        int width = 0;
    };
    /// A coloured text.
    struct Label
    {
        QString text;
        QColor color;
    };

    /// The badges' height and corner radius.
    static constexpr int badgeHeight = 25;
    static constexpr int badgeRadius = 4;

    using QObject::QObject;

    /// The badge of a bill status: 0 processing, 1 and 3 completed, 2 cancelled, 4 a return; any
    /// other status an empty grey badge.
    [[nodiscard]] static Badge buildStatus(int status);
    /// The badge of an offline bill's state: 1 waiting, 0 sent, 2 failed; a bill of the back-end
    /// (any other value) has none (an empty text and width 0).
    [[nodiscard]] static Badge buildActive(int active);
    /// What has been paid of a bill, tested in this order: a processing bill is unpaid; a
    /// cancelled or returned one refunded or not (`amountIsZero`); then by its debt against the
    /// total.
    [[nodiscard]] static Label buildTitleStatusPayment(double debt, bool amountIsZero, int status, double totalAmount);

    /// {text, background, color, width, height, radius}.
    Q_INVOKABLE static QVariantMap status(int status);
    /// {shown, text, background, color, width, height, radius}.
    Q_INVOKABLE static QVariantMap active(int active);
    /// {text, color}.
    Q_INVOKABLE static QVariantMap paymentState(double debt, bool amountIsZero, int status, double totalAmount);
};

} // namespace qorv
