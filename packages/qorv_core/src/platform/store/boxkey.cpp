/*
 * Formats a key for messages; an invalid key shows the negative number it was made from.
 */
#include "boxkey.h"

namespace qorv {

QString BoxKey::describe() const
{
    switch (m_kind) {
    case Kind::Int: return QString::number(m_int);
    case Kind::Text: return QLatin1Char('"') + m_text + QLatin1Char('"');
    case Kind::Invalid: break;
    }
    return QStringLiteral("(invalid key %1)").arg(m_int);
}

} // namespace qorv
