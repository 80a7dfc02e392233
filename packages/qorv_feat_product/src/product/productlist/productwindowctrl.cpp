#include "productwindowctrl.h"

namespace qorv::product {

QVariant ProductWindowCtrl::selectedGroupIdValue() const
{
    return m_selectedGroupId ? QVariant(*m_selectedGroupId) : QVariant::fromValue(nullptr);
}

void ProductWindowCtrl::setSelectedGroup(int index, std::optional<qint64> id)
{
    if (m_selectedGroupIndex == index && m_selectedGroupId == id)
        return;
    m_selectedGroupIndex = index;
    m_selectedGroupId = id;
    Q_EMIT selectedGroupChanged();
}

void ProductWindowCtrl::onSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    functionSearch();
}

void ProductWindowCtrl::openProduct(const QVariant &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    gotoProductDetail(id.isNull() || !ok ? std::nullopt : std::optional<qint64>(value));
}

} // namespace qorv::product
