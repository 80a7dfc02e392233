#pragma once

#include <QObject>
#include <QQmlEngine>

/// The printer screens of the gallery over the session's café printers (a LAN printer at
/// 127.0.0.1 and a Bluetooth one): the list's controller as the route makes it, the detail of
/// the LAN printer, and the printer-choice sheet opened as a print opens it.
class PrinterGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A new printer list, registered as "/list_printer" registers it (loading page 0).
    Q_INVOKABLE static QObject *listController();
    /// The LAN printer's detail as the phone's list opens it; with `badAddress` its address
    /// retyped as "192.168.1.300" and the form checked, so the fields show their messages.
    Q_INVOKABLE static QObject *detailController(bool badAddress = false);
    /// On a wide screen, the first printer of the list shown in the pane beside it.
    Q_INVOKABLE static void showFirstInPane();
    /// The printer-choice sheet of a print that holds the LAN printer.
    Q_INVOKABLE static void openChoice();
};
