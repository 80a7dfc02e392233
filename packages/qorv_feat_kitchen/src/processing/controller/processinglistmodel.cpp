/*
 * Holds the entries of one kitchen list and turns each into a card map ready to bind. setItems and
 * append change the rows and announce the new count; data() builds a card through cardOf and picks
 * the value for the role asked. The key table above the constructor links role numbers to card
 * keys by position, so the Roles enum, that table and the map in cardOf must change together.
 */
#include "processinglistmodel.h"

#include "kitchencomponent.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"

namespace qorv {

namespace {
// The card keys in role order, after the base's "record" and "rowIndex".
const QList<QByteArray> kCardKeys{"id", "billId", "type", "status", "isTopping", "productName", "toppingsText",
    "unitName", "unitText", "remainder", "remainderText", "createTimeText", "creatorName", "byUserText", "areaUnitName",
    "orderText", "deletes", "showTimeLine", "showOrder", "isTableGroup", "totalQuantity", "totalQuantityText",
    "completeTableText", "dishes"};
} // namespace

// The clock is stored, not called: the controller passes a lambda over its pure virtual now(),
// which must not run while the controller is being built. The translator is kept by reference and
// must outlive the model.
ProcessingListModel::ProcessingListModel(const Tr &tr, std::function<QDateTime()> now, QObject *parent)
    : RecordListModelBase(parent)
    , m_tr(tr)
    , m_now(std::move(now))
{
}

void ProcessingListModel::setItems(QList<ProcessingModel> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    Q_EMIT countChanged();
}

void ProcessingListModel::append(const QList<ProcessingModel> &items)
{
    // Without items the last row would lie before the first, a range beginInsertRows does not
    // accept.
    if (items.isEmpty())
        return;
    // Both ends count: 5 entries added to 10 rows become rows 10 to 14.
    beginInsertRows({}, count(), count() + int(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    Q_EMIT countChanged();
}

QVariantMap ProcessingListModel::recordAt(int row) const
{
    return rec::toVariantMap(m_items.at(row));
}

QVariant ProcessingListModel::data(const QModelIndex &index, int role) const
{
    if (role < IdRole)
        return RecordListModelBase::data(index, role);
    if (!index.isValid() || index.row() >= count() || role > DishesRole)
        return {};
    // The role's distance from IdRole is its place in the table: TypeRole is 2 past it and reads
    // "type". The whole card is built for each value read.
    return cardOf(m_items.at(index.row())).value(QString::fromLatin1(kCardKeys.at(role - IdRole)));
}

QHash<int, QByteArray> ProcessingListModel::roleNames() const
{
    QHash<int, QByteArray> roles = RecordListModelBase::roleNames();
    for (int i = 0; i < kCardKeys.size(); ++i)
        roles.insert(IdRole + i, kCardKeys.at(i));
    return roles;
}

QVariantMap ProcessingListModel::cardOf(const ProcessingModel &entry) const
{
    // Taken once, so an undated entry and its undated deletions show the same time.
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    // An unset type becomes 0, which matches no view type, so the timeline, order and table flags
    // are all false.
    const int type = entry.type.value_or(0);
    QVariantList deletes;
    for (const ProcessingDeletes &d : entry.deletes) {
        deletes << QVariantMap{{QStringLiteral("quantityText"), KitchenComponent::quantityText(d.canceledQuantity)},
            {QStringLiteral("creatorName"), d.creatorName},
            {QStringLiteral("timeText"), KitchenComponent::timeText(d.createTime, now)}};
    }
    QVariantList dishes;
    for (const AreaProcessings &dish : entry.areaProcessing) {
        // Each dish becomes a card of its own by recursion, carrying the group's status so that
        // its state matches the row it sits in.
        ProcessingModel shown = dish.mapToProcessingModel();
        shown.status = entry.status;
        dishes << cardOf(shown);
    }
    const double remainder = entry.remainder();
    // Without a table areaUnitName stays empty while orderText falls back to a translated default.
    // A topping of type kByEntry shows the order but no timeline.
    return {
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("billId"), entry.billId},
        {QStringLiteral("type"), type},
        {QStringLiteral("status"), entry.status},
        {QStringLiteral("isTopping"), entry.isTopping},
        {QStringLiteral("productName"), entry.productName},
        {QStringLiteral("toppingsText"), KitchenComponent::toppingsText(entry.toppings)},
        {QStringLiteral("unitName"), entry.unitName},
        {QStringLiteral("unitText"),
            entry.unitName.isEmpty() ? QString() : QStringLiteral(" (") + entry.unitName + QLatin1Char(')')},
        {QStringLiteral("remainder"), remainder},
        {QStringLiteral("remainderText"), KitchenComponent::quantityText(remainder)},
        {QStringLiteral("createTimeText"), KitchenComponent::timeText(entry.createTime, now)},
        {QStringLiteral("creatorName"), entry.creatorName},
        {QStringLiteral("byUserText"),
            m_tr.t(QStringLiteral("processing_byUser"), {{QStringLiteral("user"), entry.creatorName}})},
        {QStringLiteral("areaUnitName"), entry.areaUnitName},
        {QStringLiteral("orderText"),
            entry.areaUnitName.isEmpty() ? m_tr.t(QStringLiteral("processing_orderType_home")) : entry.areaUnitName},
        {QStringLiteral("deletes"), deletes},
        {QStringLiteral("showTimeLine"), type == ProcessingCodes::kByEntry && !entry.isTopping},
        {QStringLiteral("showOrder"), type == ProcessingCodes::kByEntry},
        {QStringLiteral("isTableGroup"), type == ProcessingCodes::kByTable},
        {QStringLiteral("totalQuantity"), entry.totalQuantity},
        {QStringLiteral("totalQuantityText"), KitchenComponent::quantityText(entry.totalQuantity)},
        {QStringLiteral("completeTableText"),
            m_tr.t(QStringLiteral("processing_completeTable"),
                {{QStringLiteral("amount"), KitchenComponent::amountText(entry.totalQuantity)}})},
        {QStringLiteral("dishes"), dishes},
    };
}

} // namespace qorv
