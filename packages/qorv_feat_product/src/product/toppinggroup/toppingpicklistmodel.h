#pragma once

#include "model/productitemresponselist.h"

#include "models/recordlistmodel.h"

#include <QSet>

namespace qorv::product {

/// The rows of the topping-product sheet: each row's record carries the product's keys and
/// "selected", the tick of the sheet's working choice.
class ToppingPickListModel : public RecordListModel<ProductItemResponseList>
{
public:
    using RecordListModel<ProductItemResponseList>::RecordListModel;

    /// The ticked products; only rows whose tick changes are signalled.
    void setSelectedIds(QSet<qint64> ids);
    [[nodiscard]] bool isSelected(int row) const { return m_selectedIds.contains(at(row).id); }

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;

private:
    QSet<qint64> m_selectedIds;
};

} // namespace qorv::product
