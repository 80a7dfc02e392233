#pragma once

#include "data/offlinerepository.h"

#include "controller/services.h"

#include <memory>

namespace qorv {

/// The offline store the application registered, for the pickers' offline reads (none when this
/// run has no offline store: every read then fails and the lists stay as they are).
[[nodiscard]] std::shared_ptr<const BoxDataHiveImp> pickerOfflineHive(const Services &services);

} // namespace qorv
