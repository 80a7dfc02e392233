#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One status tab of the kitchen screen, built from the display configuration; no JSON form of
/// the back-end (the field table serves the views).
struct ProcessingFilterModel
{
    int status = 0; ///< 0 the preparation list, 1 the completion list
    QString name;   ///< the tab's label
    int position = 0;

    friend bool operator==(const ProcessingFilterModel &, const ProcessingFilterModel &) = default;

    static constexpr auto fields()
    {
        using T = ProcessingFilterModel;
        return std::tuple{
            rec::field("status", &T::status),
            rec::field("name", &T::name),
            rec::field("position", &T::position),
        };
    }
};

} // namespace qorv
