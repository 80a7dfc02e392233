#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv {

class UiBus;

/// QML's door to the calendar and time sheets: `CalendarPicker.pickDate(initial, first, last,
/// callback)`, `pickDates(preselected, first, last, callback)` and `pickTime(initial, callback)`.
/// Days are Date objects or texts ("yyyy-MM-dd" or "dd/MM/yyyy"); null or undefined is absent.
/// The callback gets "yyyy-MM-dd", a list of them (ascending), or "HH:mm"; null when the user left
/// without choosing. The optional `texts` ({title, cancel, confirm}: translation keys) name the
/// sheet's title and buttons; the defaults are CalendarSheetTexts'.
class CalendarPickerBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CalendarPicker)
    QML_SINGLETON

public:
    explicit CalendarPickerBridge(UiBus &bus, QObject *parent = nullptr);
    /// QML's instance shows its sheets on the application's bus.
    static CalendarPickerBridge *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void pickDate(const QVariant &initial, const QVariant &first, const QVariant &last,
        const QJSValue &callback, const QVariantMap &texts = {});
    Q_INVOKABLE void pickDates(const QVariant &preselected, const QVariant &first, const QVariant &last,
        const QJSValue &callback, const QVariantMap &texts = {});
    Q_INVOKABLE void pickTime(const QVariant &initial, const QJSValue &callback);

private:
    UiBus &m_bus;
};

} // namespace qorv
