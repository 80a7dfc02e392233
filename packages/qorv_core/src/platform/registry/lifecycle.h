#pragma once

namespace qorv {

/// Hooks the registry calls on the services and controllers it holds: `onInit` when put,
/// `onReady` after the first frame of the page that owns it, `onClose` when removed.
class Lifecycle
{
public:
    virtual ~Lifecycle() = default;
    virtual void onInit() { }
    virtual void onReady() { }
    virtual void onClose() { }
};

} // namespace qorv
