#pragma once

#include <QObject>
#include <QQmlEngine>

/// The invoice detail, editor, customer picker and PDF view of the gallery, over the gallery's
/// stand-in with one invoice of the café scripted, at whatever size the window has.
class InvoiceDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// An invoice not yet sent: its error card, lines and totals, "Sửa" and "Phát hành".
    Q_INVOKABLE static QObject *newInvoice();
    /// A published invoice being checked, with the e-mail sheet open over it holding two chips.
    Q_INVOKABLE static QObject *publishedWithEmail();
    /// The editor of the new invoice.
    Q_INVOKABLE static QObject *editor();
    /// The editor with the customer picker open over it.
    Q_INVOKABLE static QObject *editorWithPicker();
    /// The PDF view of the stand-in's sample invoice PDF.
    Q_INVOKABLE static QObject *pdfView();
    /// The controllers go with their page.
    Q_INVOKABLE static void release();
};
