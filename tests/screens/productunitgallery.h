#pragma once

#include <QObject>
#include <QQmlEngine>

/// The units of a product in the gallery: the sheet of a product's units with their stock and
/// prices, over the café's session.
class ProductUnitGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Opens the units sheet of a canned drink sold by the can, the six-pack and the crate.
    Q_INVOKABLE static void openUnitsSheet();
};
