#pragma once

#include "orderdetailctrl.h"

#include "controller/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv {

/// What the bill detail view is drawn over: the controller its route made (`given`), else one
/// the holder registers for the view's `argument` ({billId, isOffline}) and removes when the view
/// goes (the bills list's pane, an offline bill's sheet). A new argument shows that bill.
class OrderDetailHolder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged)
    Q_PROPERTY(qorv::OrderDetailCtrl *given READ given WRITE setGiven NOTIFY controllerChanged)
    Q_PROPERTY(qorv::OrderDetailCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit OrderDetailHolder(QObject *parent = nullptr);
    ~OrderDetailHolder() override;

    [[nodiscard]] QVariant argument() const { return m_argument; }
    void setArgument(const QVariant &argument);
    [[nodiscard]] OrderDetailCtrl *given() const { return m_given.data(); }
    void setGiven(OrderDetailCtrl *given);
    [[nodiscard]] OrderDetailCtrl *controller() const;

    void classBegin() override { }
    void componentComplete() override;

    /// The bill a view's argument names: an ArgumentToOrderDetail, or a map with "billId" and
    /// "isOffline"; none for anything else or a bill id of 0 (nothing chosen).
    [[nodiscard]] static std::optional<ArgumentToOrderDetail> readArgument(const QVariant &argument);

Q_SIGNALS:
    void argumentChanged();
    void controllerChanged();

private:
    /// Registers a detail for the argument, unless the route gave one.
    void obtain();
    /// Removes the detail this holder registered, if it is still the registered one.
    void release();

    const Services &m_services;
    QVariant m_argument;
    QPointer<OrderDetailCtrl> m_given;
    QPointer<OrderDetailCtrl> m_owned;
    QString m_ownedTag;
    bool m_built = false;
};

} // namespace qorv
