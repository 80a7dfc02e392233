/*
 * Passes the compiled-in translation table's path to the shared Tr and returns its result.
 */
#include "assets.h"

#include "platform/tr/tr.h"

namespace qorv {

bool Assets::loadTranslations()
{
    return Tr::instance().load(translationTable());
}

} // namespace qorv
