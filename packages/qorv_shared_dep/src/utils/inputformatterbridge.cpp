/*
 * Translates between QML's plain arguments and the typed values of the C++ input rules, and holds
 * no rule or state of its own. Texts and cursors become editing values, "no limit" numbers become
 * empty optionals, and results go back as maps.
 */
#include "inputformatterbridge.h"

#include "inputformatters.h"
#include "inputs/inputcheck.h"
#include "inputs/numbertext.h"
#include "inputs/rightshiftkey.h"
#include "utils/appconfig.h"

#include <QJSValue>

namespace qorv {

namespace {

// Only the selection's end is passed on, as the cursor; the start is lost.
QVariantMap toMap(const EditValue &v)
{
    return {{QStringLiteral("text"), v.text}, {QStringLiteral("cursor"), v.selectionEnd}};
}

std::optional<double> optionalNumber(const QVariant &given)
{
    QVariant v = given;
    // QML may pass a script value wrapped in the variant. It is unwrapped first, so that undefined
    // and null are recognised by the check below.
    if (v.typeId() == qMetaTypeId<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

QVariantMap InputFormatterBridge::format(
    int code, int maxLength, const QString &oldText, int oldCursor, const QString &newText, int newCursor)
{
    const std::optional<int> limit = maxLength > 0 ? std::optional<int>(maxLength) : std::nullopt;
    // QML gives one cursor, so start and end of the selection are the same.
    const EditValue oldValue{oldText, oldCursor, oldCursor};
    const EditValue newValue{newText, newCursor, newCursor};
    const EditValue chained = InputFormatters::forInputCode(code, limit, oldValue, newValue);
    // The field's own limit runs after the code's chain, whatever the code.
    return toMap(InputFormatters::lengthLimit(limit, oldValue, chained));
}

QString InputFormatterBridge::comma(const QString &text)
{
    return InputFormatters::comma(EditValue::atEnd(text)).text;
}

QString InputFormatterBridge::defaultError(int code, bool required, const QString &label, const QString &text)
{
    return InputCheck::defaultError(code, required, label, text);
}

QString InputFormatterBridge::emptyMessage(const QString &label)
{
    return InputCheck::emptyMessage(label);
}

QVariantMap InputFormatterBridge::regroup(
    const QString &text, int cursor, int lastDecimal, const QVariant &customMaxValue)
{
    // Any negative value, not just -1, means no decimal count was given.
    const std::optional<int> decimals = lastDecimal < 0 ? std::nullopt : std::optional<int>(lastDecimal);
    return toMap(NumberText::regroup({text, cursor, cursor}, decimals, optionalNumber(customMaxValue)));
}

int InputFormatterBridge::length(const QString &text)
{
    return InputFormatters::graphemeCount(text);
}

bool InputFormatterBridge::isRightShift(int key, int nativeScanCode)
{
    return RightShiftKey::matches(key, quint32(nativeScanCode));
}

bool InputFormatterBridge::isDesktopPlatform()
{
    return AppConfig::isDesktopPlatform();
}

} // namespace qorv
