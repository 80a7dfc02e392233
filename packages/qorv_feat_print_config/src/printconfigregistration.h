#pragma once

namespace qorv {

class AppRegistration;

/// Registers the printing package: its print settings (the template box) for the start-up, the
/// print entry the selling screens print through, and its routes.
void registerPrintConfig(AppRegistration &app);

} // namespace qorv
