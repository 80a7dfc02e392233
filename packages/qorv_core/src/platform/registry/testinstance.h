#pragma once

namespace qorv {

/// Tag of the constructors that make another instance of a process service for a test (a bus
/// that records only what one controller asked, a fresh session). The QML singletons keep no
/// public default constructor: Qt 6.4's QML would build its own instance instead of calling
/// create().
struct TestInstance
{
    explicit TestInstance() = default;
};

} // namespace qorv
