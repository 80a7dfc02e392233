/*
 * Registers the user adapter first; if that fails, && stops there and the company adapter is not
 * registered.
 */
#include "sessionadapters.h"

#include "lastcompanyadapter.h"
#include "lastuseradapter.h"
#include "platform/store/localstore.h"

namespace qorv::session {

bool registerAdapters(LocalStore &store)
{
    return store.registerAdapter(std::make_shared<LastUserAdapter>())
        && store.registerAdapter(std::make_shared<LastCompanyAdapter>());
}

} // namespace qorv::session
