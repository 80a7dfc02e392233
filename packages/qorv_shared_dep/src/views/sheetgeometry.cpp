/*
 * Computes the measures of a bottom sheet afresh on each read, from the caller's settings and the
 * current view size, so no cached result can go stale. Setters emit the shared changed signal only
 * when a value differs.
 */
#include "sheetgeometry.h"

#include "utils/appconfig.h"
#include "utils/sharedimens.h"

#include <algorithm>

namespace qorv {

SheetGeometry::SheetGeometry(QObject *parent)
    : QObject(parent)
{
    // Without this link, QML bindings would keep their old sizes after the window is resized.
    connect(&AppConfig::instance(), &AppConfig::viewSizeChanged, this, &SheetGeometry::changed);
}

void SheetGeometry::setSecondDisplay(bool on)
{
    assign(m_secondDisplay, on);
}
void SheetGeometry::setMaxWidth(double w)
{
    assign(m_maxWidth, w);
}
void SheetGeometry::setPaddingTop(double p)
{
    assign(m_paddingTop, p);
}
void SheetGeometry::setPaddingBottom(double p)
{
    assign(m_paddingBottom, p);
}
void SheetGeometry::setMiniSizeHeight(double h)
{
    assign(m_miniSizeHeight, h);
}

bool SheetGeometry::floating() const
{
    return AppConfig::instance().isTabletDevice();
}

double SheetGeometry::sheetWidth() const
{
    const double viewWidth = AppConfig::instance().viewSize().width();
    const auto limit
        = ShareDimens::bottomSheetMaxWidth(m_maxWidth > 0 ? std::optional<double>(m_maxWidth) : std::nullopt);
    // No limit means the full view width; a limit wider than the view is cut to it.
    return limit ? std::min(*limit, viewWidth) : viewWidth;
}

double SheetGeometry::topInset() const
{
    return (m_secondDisplay ? kSecondDisplayTop : 0) + m_paddingTop;
}

double SheetGeometry::maxHeight() const
{
    const double viewHeight = AppConfig::instance().viewSize().height();
    const double room = viewHeight - topInset() - m_paddingBottom;
    // In an 800-high view with second display on, paddingTop 10 and paddingBottom 20, room is 800
    // - 60 - 20 = 720. The outer max stops large margins from giving a negative height.
    return std::max(0.0, std::min(ShareDimens::bottomSheetHeight(m_secondDisplay), room));
}

double SheetGeometry::miniBodyHeight() const
{
    return m_miniSizeHeight > 0 ? m_miniSizeHeight : AppConfig::instance().viewSize().height() / 2;
}

} // namespace qorv
