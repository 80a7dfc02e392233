#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// QML's door to the text operations of the view builders (`UtilWidget.buildInputDefault(field,
/// value)`, `UtilWidget.buildInputWithoutEmoji(field)` …); the field is a QORVInputText or a Qt
/// Quick text item.
class UtilWidgetBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UtilWidget)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `lastDecimal` 6 and no bound when not given.
    Q_INVOKABLE static void buildInputDefault(
        QObject *field, const QVariant &value, const QVariant &lastDecimal = 6, const QVariant &customMaxValue = {});
    Q_INVOKABLE static void setPointerAfterText(QObject *field);
    Q_INVOKABLE static void selectTextInForm(QObject *field);
    Q_INVOKABLE static void buildInputWithoutEmoji(QObject *field);
    Q_INVOKABLE static QString removeEmoji(const QString &text);
};

} // namespace qorv
