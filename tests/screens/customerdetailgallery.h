#pragma once

#include <QObject>
#include <QQmlEngine>

/// The customer detail of the gallery over the café on the gallery's stand-in: a member with her
/// card and balances, a new customer's form, and the point-and-money sheet opened over a member's
/// detail, at whatever size the window has.
class CustomerDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Nguyễn Thị Lan with her gold card: 120 points and 150,000 đ (on a wide window the pane the
    /// list filled).
    Q_INVOKABLE static QObject *member();
    /// A new customer's form (on a wide window the blank form of "add") with a name typed.
    Q_INVOKABLE static QObject *newCustomer();
    /// The member's detail with the sheet of change `type` (0 recharge … 3 exchange) over it and
    /// `points` and `money` typed (either may be empty).
    Q_INVOKABLE static QObject *memberWithChange(int type, const QString &points, const QString &money);
    /// The detail goes with its page.
    Q_INVOKABLE static void release();
};
