#pragma once

#include <QObject>
#include <QQmlEngine>

/// The tax-reduction page of the gallery, opened on a bill of 1,000,000 before tax as the order
/// panel opens it and, for the fuller state, switched on with 5 % chosen through its controller.
class DiscountVatGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Switched on at 5 %: 10,000 ₫ taken off, the result note naming it.
    Q_INVOKABLE static void openChosen();
    /// As the page opens on a bill without a reduction: only the switch and the note.
    Q_INVOKABLE static void openOff();
    /// The create-order controller `createOrder` of a store that reduces tax on the whole bill
    /// (invoice type 0), with 5 % of its pre-tax total taken off through the page: the footer's
    /// line names the rate.
    Q_INVOKABLE static QObject *reduced(QObject *createOrder);
};
