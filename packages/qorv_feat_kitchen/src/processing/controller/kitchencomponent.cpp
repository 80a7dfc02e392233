/*
 * Turns a button press on a kitchen card into the body to send and the text to show, and formats
 * the card's figures. itemRequest sets localQuantity on a copy of the entry; updateRequest and
 * getMessage both read that field, so they need its result and not the entry as shown. No state is
 * kept between calls.
 */
#include "kitchencomponent.h"

#include "processingctrl.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv {

ProcessingModel KitchenComponent::itemRequest(const ProcessingModel &shown, int action)
{
    // The copy goes through the JSON, as it is sent: type and doneWithTable start unset.
    ProcessingModel copy = rec::fromJson<ProcessingModel>(rec::toJsonObject(shown)).value_or(ProcessingModel{});
    const double remainder = shown.remainder();
    switch (action) {
    case ProcessingCtrl::CompleteOne: copy.localQuantity = remainder < 1 ? remainder : 1; break;
    case ProcessingCtrl::CompleteAll: copy.localQuantity = remainder; break;
    case ProcessingCtrl::CompleteTable:
        // Set after the JSON round trip, which leaves doneWithTable unset. The quantity is the
        // group's whole processingQuantity, not the remainder.
        copy.localQuantity = shown.processingQuantity;
        copy.doneWithTable = true;
        copy.areaUnitId = shown.areaUnitId;
        break;
    default: break;
    }
    return copy;
}

ProcessingUpdateRequest KitchenComponent::updateRequest(const ProcessingModel &item, int indexTab)
{
    ProcessingUpdateRequest body;
    body.quantity = item.localQuantity;
    body.status = item.status;
    // The view type of the page requests of the list that shows the entry.
    body.type = item.status == ProcessingCodes::kPrepared ? ProcessingCodes::kByEntry : indexTab;
    body.billId = item.billId;
    body.id = item.id;
    body.haveTopping = !item.toppings.isEmpty();
    // True or absent: a false value is turned into an unset one, so the body does not carry an
    // explicit false.
    body.doneWithTable = item.doneWithTable.value_or(false) ? std::optional<bool>(true) : std::nullopt;
    body.productProductUnitId = item.productProductUnitId;
    return body;
}

QString KitchenComponent::getMessage(const Tr &tr, const ProcessingModel &item)
{
    // An exact comparison with 1: a change of 0.5 gets the "all" wording, just as a change of 3
    // does.
    const bool one = item.localQuantity == 1;
    switch (item.status) {
    case ProcessingCodes::kWaiting:
        return convertDish(tr, item.productName,
            one ? QStringLiteral("processing_completeNoti_completeOne")
                : QStringLiteral("processing_completeNoti_completeAll"));
    case ProcessingCodes::kPrepared:
        return convertDish(tr, item.productName,
            one ? QStringLiteral("processing_servedNoti_servedOne")
                : QStringLiteral("processing_servedNoti_servedAll"));
    default: return {};
    }
}

QString KitchenComponent::convertDish(const Tr &tr, const QString &dish, const QString &key)
{
    return tr.t(key, {{QStringLiteral("dish"), dish}});
}

QString KitchenComponent::toppingsText(const QList<Toppings> &toppings)
{
    if (toppings.isEmpty())
        return {};
    QStringList parts;
    for (const Toppings &t : toppings)
        parts << plainDecimal(t.quantity) + QLatin1Char(' ') + t.productName;
    return QStringLiteral("+ ") + parts.join(QStringLiteral(" + "));
}

QString KitchenComponent::plainDecimal(double value)
{
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3. From 1e15 on, the
    // text has an exponent, and the check for "e" keeps ".0" from being added to it.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString KitchenComponent::amountText(double value)
{
    return QString::number(value, 'g', 15);
}

QString KitchenComponent::quantityText(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value);
}

QString KitchenComponent::timeText(const QDateTime &time, const QDateTime &now)
{
    return (time.isValid() ? time : now).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace qorv
