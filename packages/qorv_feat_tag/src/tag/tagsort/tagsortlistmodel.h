#pragma once

#include "model/tagmodel.h"

#include "models/recordlistmodel.h"

namespace qorv::tag {

/// The kinds of the ordering sheet in the order shown. Each row's record is the kind's (its JSON
/// keys) plus "sortPosition" (its 0-based place) and "rank" (the place + 1); a move keeps every
/// record's sortPosition equal to its place.
class TagSortListModel : public RecordListModelBase
{
    Q_OBJECT

public:
    using RecordListModelBase::RecordListModelBase;

    [[nodiscard]] int count() const override { return int(m_items.size()); }
    [[nodiscard]] const QList<TagModel> &items() const { return m_items; }
    void setItems(QList<TagModel> items);
    /// Takes the row at `from` out and puts it in at `to` (both places of the list as it is).
    void move(int from, int to);

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;

private:
    void renumber();

    QList<TagModel> m_items;
};

} // namespace qorv::tag
