/*
 * Holds the parts of the wide product list that need no request of their own: it keeps the chosen
 * group and passes search text and taps on to the virtual methods that act on them.
 */
#include "productwindowctrl.h"

#include "productlistload.h"

namespace qorv::product {

ProductWindowCtrl::ProductWindowCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_appInfor(*services.appInfor)
{
}

bool ProductWindowCtrl::isGas() const
{
    return ProductListLoad::isGasBusiness(m_appInfor);
}

void ProductWindowCtrl::openUnits(int row)
{
    ProductListLoad::openUnits(m_products, row, m_ui);
}

QVariant ProductWindowCtrl::selectedGroupIdValue() const
{
    // A variant holding nullptr reaches QML as null, where an empty QVariant would arrive as
    // undefined.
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
    // Text of spaces alone counts as not searching.
    setSearching(!text.trimmed().isEmpty());
    functionSearch();
}

void ProductWindowCtrl::openProduct(const QVariant &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // A null id, or one that is not a whole number, asks for the empty form: "12" opens product
    // 12, "abc" a new one.
    gotoProductDetail(id.isNull() || !ok ? std::nullopt : std::optional<qint64>(value));
}

} // namespace qorv::product
