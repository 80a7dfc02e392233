#pragma once

#include <functional>

namespace qorv {

/// What the dashboard chart area hands the home screen when its controller starts: the
/// function that reloads its charts.
struct OnReportCallback
{
    std::function<void()> function;
};

} // namespace qorv
