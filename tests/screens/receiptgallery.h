#pragma once

#include <QObject>
#include <QQmlEngine>

#include "models/ordermodelmb.h"

#include <memory>

namespace qorv {
class ReceiptModel;
}

/// The printed tickets of the gallery, laid out by the receipt model as the preview lays them
/// out: a paid café bill on the default receipt template, and a kitchen ticket of a table.
class ReceiptGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Four lines, one with toppings and a line discount, 10 % VAT, an order discount, paid in
    /// cash with change.
    Q_INVOKABLE QObject *cafeBill();
    /// Three dishes for table 5 on the first floor, one with a topping, their units printed.
    Q_INVOKABLE QObject *kitchenTicket();
    /// The kitchen told to drop one of the table's dishes.
    Q_INVOKABLE QObject *cancelTicket();

private:
    /// A kitchen-side ticket of `products` for table 5 on the first floor, titled `title`.
    QObject *tableTicket(int type, const QString &title, QList<std::shared_ptr<qorv::OrderProductMB>> products);
};
