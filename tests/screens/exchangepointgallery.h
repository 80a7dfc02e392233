#pragma once

#include <QObject>
#include <QQmlEngine>

/// The point-exchange sheet of the gallery, opened as the create-order screen opens it and, for
/// the fuller state, with points typed through its controller as the keypad would.
class ExchangePointGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// 150 points at 100 ₫ a point on a card holding 20,000 ₫: 40 points typed, 4,000 ₫ shown.
    Q_INVOKABLE static void openExchange();
    /// A card kind without an exchange rate: the sheet says the points cannot be exchanged.
    Q_INVOKABLE static void openNoRate();
    /// The café's create-order screen, three products in the cart, billed to a member holding 150
    /// points: the points on the order panel open the exchange. Null when it did not load.
    Q_INVOKABLE static QObject *createOrderWithMember();
};
