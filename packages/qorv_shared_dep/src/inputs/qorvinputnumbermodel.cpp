/*
 * Reads the optional maximum of a number field from its loosely typed property.
 */
#include "qorvinputnumbermodel.h"

namespace qorv {

std::optional<double> QORVInputNumberModel::cap() const
{
    bool ok = false;
    const double v = m_customMaxValue.toDouble(&ok);
    // Unset, null and non-numeric values all mean no bound was given; 0 is a real bound.
    if (!m_customMaxValue.isValid() || m_customMaxValue.isNull() || !ok)
        return std::nullopt;
    return v;
}

} // namespace qorv
