/*
 * Turns the values QML hands over into the records that the text, shape and sheet helpers take,
 * and hands their results back as strings, maps and lists a view can bind. Lines and toppings pass
 * through recordFromVariant; one that cannot be read is left out or gives an empty result, so a
 * view gets no error to handle. The order bridge holds services only for the store's business type
 * and the kitchen detail sheet, while the promotion bridge keeps no state.
 */
#include "ordercomponentbridge.h"

#include "ordercomponent.h"
#include "ordershapes.h"
#include "ordertexts.h"
#include "recordvariant.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QJSValue>

#include <cmath>

namespace qorv {

namespace {

// A JavaScript array can arrive wrapped in a QJSValue, so it is unwrapped before toList() reads
// it. A value that is no list, such as undefined, gives an empty list.
QVariantList listOf(const QVariant &given)
{
    const QVariant value
        = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    return value.toList();
}

// Keeps the order of the input but drops elements that do not read as a T, so the result can be
// shorter than the list given.
template<class T> QList<T> recordsOf(const QVariant &list, const char *what)
{
    QList<T> out;
    for (const QVariant &v : listOf(list)) {
        if (auto r = recordFromVariant<T>(v, what))
            out << std::move(*r);
    }
    return out;
}

} // namespace

// The pointers in `services` are dereferenced here and kept as references, so all three must be
// set and must outlive the bridge.
OrderComponentBridge::OrderComponentBridge(const Services &services, QObject *parent)
    : QObject(parent)
    , m_ui(*services.ui)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
{
}

// The QML engine calls this when the singleton is first used. The default argument takes
// Services::process(), so the process services have to be in place by then.
OrderComponentBridge *OrderComponentBridge::create(QQmlEngine *, QJSEngine *)
{
    return new OrderComponentBridge();
}

QString OrderComponentBridge::textDivider()
{
    return OrderTexts::textDivider();
}

// Business type 4 means fuel. Without a company, or with one that has no type, the answer is
// false.
bool OrderComponentBridge::isGas() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType.value_or(0) == 4;
}

// A company without a business type counts as 0 and shows the chip; having no company at all hides
// it.
bool OrderComponentBridge::showsKitchenChip() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType.value_or(0) == 0;
}

QString OrderComponentBridge::toppingText(const QVariant &toppings)
{
    return OrderTexts::toppingText(recordsOf<ProductToppingMB>(toppings, "topping"));
}

QVariantMap OrderComponentBridge::vatRow(int invoiceType, int vatRate, double vatAmount)
{
    const OrderTexts::VatRow row = OrderTexts::vatRow(invoiceType, vatRate, vatAmount);
    return {
        {QStringLiteral("shown"), row.shown}, {QStringLiteral("tag"), row.tag}, {QStringLiteral("amount"), row.amount}};
}

QVariantMap OrderComponentBridge::taxReductionRow(const QVariant &line, bool isDetail)
{
    const std::optional<OrderProductMB> l = recordFromVariant<OrderProductMB>(line, "order line");
    // An unreadable line falls back to the default row, whose `shown` is false, so the view still
    // finds all three keys.
    const OrderTexts::TaxReductionRow row
        = l ? OrderTexts::taxReductionRow(*l, isDetail) : OrderTexts::TaxReductionRow{};
    return {{QStringLiteral("shown"), row.shown}, {QStringLiteral("label"), row.label},
        {QStringLiteral("amount"), row.amount}};
}

QVariantMap OrderComponentBridge::kitchenProgress(double processed, double delivered)
{
    // With 2 processed and 0 delivered the map says shown, not served. When hidden, the text is
    // empty and the width is still 100.
    const OrderTexts::KitchenProgress p = OrderTexts::kitchenProgress(processed, delivered);
    const QString text = OrderTexts::kitchenProgressText(p);
    return {{QStringLiteral("shown"), p != OrderTexts::KitchenProgress::Hidden},
        {QStringLiteral("served"), p == OrderTexts::KitchenProgress::Served}, {QStringLiteral("text"), text},
        {QStringLiteral("width"), OrderTexts::kitchenChipWidth(text)}};
}

QString OrderComponentBridge::money(double value)
{
    return OrderTexts::money(value);
}

QString OrderComponentBridge::quantity(double value)
{
    return OrderTexts::quantity(value);
}

QString OrderComponentBridge::cuponPath(double width, double height, double gap, double position)
{
    // With width 300, gap 20 and position 100 the cut runs from 180 to 200. Position 0 is a real
    // position, the right edge; a negative one or NaN becomes nullopt, the middle.
    return svgPathText(
        CuponClipper::path(width, height, gap, position >= 0 ? std::optional<double>(position) : std::nullopt));
}

QString OrderComponentBridge::receiptEdgePath(double width, double height)
{
    return svgPathText(ClipPathList::path(width, height));
}

void OrderComponentBridge::openInfomationProduct(const QVariant &line)
{
    const std::optional<OrderProductMB> l = recordFromVariant<OrderProductMB>(line, "bill line");
    if (!l)
        return;
    // The store type is read again at each opening, so the picture follows the company of that
    // moment.
    OrderComponent::openInfomationProduct(m_ui, m_appConfig, *l, isGas());
}

QString PromotionComponentBridge::moneyPromotion(double value)
{
    // Converting NaN or infinity to an integer is undefined, so these become 0 first. A fraction
    // is cut, so 10.7 is written as 10.
    return OrderTexts::promotionMoneyText(std::isfinite(value) ? qint64(value) : 0);
}

QString PromotionComponentBridge::textPromotion(double amount)
{
    return OrderTexts::promotionStrikeText(amount);
}

QVariantList PromotionComponentBridge::giftLines(const QVariant &lines, const QVariant &idVoucher)
{
    // Filtered on the records, handed back as the maps they came as.
    const QVariantList given = listOf(lines);
    const bool all = !idVoucher.isValid() || idVoucher.isNull();
    bool ok = false;
    const qint64 id = idVoucher.toLongLong(&ok);
    // An id that is given but is not a number matches nothing; without this check it would be
    // compared as 0.
    if (!all && !ok)
        return {};
    QVariantList out;
    for (const QVariant &v : given) {
        const auto line = recordFromVariant<OrderProductMB>(v, "gift line");
        if (!line)
            continue;
        // Each line goes through the rule in a list of its own, so a kept record leads straight
        // back to the map it came from, and `v` is returned with keys the record may not hold.
        const QList<OrderTexts::Line> kept = OrderTexts::giftLines(
            {std::make_shared<OrderProductMB>(*line)}, all ? std::nullopt : std::optional<qint64>(id));
        if (!kept.isEmpty())
            out << v;
    }
    return out;
}

QString PromotionComponentBridge::giftLineText(const QVariant &line)
{
    const std::optional<OrderProductMB> l = recordFromVariant<OrderProductMB>(line, "gift line");
    return l ? OrderTexts::giftLineText(*l) : QString();
}

} // namespace qorv
