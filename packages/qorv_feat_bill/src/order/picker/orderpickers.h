#pragma once

#include "controller/services.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv {

class CategoryCtrl;
class SelectCustomerCtrl;

/// Where the product-group page and the customer picker get their controllers. The selling
/// screen opens them by their address with only its own controller, so each page asks here for
/// one of its own when it is built (registered by type, one per opening) and gives it back when
/// it goes; the controller's `closeRequested` closes the page's sheet.
class OrderPickers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OrderPickers(const Services &services = Services::process(), QObject *parent = nullptr);
    static OrderPickers *create(QQmlEngine *, QJSEngine *);

    /// A new group page's controller; `groupId` is the group the selling screen shows (null,
    /// undefined or not a number: none). When the controller is done it closes the sheet
    /// `sheetId` (0: a page shown outside the overlay, which closes itself).
    Q_INVOKABLE qorv::CategoryCtrl *categoryController(const QVariant &groupId, quint64 sheetId);
    /// A new customer picker's controller, closing the sheet `sheetId` when done.
    Q_INVOKABLE qorv::SelectCustomerCtrl *selectCustomerController(quint64 sheetId);
    /// The page of `controller` has gone: its registration ends (and its requests are cancelled).
    Q_INVOKABLE void release(QObject *controller);

    /// The group id a page was given, or none.
    [[nodiscard]] static std::optional<qint64> groupIdOf(const QVariant &groupId);

private:
    Services m_services;
};

} // namespace qorv
