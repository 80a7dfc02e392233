#pragma once

#include <QList>

namespace qorv::promotion {

/// One new list holding the elements of all inner lists in order, repeats kept (the goods of
/// all tiers of a promotion).
template<class T> [[nodiscard]] QList<T> reduced(const QList<QList<T>> &lists)
{
    QList<T> out;
    for (const QList<T> &inner : lists)
        out.append(inner);
    return out;
}

} // namespace qorv::promotion
