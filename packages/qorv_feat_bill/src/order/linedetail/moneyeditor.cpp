/*
 * Opens the money sheet with a request turned into named sheet properties, waits for it to close,
 * and reads the closing value into a result. Three shapes are understood: a map, an object with
 * properties, or a bare number. Nothing comes back when the sheet closed without a value.
 */
#include "moneyeditor.h"

#include "platform/uibus/uibus.h"

#include <QJSValue>

namespace qorv {

namespace {
// Text "12.5" gives 12.5; null, invalid or non-numeric input gives nothing rather than 0.
std::optional<double> numberOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}
} // namespace

QCoro::Task<std::optional<MoneyEditorResult>> MoneyEditor::open(UiBus &ui, MoneyEditorRequest request)
{
    SheetRequest sheetRequest;
    sheetRequest.component = sheet;
    sheetRequest.title = request.title;
    QVariantMap properties{
        {QStringLiteral("value"), request.value},
        {QStringLiteral("allowPercent"), request.allowPercent},
        {QStringLiteral("invoiceType"), request.invoiceType},
        {QStringLiteral("showVat"), request.showVat},
        {QStringLiteral("allowDecimal"), request.allowDecimal},
        {QStringLiteral("isSecondDisplay"), request.isSecondDisplay},
    };
    // The optional entries are sent only when set, so an absent percent or limit does not reach
    // the sheet as 0.
    if (request.percent)
        properties.insert(QStringLiteral("percent"), *request.percent);
    if (request.maxValue)
        properties.insert(QStringLiteral("maxValue"), *request.maxValue);
    sheetRequest.properties = std::move(properties);
    const QVariant closedWith = co_await ui.showSheet(std::move(sheetRequest));
    co_return resultOf(closedWith);
}

std::optional<MoneyEditorResult> MoneyEditor::resultOf(const QVariant &closedWith)
{
    QVariant v = closedWith;
    // Unwrapped before the emptiness test, because a variant wrapping a JavaScript null is itself
    // valid.
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    MoneyEditorResult result;
    if (v.metaType().id() == QMetaType::QVariantMap) {
        // A map counts as a result even if neither entry is a number; both fields are then empty.
        const QVariantMap m = v.toMap();
        result.value = numberOf(m.value(QStringLiteral("value")));
        result.percent = numberOf(m.value(QStringLiteral("percent")));
        return result;
    }
    if (QObject *o = v.value<QObject *>()) {
        result.value = numberOf(o->property("value"));
        result.percent = numberOf(o->property("percent"));
        return result;
    }
    result.value = numberOf(v);
    if (!result.value)
        return std::nullopt;
    return result;
}

} // namespace qorv
