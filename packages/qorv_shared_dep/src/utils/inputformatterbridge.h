#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// QML's door to the input formatters and checks of text fields (`InputFormatter.format(...)`), so
/// views never re-implement a typing rule. Editing values travel as {text, cursor}.
class InputFormatterBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFormatter)
    QML_SINGLETON
    Q_PROPERTY(bool isDesktopPlatform READ isDesktopPlatform CONSTANT)

public:
    using QObject::QObject;

    /// The formatter chain of the input code (0 to 10) applied to an edit, then the field's length
    /// limit (`maxLength` < 1: none). An edit the chain refuses gives back the old value.
    Q_INVOKABLE static QVariantMap format(
        int code, int maxLength, const QString &oldText, int oldCursor, const QString &newText, int newCursor);
    /// A trailing "," becomes "." (the comma formatter on its own).
    Q_INVOKABLE static QString comma(const QString &text);
    /// The default check of a labelled field; empty when the text is accepted.
    Q_INVOKABLE static QString defaultError(int code, bool required, const QString &label, const QString &text);
    /// The label followed by " không được để trống!".
    Q_INVOKABLE static QString emptyMessage(const QString &label);
    /// A number field's text regrouped as money text; `lastDecimal` -1: up to 6 decimals;
    /// `customMaxValue` undefined: the money cap. The cursor keeps its place among the digits.
    Q_INVOKABLE static QVariantMap regroup(
        const QString &text, int cursor, int lastDecimal, const QVariant &customMaxValue = QVariant());
    /// Number of user-perceived characters (the typed count of a length-limited field).
    Q_INVOKABLE static int length(const QString &text);
    /// The key event is the right Shift key, which text fields swallow.
    Q_INVOKABLE static bool isRightShift(int key, int nativeScanCode);

    [[nodiscard]] static bool isDesktopPlatform();
};

} // namespace qorv
