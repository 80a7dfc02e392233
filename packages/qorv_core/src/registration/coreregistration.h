#pragma once

namespace qorv {

class AppRegistration;

/// The core's services: the date filter's sheets open when a page asks for a range. The core has
/// no routes of its own; its pending page is PendingScreen::page().
void registerCore(AppRegistration &app);

} // namespace qorv
