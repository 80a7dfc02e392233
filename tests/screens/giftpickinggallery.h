#pragma once

#include <QObject>
#include <QQmlEngine>

/// The gift-product picker of the gallery: a promotion giving two of three cakes for a bill, as it
/// opens and with gifts chosen up to its limit, driven as the cashier's taps would.
class GiftPickingGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Nothing chosen yet.
    Q_INVOKABLE static void openGiftPicker();
    /// One cake chosen twice: the limit reached, every plus inactive.
    Q_INVOKABLE static void openGiftPickerChosen();
};
