#pragma once

namespace qorv {
class LocalStore;
}

namespace qorv::session {

/// Registers the adapters of the session records (LastUser 50, LastCompany 51) with the store,
/// before the application box opens; false (see store.lastError()) when one is already taken.
bool registerAdapters(LocalStore &store);

} // namespace qorv::session
