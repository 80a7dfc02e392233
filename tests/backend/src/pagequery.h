#pragma once

#include "recordedrequest.h"

#include <QString>

#include <optional>

namespace qorv::backend {

/// The paging request of list endpoints: page (0 first), size, sort ("key" or "key,asc|desc") and
/// keyword. GET sends it as the query, other methods as the JSON body.
struct PageQuery
{
    qint64 page = 0;
    qint64 size = 10;
    QString sort;
    QString keyword;

    /// Reads the paging request; nullopt with `error` set when a value is not a number.
    [[nodiscard]] static std::optional<PageQuery> fromRequest(const RecordedRequest &request, QString *error);
};

} // namespace qorv::backend
