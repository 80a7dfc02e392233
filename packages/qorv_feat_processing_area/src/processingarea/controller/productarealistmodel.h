#pragma once

#include "model/productareamodel.h"

#include "models/recordlistmodel.h"

namespace qorv {

/// Product units as the detail and the picker show them: each row's record carries the unit's
/// keys and "selected", the picker's tick.
class ProductAreaListModel : public RecordListModel<ProductAreaModel>
{
public:
    using RecordListModel<ProductAreaModel>::RecordListModel;

    /// Sets the tick of `row`, signalling only a real change.
    void setSelected(int row, bool selected);

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;
};

} // namespace qorv
