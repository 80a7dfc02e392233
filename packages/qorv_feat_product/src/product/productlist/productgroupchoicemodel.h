#pragma once

#include "productgroup/productgroupresponse.h"

#include "models/recordlistmodel.h"

namespace qorv::product {

/// The groups a product list filters by (the chip row, the drop-down): "Tất cả" first, which has
/// no id, then the store's groups; at most one row is marked chosen. Each row's record is the
/// group's keys, "id" null on the first row, and "isSelect", the row's mark.
class ProductGroupChoiceModel : public RecordListModel<ProductGroupResponse>
{
public:
    using RecordListModel<ProductGroupResponse>::RecordListModel;

    /// "Tất cả" (named `allName`) followed by `groups`, none of them chosen.
    void setGroups(QList<ProductGroupResponse> groups, const QString &allName);
    /// The group id a row filters by: none for "Tất cả" or a row out of range.
    [[nodiscard]] std::optional<qint64> idAt(int row) const;
    [[nodiscard]] bool isChosen(int row) const { return row >= 0 && row == m_chosen; }
    /// Marks `row` as chosen, none with -1; only rows whose mark changes are signalled.
    void choose(int row);

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;

private:
    int m_chosen = -1;
};

} // namespace qorv::product
