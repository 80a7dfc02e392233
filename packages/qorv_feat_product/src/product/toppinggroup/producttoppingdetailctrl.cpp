/*
 * Keeps the topping-group form's state and the edits on it that need no network; reading and
 * saving are left to the derived class. Setters of single values signal only a real change. The
 * product sheet edits a separate choice: mapToBottomSheet copies the group's products into it,
 * selectProduct and funcUnselectAll change it, and mapFromBottomSheet hands it back. importData
 * then turns the form into the request to save.
 */
#include "producttoppingdetailctrl.h"

#include "platform/tr/tr.h"

#include <QSet>

namespace qorv::product {

namespace {
QSet<qint64> idsOf(const QList<ProductItemResponseList> &products)
{
    QSet<qint64> ids;
    for (const ProductItemResponseList &p : products)
        ids.insert(p.id);
    return ids;
}
} // namespace

QString ProductToppingDetailCtrl::title() const
{
    return m_tr.t(isCreate() ? QStringLiteral("productTopping_createToppingGroup")
                             : QStringLiteral("productTopping_editToppingGroup"));
}

QString ProductToppingDetailCtrl::saveButtonText() const
{
    return m_tr.t(isCreate() ? QStringLiteral("productTopping_create") : QStringLiteral("label_update"));
}

QString ProductToppingDetailCtrl::checkName() const
{
    if (!m_nameText.trimmed().isEmpty())
        return {};
    return m_tr.t(QStringLiteral("productTopping_nameOfToppingGroup")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

void ProductToppingDetailCtrl::setNameText(const QString &text)
{
    // Cut before comparing: a text of 60 UTF-16 units is kept as its first 50, and one that
    // differs only past the limit changes nothing.
    const QString kept = text.left(kNameLimit);
    if (m_nameText == kept)
        return;
    m_nameText = kept;
    Q_EMIT nameTextChanged();
    // The field says what is wrong as soon as the user edits it.
    setNameError(checkName());
}

void ProductToppingDetailCtrl::setNameError(const QString &text)
{
    if (m_nameError == text)
        return;
    m_nameError = text;
    Q_EMIT nameErrorChanged();
}

void ProductToppingDetailCtrl::setRequired(bool on)
{
    if (m_isRequired == on)
        return;
    m_isRequired = on;
    Q_EMIT isRequiredChanged();
}

QString ProductToppingDetailCtrl::productsTitle() const
{
    const QString title = m_tr.t(QStringLiteral("productTopping_toppingProduct"));
    const int n = m_toppingProducts.count();
    // The count is added from one product on: three give the title followed by " (3)", none gives
    // the title alone.
    return n >= 1 ? title + QStringLiteral(" (%1)").arg(n) : title;
}

QString ProductToppingDetailCtrl::linksEmptyText() const
{
    return m_tr.t(QStringLiteral("productTopping_listProductLinkEmpty"));
}

void ProductToppingDetailCtrl::setCurrentTab(int tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    Q_EMIT currentTabChanged();
}

void ProductToppingDetailCtrl::setSheetId(quint64 id)
{
    // Zero means that the form is not in a sheet; isBottomSheet is derived from this id.
    if (m_sheetId == id)
        return;
    m_sheetId = id;
    Q_EMIT isBottomSheetChanged();
}

void ProductToppingDetailCtrl::setAskedId(std::optional<qint64> id)
{
    if (m_askedId == id)
        return;
    // The mode is derived from this id alone, so the title and the button text change with the
    // same signal.
    m_askedId = id;
    Q_EMIT modeChanged();
}

void ProductToppingDetailCtrl::setLoaded(bool on)
{
    if (m_loaded == on)
        return;
    m_loaded = on;
    Q_EMIT modeChanged();
}

void ProductToppingDetailCtrl::setLoadFailed(bool on)
{
    if (m_loadFailed == on)
        return;
    m_loadFailed = on;
    Q_EMIT modeChanged();
}

void ProductToppingDetailCtrl::setToppingProducts(QList<ProductItemResponseList> products)
{
    m_toppingProducts.setItems(std::move(products));
    // Sent after the model has changed, because productsTitle reads its count.
    Q_EMIT toppingProductsChanged();
}

void ProductToppingDetailCtrl::setProductLinks(QList<ProductItemResponseList> products)
{
    m_productLinks.setItems(std::move(products));
}

void ProductToppingDetailCtrl::setSelectedProducts(QList<ProductItemResponseList> products)
{
    m_selectedProducts = std::move(products);
    // The ticks are derived from the choice here, so a change to the choice must go through this
    // setter or the rows would show another one.
    m_pickRows.setSelectedIds(idsOf(m_selectedProducts));
}

ToppingGroupModelRequest ProductToppingDetailCtrl::importData() const
{
    ToppingGroupModelRequest request;
    request.name = m_nameText.trimmed();
    request.requiredOptional = m_isRequired;
    for (const ProductItemResponseList &p : m_toppingProducts.items())
        request.products.append(ToppingGroupProduct{p.id, p.name});
    // Empty in create mode; an update carries the id asked for.
    request.id = m_askedId;
    return request;
}

void ProductToppingDetailCtrl::resetController()
{
    setAskedId(std::nullopt);
    setLoaded(false);
    setLoadFailed(false);
    setNameText(QString());
    // Must follow the emptied name: clearing a filled name runs its check and would leave the
    // "must not be empty" error on a fresh form.
    setNameError(QString());
    setRequired(false);
    // Also takes the ticks off the sheet's rows, which themselves stay loaded.
    setSelectedProducts({});
    setProductLinks({});
    setToppingProducts({});
}

void ProductToppingDetailCtrl::removeToppingProduct(int row)
{
    if (row < 0 || row >= m_toppingProducts.count())
        return;
    m_toppingProducts.removeAt(row);
    Q_EMIT toppingProductsChanged();
}

void ProductToppingDetailCtrl::mapToBottomSheet()
{
    setSelectedProducts(m_toppingProducts.items());
}

void ProductToppingDetailCtrl::selectProduct(int row)
{
    if (row < 0 || row >= m_pickRows.count())
        return;
    const ProductItemResponseList product = m_pickRows.at(row);
    QList<ProductItemResponseList> chosen = m_selectedProducts;
    // Matched by id, not by row: with 7 and 9 chosen, tapping 9 leaves 7, while tapping 12 gives
    // 7, 9, 12. The order of choice becomes the order saved.
    if (m_pickRows.isSelected(row))
        chosen.removeIf([&product](const ProductItemResponseList &p) { return p.id == product.id; });
    else
        chosen.append(product);
    setSelectedProducts(std::move(chosen));
}

void ProductToppingDetailCtrl::funcUnselectAll()
{
    // With 3, 8 and 20 chosen and rows 8, 20 and 31 loaded, 3 stays chosen.
    const QSet<qint64> loaded = idsOf(m_pickRows.items());
    QList<ProductItemResponseList> kept = m_selectedProducts;
    kept.removeIf([&loaded](const ProductItemResponseList &p) { return loaded.contains(p.id); });
    setSelectedProducts(std::move(kept));
}

void ProductToppingDetailCtrl::mapFromBottomSheet()
{
    // Handed over before the choice is emptied; in the other order the group would lose its
    // products.
    setToppingProducts(m_selectedProducts);
    setSelectedProducts({});
}

} // namespace qorv::product
