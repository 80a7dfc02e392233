/*
 * Keeps the choice as a row number beside the records and adds the mark only when a row's record
 * is read, so a new choice means refreshing two rows at most.
 */
#include "productgroupchoicemodel.h"

namespace qorv::product {

void ProductGroupChoiceModel::setGroups(QList<ProductGroupResponse> groups, const QString &allName)
{
    ProductGroupResponse all;
    all.name = allName;
    groups.prepend(std::move(all));
    // The old number would point at an unrelated group in the new list.
    m_chosen = -1;
    setItems(std::move(groups));
}

std::optional<qint64> ProductGroupChoiceModel::idAt(int row) const
{
    if (row <= 0 || row >= count())
        return std::nullopt;
    return at(row).id;
}

void ProductGroupChoiceModel::choose(int row)
{
    // The new choice is stored before the refreshes, so both rows are read again with their new
    // marks.
    const int before = std::exchange(m_chosen, row >= 0 && row < count() ? row : -1);
    if (before == m_chosen)
        return;
    if (before >= 0 && before < count())
        refreshRow(before);
    if (m_chosen >= 0)
        refreshRow(m_chosen);
}

QVariantMap ProductGroupChoiceModel::recordAt(int row) const
{
    QVariantMap record = RecordListModel<ProductGroupResponse>::recordAt(row);
    // The first row's group has the default id 0, which must not pass for a real group's id.
    if (row == 0)
        record.insert(QStringLiteral("id"), QVariant());
    record.insert(QStringLiteral("isSelect"), isChosen(row));
    return record;
}

} // namespace qorv::product
