#pragma once

#include "bean/erroptions.h"
#include "bean/reqoptions.h"
#include "bean/resoptions.h"

#include <optional>

namespace qorv {

/// One pooled exchange. The pool fills the response and the failure in place; the viewer pages
/// share the same object and see them when they redraw.
struct NetOptions
{
    ReqOptions reqOptions;
    std::optional<ResOptions> resOptions;
    std::optional<ErrOptions> errOptions;
};

} // namespace qorv
