#include "coreregistration.h"

#include "datefilter/datefiltermanager.h"
#include "datefilter/datefilterviews.h"
#include "platform/router/appregistration.h"

namespace qorv {

void registerCore(AppRegistration &app)
{
    // A page asking for a date range gets the filter sheet.
    app.addService([] { DateFilterViews::install(DateFilterManager::instance()); });
}

} // namespace qorv
