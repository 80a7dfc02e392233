/*
 * Forwards QML calls to the static text operations of UtilWidget; only buildInputDefault does work
 * of its own, turning its two loosely typed limits into optionals first.
 */
#include "utilwidgetbridge.h"

#include "utilwidget.h"

namespace qorv {

namespace {

// An unset, null or non-numeric value becomes nullopt. Any other goes through double, so an int
// result drops the fraction: "6" gives 6, 2.9 gives 2.
template<class T> std::optional<T> optionalOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return T(d);
}

} // namespace

void UtilWidgetBridge::buildInputDefault(
    QObject *field, const QVariant &value, const QVariant &lastDecimal, const QVariant &customMaxValue)
{
    UtilWidget::buildInputDefault(field, value, optionalOf<int>(lastDecimal), optionalOf<double>(customMaxValue));
}

void UtilWidgetBridge::setPointerAfterText(QObject *field)
{
    UtilWidget::setPointerAfterText(field);
}

void UtilWidgetBridge::selectTextInForm(QObject *field)
{
    UtilWidget::selectTextInForm(field);
}

void UtilWidgetBridge::buildInputWithoutEmoji(QObject *field)
{
    UtilWidget::buildInputWithoutEmoji(field);
}

QString UtilWidgetBridge::removeEmoji(const QString &text)
{
    return UtilWidget::removeEmoji(text);
}

} // namespace qorv
