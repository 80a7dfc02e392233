#pragma once

#include <QObject>
#include <QQmlEngine>

/// The print preview of the gallery, in the sheet the selling screens open it in: a paid bill's
/// receipt, and a kitchen ticket's processing areas with the first one printed.
class PreviewGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A paid bill of three lines, its payment receipt laid out with the default templates.
    Q_INVOKABLE static void openPaidBill();
    /// A saved bill's kitchen ticket: the kitchen ("Bếp", printed) and the bar.
    Q_INVOKABLE static void openAreas();
};
