#pragma once

#include "model/tagcondition.h"

#include "models/recordlistmodel.h"

namespace qorv::tag {

/// The policy's rows: each condition's record (its JSON keys) plus what its row draws:
/// "ticked" (the default kind is always drawn ticked), "showUpgradeValue" (the second line, for
/// a kind with an upgrade value and for the default kind) and "upgradeValueText" (its money
/// text, "0" when none).
class TagConditionListModel : public RecordListModel<TagCondition>
{
public:
    using RecordListModel<TagCondition>::RecordListModel;

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;
};

} // namespace qorv::tag
