#pragma once

#include <QObject>
#include <QQmlEngine>

/// The receipt-and-payment form of the gallery, over the café on the gallery's stand-in back-end:
/// a new receipt, an opened payment, an entry linked to a bill, the wide pane's empty state, and
/// the business-type picker with its addition sheet over a payment's form.
class ReceiptPaymentFormGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The form's controller of a new entry of `type` (0 receipt, 1 payment).
    Q_INVOKABLE static QObject *newEntry(int type);
    /// The form's controller with a payment of 2,500,000 opened (`linked`: a receipt of a bill).
    Q_INVOKABLE static QObject *entry(bool linked);
    /// The form's controller before the list hands it anything (the wide pane's empty state).
    Q_INVOKABLE static QObject *empty();
    /// Opens the business-type picker over a new payment's form holding "Tiền nước", and over it
    /// `sheet`: "addition" (a name typed), "renameList", "rename" (of "Tiền nước"), or nothing ("").
    Q_INVOKABLE static void openPicker(const QString &sheet);
};
