/*
 * Stores the search text before search(), whose request reads it.
 */
#include "processingareactrl.h"

namespace qorv {

void ProcessingAreaCtrl::functionSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    search();
}

} // namespace qorv
