/*
 * Holds the picker's working choice and translates it to and from the map that the closed sheet
 * returns. Searches and row taps arrive here, while the loading itself is left to the subclass
 * through search().
 */
#include "productprocessingareactrl.h"

#include "platform/record/recordio.h"

#include <QJsonValue>

namespace qorv::product {

QVariantMap ProductProcessingAreaCtrl::resultMap(const std::optional<ProcessingAreaModel> &area)
{
    return {{kResultKey, area ? QVariant(rec::toVariantMap(*area)) : QVariant::fromValue(nullptr)}};
}

// The outer optional tells whether there is a result at all, the inner one whether an area was
// chosen. A caller must test the outer one first, or a cancelled sheet would look like a cleared
// area.
std::optional<std::optional<ProcessingAreaModel>> ProductProcessingAreaCtrl::chosenArea(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = result.toMap();
    const auto it = map.constFind(kResultKey);
    if (it == map.cend())
        return std::nullopt;
    if (it->typeId() != QMetaType::QVariantMap)
        return std::optional<ProcessingAreaModel>();
    return rec::fromJson<ProcessingAreaModel>(QJsonValue::fromVariant(*it));
}

void ProductProcessingAreaCtrl::setSelectedArea(std::optional<ProcessingAreaModel> area)
{
    m_selectedArea = std::move(area);
    Q_EMIT selectedAreaChanged();
}

void ProductProcessingAreaCtrl::functionSearch(const QString &text)
{
    // The text is set before search() because the subclass builds its query from searchText().
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    search();
}

void ProductProcessingAreaCtrl::selectTempArea(int row)
{
    if (row < 0 || row >= m_areas.count())
        return;
    const ProcessingAreaModel &area = m_areas.at(row);
    // Areas are matched by id: tapping area 7 while 7 is chosen clears the choice.
    if (m_selectedArea && m_selectedArea->id == area.id)
        setSelectedArea(std::nullopt);
    else
        setSelectedArea(area);
}

} // namespace qorv::product
