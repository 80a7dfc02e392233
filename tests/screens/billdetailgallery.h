#pragma once

#include <QObject>
#include <QQmlEngine>

/// The bill detail of the gallery: a detail controller per sample bill (processing at a table,
/// completed with a debt, cancelled, taken offline and refused when sent), shown without a
/// network.
class BillDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The detail of the sample bill `which`: "processing", "debt", "cancelled" or "offline".
    Q_INVOKABLE QObject *detail(const QString &which);
};
