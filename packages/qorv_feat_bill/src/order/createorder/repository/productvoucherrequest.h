#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of the product-unit and product-group look-ups by id: the ids (no repeats, in their
/// first order) and the store.
struct ProductVoucherRequest
{
    QList<qint64> ids;
    qint64 comId = 0;

    /// The request for `ids`, each kept once in the order first seen.
    [[nodiscard]] static ProductVoucherRequest of(const QList<qint64> &ids, qint64 comId)
    {
        ProductVoucherRequest r;
        r.comId = comId;
        for (qint64 id : ids) {
            if (!r.ids.contains(id))
                r.ids.append(id);
        }
        return r;
    }

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("ids", &ProductVoucherRequest::ids),
            rec::field("comId", &ProductVoucherRequest::comId),
        };
    }
};

} // namespace qorv
