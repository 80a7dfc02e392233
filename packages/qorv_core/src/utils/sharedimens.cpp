/*
 * Chooses design sizes and sheet limits by device kind, reading AppConfig on each call and caching
 * nothing, so a result kept by a caller does not follow later view changes.
 */
#include "sharedimens.h"

#include "appconfig.h"

namespace qorv {

int ShareDimens::widthDesign()
{
    const AppConfig &c = AppConfig::instance();
    // The desktop test comes first and wins if both flags are set.
    return c.isWinDevice() ? 1920 : c.isTabletDevice() ? 744 : 375;
}

int ShareDimens::heightDesign()
{
    const AppConfig &c = AppConfig::instance();
    return c.isWinDevice() ? 1080 : c.isTabletDevice() ? 1133 : 812;
}

double ShareDimens::bottomSheetHeight(bool secondDisplay)
{
    const AppConfig &c = AppConfig::instance();
    const double height = c.viewSize().height();
    if (c.isTabletDevice())
        return height / 1.2;
    // Desktop views take this branch too.
    return height / 1.1 - (secondDisplay ? 20 : 0);
}

std::optional<double> ShareDimens::bottomSheetMaxWidth(std::optional<double> width)
{
    const AppConfig &c = AppConfig::instance();
    if (!c.isTabletDevice())
        return std::nullopt;
    return width ? *width : c.viewSize().width() / 2;
}

} // namespace qorv
