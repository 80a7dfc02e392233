/*
 * Stores the label padding as given and resolves it to four sides on each read, with 8 left and
 * right as the fallback.
 */
#include "qorvinputlabelmodel.h"

#include "insets.h"

namespace qorv {

void QORVInputLabelModel::setPaddingLabel(const QVariant &v)
{
    m_paddingLabel = v;
    Q_EMIT settingsChanged();
}

QVariantMap QORVInputLabelModel::labelInsets() const
{
    return Insets::toMap(Insets::from(m_paddingLabel, kDefaultPadding));
}

} // namespace qorv
