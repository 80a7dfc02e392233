/*
 * Computes view-dependent dimensions from the AppConfig instance at each call, without applying
 * the text-scale factor.
 */
#include "appdimens.h"

#include "appconfig.h"

namespace qorv {

double AppDimens::fontBtnTablet()
{
    AppConfig &c = AppConfig::instance();
    return c.ratioHeight() * (c.isTabletDevice() ? 70 : 50);
}

double AppDimens::bottomSheetHeight()
{
    const double height = AppConfig::instance().viewSize().height();
    // A view 660 high gives 550 on desktop, 600 elsewhere.
    return AppConfig::isDesktopPlatform() ? height / 1.2 : height / 1.1;
}

double AppDimens::paddingTablet()
{
    return AppConfig::instance().isTabletDevice() ? 32 : 12;
}

} // namespace qorv
