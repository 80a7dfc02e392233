/*
 * Turns release dates into display text through the shared date helper.
 */
#include "versionctrl.h"

#include "utils/dateutils.h"

namespace qorv {

QString VersionCtrl::displayDate(const QString &releaseDate)
{
    return changeDateString(releaseDate);
}

} // namespace qorv
