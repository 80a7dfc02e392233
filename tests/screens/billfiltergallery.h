#pragma once

#include <QObject>
#include <QQmlEngine>

/// The bill filter sheet of the gallery, opened by its own opener and, for the fuller states,
/// driven through its controller as the cashier's taps would.
class BillFilterGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The filter of a list with no period: no day twice, no "Xóa".
    Q_INVOKABLE static void openFilter();
    /// A period chosen: both days and the "Xóa" link.
    Q_INVOKABLE static void openFilterWithPeriod();
    /// The ready-made periods over the filter.
    Q_INVOKABLE static void openPeriods();
};
