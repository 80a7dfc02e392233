#pragma once

#include "productareamodel.h"

#include "models/areamodel.h"

namespace qorv {

/// The answer of the read of one area: the area and the product units it holds, in the answer's
/// order. Without "processingArea" the whole data counts as none (see the repository).
struct ProcessingAreaDetail
{
    static constexpr bool strictListElements = true;

    AreaModel processingArea;
    QList<ProductAreaModel> processingAreaProductItemResponses;

    static constexpr auto fields()
    {
        using T = ProcessingAreaDetail;
        return std::tuple{
            rec::field("processingArea", &T::processingArea),
            rec::field("processingAreaProductItemResponses", &T::processingAreaProductItemResponses),
        };
    }
};

} // namespace qorv
