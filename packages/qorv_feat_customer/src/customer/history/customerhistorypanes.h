#pragma once

#include "controller/services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv::customer {

/// QML's door to the card-history controllers: the history view asks here for the controller of
/// the customer it shows. One is registered at a time: asked for another customer, the previous
/// customer's controller is closed (its requests cancelled) and a new one made, so a pane that
/// moves on to another customer never shows the rows of the one before. QML's one instance
/// resolves the application's services once, in its factory.
class CustomerHistoryPanes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CustomerHistoryPanes(const Services &services)
        : m_services(services)
    {
    }
    static CustomerHistoryPanes *create(QQmlEngine *, QJSEngine *);

    /// The history controller of `customerId`, registered in the scope of `holder` (the
    /// RouteEntry of the screen that shows the view; none: no page scope), so it closes with that
    /// screen at the latest.
    Q_INVOKABLE QObject *historyController(qint64 customerId, QObject *holder = nullptr);
    /// The view of `customerId` went: its controller goes too, unless another customer's has
    /// already replaced it.
    Q_INVOKABLE void release(qint64 customerId);

private:
    const Services m_services;
};

} // namespace qorv::customer
