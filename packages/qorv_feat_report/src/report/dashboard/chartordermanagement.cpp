/*
 * Turns the dashboard's card identities into saved pairs of chart key and identity, and back. A
 * save looks each identity up in the default map and writes the resulting pairs. A read checks the
 * saved value entry by entry, fills a short order from the defaults, saves the result and hands it
 * to the caller's function. Both directions insert through the same helper, so a key appears once
 * in an order.
 */
#include "chartordermanagement.h"

#include "platform/prefs/prefs.h"

#include <QLoggingCategory>
#include <QVariantList>

namespace qorv::report {

namespace {
Q_LOGGING_CATEGORY(lcChartOrder, "qorv.report.chartorder")

QString prefsKey()
{
    return QString::fromLatin1(ChartOrderManagement::PrefsKey);
}

int indexOfKey(const ChartOrderManagement::OrderMap &order, const QString &key)
{
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i).first == key)
            return i;
    }
    return -1;
}

/// Sets `key` to `identity`: an existing key keeps its place, a new one goes at the end.
void put(ChartOrderManagement::OrderMap &order, const QString &key, int identity)
{
    const int at = indexOfKey(order, key);
    if (at >= 0)
        order[at].second = identity;
    else
        order.append({key, identity});
}
} // namespace

const ChartOrderManagement::OrderMap &ChartOrderManagement::defaultOrderMap()
{
    static const OrderMap map{
        {QStringLiteral("key_flat_chart"), 1},
        {QStringLiteral("key_line_chart"), 2},
        {QStringLiteral("key_pie_chart"), 3},
        {QStringLiteral("key_product_chart"), 4},
        {QStringLiteral("key_product_chart_by_items"), 5},
        {QStringLiteral("key_stock"), 6},
    };
    return map;
}

QString ChartOrderManagement::chartKeyOf(int identity)
{
    for (const auto &[key, value] : defaultOrderMap()) {
        if (value == identity)
            return key;
    }
    return {};
}

// Cards 2, 1, 3 are saved as the line, flat and pie chart pairs, in that order. An empty list is
// saved too, and updateChartsByOrders then treats it like nothing stored.
void ChartOrderManagement::updateOrder(const QList<int> &identities)
{
    OrderMap order;
    for (const int identity : identities) {
        const QString key = chartKeyOf(identity);
        if (key.isEmpty()) {
            qCWarning(lcChartOrder) << "a card without a chart key was left out of the order:" << identity;
            continue;
        }
        put(order, key, identity);
    }
    write(order);
}

void ChartOrderManagement::updateChartsByOrders(const std::function<void(const OrderMap &)> &apply)
{
    OrderMap order = stored();
    if (order.isEmpty())
        return;
    if (order.size() < defaultOrderMap().size()) {
        // Stored keys keep their places but take the default identity; missing keys follow in
        // default order. With 2, 1, 3 stored, the merged identities are 2, 1, 3, 4, 5, 6.
        for (const auto &[key, identity] : defaultOrderMap())
            put(order, key, identity);
        write(order);
    }
    if (apply)
        apply(order);
}

ChartOrderManagement::OrderMap ChartOrderManagement::stored() const
{
    const QVariant value = m_prefs.value(prefsKey());
    if (!value.isValid())
        return {};
    if (value.metaType().id() != QMetaType::QVariantList) {
        // Only this class writes the key; anything else is a damaged value: read as nothing, and
        // the next move of a card replaces it.
        qCWarning(lcChartOrder) << "the stored card order is not a list, ignored";
        return {};
    }
    OrderMap order;
    // An entry that is no list converts to an empty one, so it fails the size test, ok stays false
    // and it is skipped. A repeated key keeps its first place and takes the later identity.
    for (const QVariant &entry : value.toList()) {
        const QVariantList pair = entry.toList();
        bool ok = false;
        const int identity = pair.size() == 2 ? pair.at(1).toInt(&ok) : 0;
        const QString key = pair.size() == 2 ? pair.at(0).toString() : QString();
        if (!ok || key.isEmpty()) {
            qCWarning(lcChartOrder) << "a damaged entry of the stored card order was skipped";
            continue;
        }
        put(order, key, identity);
    }
    return order;
}

void ChartOrderManagement::write(const OrderMap &order)
{
    QVariantList list;
    list.reserve(order.size());
    for (const auto &[key, identity] : order)
        list.append(QVariant(QVariantList{key, qint64(identity)}));
    if (!m_prefs.setValue(prefsKey(), list))
        qCWarning(lcChartOrder) << "the card order could not be saved";
}

} // namespace qorv::report
