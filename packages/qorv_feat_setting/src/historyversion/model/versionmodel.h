#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One released version of the application, as the store page lists it.
struct VersionModel
{
    QString versionDisplay;
    QString releaseTimestamp;
    QString releaseNotes;
    /// An ISO date text ("2023-05-10").
    QString releaseDate;

    static constexpr auto fields()
    {
        using V = VersionModel;
        return std::tuple{
            rec::field("versionDisplay", &V::versionDisplay),
            rec::field("releaseTimestamp", &V::releaseTimestamp),
            rec::field("releaseNotes", &V::releaseNotes),
            rec::field("releaseDate", &V::releaseDate),
        };
    }
};

} // namespace qorv
