#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The processing area (kitchen or printer station) an order line or a product goes to.
struct ProcessingAreaModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString name;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &ProcessingAreaModel::id), rec::field("name", &ProcessingAreaModel::name)};
    }
};

} // namespace qorv
