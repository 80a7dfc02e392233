#pragma once

#include <QObject>
#include <QQmlEngine>

/// The printer wizard of the gallery, at each of its steps: as its page (a phone) or in the sheet
/// over the printer list (a wide screen), driven as the user's taps would. The Bluetooth form is
/// shown as a platform that offers it, with two devices found by a pretend scan.
class PrinterWizardGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The page's controller at `step` (0 to 2), registered as the route would.
    Q_INVOKABLE static QObject *wizard(int step, bool bluetooth);
    /// The same wizard in the sheet the wide list's add action opens.
    Q_INVOKABLE static void openSheet(int step, bool bluetooth);
};
