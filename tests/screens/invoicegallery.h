#pragma once

#include <QObject>
#include <QQmlEngine>

/// The invoice list and its filter in the gallery over the café on the gallery's stand-in: a few
/// invoices of today and yesterday in their states (one being checked with a number, one valid,
/// one whose publishing failed), the list with a selection, and the filter sheet with a period.
class InvoiceGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list's controller, its first page loaded; with `selecting`, two invoices ticked.
    Q_INVOKABLE static QObject *list(bool selecting = false);
    /// Opens the filter sheet over the list with "Tháng này" chosen.
    Q_INVOKABLE static void openFilter();
    /// The list, its invoices and the sheet go with their page.
    Q_INVOKABLE static void release();
};
