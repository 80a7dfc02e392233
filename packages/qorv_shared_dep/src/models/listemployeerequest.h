#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of the employee list of the shift permission screen.
struct ListEmployeeRequest
{
    int page = 0;
    int size = 0;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("page", &ListEmployeeRequest::page), rec::field("size", &ListEmployeeRequest::size)};
    }
};

} // namespace qorv
