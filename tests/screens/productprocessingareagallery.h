#pragma once

#include <QObject>
#include <QQmlEngine>

/// The product form's processing-area picker in the gallery, over the café's kitchen and bar on
/// the gallery's stand-in back-end.
class ProductProcessingAreaGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Opens the picker as the product form does, with the product's area `areaId` (0: none) of
    /// the café's areas, its first page loaded.
    Q_INVOKABLE static void openPicker(qint64 areaId);
};
