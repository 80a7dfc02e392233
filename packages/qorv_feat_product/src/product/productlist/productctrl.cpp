/*
 * Turns what the page reports (typed text, taps, scans, sheet buttons) into calls of the virtual
 * load and filter methods that a subclass implements. The chosen group is one optional id shared
 * by the chip row and the group sheet; changing it signals but loads nothing. In the sheet a tap
 * sets that id, and applying closes the sheet with it as the result, so the code awaiting the
 * sheet does the filtering.
 */
#include "productctrl.h"

#include "productlistload.h"

#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"

namespace qorv::product {

ProductCtrl::ProductCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_groupSheet(services, this)
    , m_appInfor(*services.appInfor)
{
}

QVariant ProductCtrl::selectedGroupIdValue() const
{
    // QML reads this as null, where an invalid QVariant would read as undefined.
    return m_selectedGroupId ? QVariant(*m_selectedGroupId) : QVariant::fromValue(nullptr);
}

QString ProductCtrl::emptyText() const
{
    return m_tr.t(isSearching() ? QStringLiteral("product_resultSearch") : QStringLiteral("product_notFoundProduct"));
}

bool ProductCtrl::isGas() const
{
    return ProductListLoad::isGasBusiness(m_appInfor);
}

void ProductCtrl::setSelectedGroupId(std::optional<qint64> id)
{
    if (m_selectedGroupId == id)
        return;
    m_selectedGroupId = id;
    Q_EMIT selectedGroupIdChanged();
}

void ProductCtrl::onSearch(const QString &text)
{
    setSearchText(text);
    // Blank text does not count as a search, so emptyText() then gives the no-product text.
    setSearching(!text.trimmed().isEmpty());
    functionSearch();
}

void ProductCtrl::openProduct(const QVariant &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // A value that does not convert yields 0, and testing ok keeps that 0 from being opened as a
    // product id.
    gotoProductDetail(id.isNull() || !ok ? std::nullopt : std::optional<qint64>(value));
}

void ProductCtrl::onBarcodeScanned(const QString &text)
{
    // A cancelled scan answers "-1": nothing is looked up and nothing is shown.
    if (text == QLatin1String("-1") || text.trimmed().isEmpty())
        return;
    searchByBarcode(text);
}

void ProductCtrl::scanBarcode()
{
    m_ui.showSnackBar(m_tr.t(QStringLiteral("order_cameraUnavailable")), 3000, std::nullopt);
}

void ProductCtrl::openUnits(int row)
{
    ProductListLoad::openUnits(m_products, row, m_ui);
}

void ProductCtrl::selectSheetGroup(int row)
{
    // Rows count the sheet's own loaded groups, which get no "all" entry in front, unlike the chip
    // row.
    if (row < 0 || row >= m_groupSheet.groups().size())
        return;
    setSelectedGroupId(m_groupSheet.groups().at(row).id);
}

void ProductCtrl::applyGroupSheet()
{
    m_ui.closeTopSheet(QVariantMap{{kGroupResultKey, selectedGroupIdValue()}});
}

void ProductCtrl::skipGroupSheet()
{
    m_ui.closeTopSheet();
}

} // namespace qorv::product
