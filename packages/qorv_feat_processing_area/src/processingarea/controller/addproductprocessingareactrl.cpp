/*
 * Keeps the chosen products in a selection list matched by productProductUnitId, apart from the
 * rows' own selected flags, so a toggle or a clear updates both.
 */
#include "addproductprocessingareactrl.h"

namespace qorv {

void AddProductProcessingAreaCtrl::setSelection(QList<ProductAreaModel> selection)
{
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

void AddProductProcessingAreaCtrl::checkSelectWithOldList(QList<ProductAreaModel> &products) const
{
    // With an empty selection the incoming selected flags stay as they are; otherwise each one is
    // overwritten.
    if (m_selection.isEmpty())
        return;
    for (ProductAreaModel &p : products) {
        p.selected = std::any_of(m_selection.cbegin(), m_selection.cend(),
            [&p](const ProductAreaModel &s) { return s.productProductUnitId == p.productProductUnitId; });
    }
}

void AddProductProcessingAreaCtrl::updateListProductTemp(const ProductAreaModel &product)
{
    // Edits a copy, so the member changes only in setSelection, which also emits selectionChanged.
    QList<ProductAreaModel> next = m_selection;
    if (product.selected) {
        next.prepend(product);
    } else {
        next.removeIf(
            [&product](const ProductAreaModel &s) { return s.productProductUnitId == product.productProductUnitId; });
    }
    setSelection(std::move(next));
}

void AddProductProcessingAreaCtrl::functionSearch(const QString &text)
{
    setSearchText(text);
    // Text of spaces alone counts as not searching, though search() still runs.
    setSearching(!text.trimmed().isEmpty());
    search();
}

void AddProductProcessingAreaCtrl::toggleProduct(int row)
{
    if (row < 0 || row >= m_products.count())
        return;
    // Flip the row first: updateListProductTemp reads the new flag to choose between adding and
    // removing.
    m_products.setSelected(row, !m_products.at(row).selected);
    updateListProductTemp(m_products.at(row));
}

void AddProductProcessingAreaCtrl::unSelectAll()
{
    setSelection({});
    for (int row = 0; row < m_products.count(); ++row)
        m_products.setSelected(row, false);
}

} // namespace qorv
