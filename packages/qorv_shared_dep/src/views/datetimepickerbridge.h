#pragma once

#include <QDate>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv {

/// QML's door to the date picker: `DateTimePicker.open(initial, minTime, maxTime, callback)`.
/// Days are Date objects or texts ("yyyy-MM-dd" or "dd/MM/yyyy"); null or undefined is absent.
/// The callback gets the chosen day as "yyyy-MM-dd", or null when the user left without choosing.
class DateTimePickerBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DateTimePicker)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void open(
        const QVariant &initial, const QVariant &minTime, const QVariant &maxTime, const QJSValue &callback);
    /// The limits the picker would use: {initial, first, last} as "yyyy-MM-dd".
    Q_INVOKABLE static QVariantMap limits(
        const QVariant &initial, const QVariant &minTime = {}, const QVariant &maxTime = {});
    /// 310 on a desktop platform, otherwise the window height divided by 2.1.
    Q_INVOKABLE static double pickerHeight(double windowHeight);

    /// A day from what QML passes; nothing for null, undefined or an unreadable text.
    [[nodiscard]] static std::optional<QDate> dateOf(const QVariant &value);
};

} // namespace qorv
