/*
 * Works out where a drop-down menu opens from plain numbers, and keeps no state between calls.
 * place() is the full path: it grows the button's rectangle, takes the width from it, gets top,
 * height and scroll from menuLimits(), then bounds the height and finds the left edge.
 * menuLimits() builds on itemOffset() and preferredHeight(), so row heights must be given in row
 * order. The band and fade helpers stand apart and describe the opening animation.
 */
#include "dropdowngeometry.h"

#include <algorithm>
#include <numeric>

namespace qorv {

QRectF DropdownGeometry::inflate(const QRectF &button, bool rightToLeft)
{
    // Start is the left side only in left-to-right layouts, so the two insets swap. A button from
    // x 100 to 300 grows to 84..324 left-to-right and to 76..316 right-to-left.
    const double left = rightToLeft ? kEndInset : kStartInset;
    const double right = rightToLeft ? kStartInset : kEndInset;
    return button.adjusted(-left, 0, right, 0);
}

double DropdownGeometry::menuWidth(double windowWidth, const QRectF &inflated)
{
    return std::min(windowWidth, inflated.width());
}

double DropdownGeometry::menuLeft(double windowWidth, const QRectF &inflated, double width, bool rightToLeft)
{
    if (rightToLeft)
        return std::clamp(inflated.right(), 0.0, std::max(0.0, windowWidth)) - width;
    // The inner max keeps the upper bound at 0 or more; std::clamp is undefined when its upper
    // bound lies below its lower one.
    return std::clamp(inflated.left(), 0.0, std::max(0.0, windowWidth - width));
}

double DropdownGeometry::maxMenuHeight(double windowHeight)
{
    return std::max(0.0, windowHeight - 2 * kItemHeight);
}

double DropdownGeometry::itemOffset(const QList<double> &itemHeights, int index)
{
    // A negative index gives just the padding, and one past the end sums all rows, so the iterator
    // below never leaves the list.
    const int end = std::clamp(index, 0, int(itemHeights.size()));
    return kListPadding + std::accumulate(itemHeights.begin(), itemHeights.begin() + end, 0.0);
}

double DropdownGeometry::preferredHeight(const QList<double> &itemHeights)
{
    return 2 * kListPadding + std::accumulate(itemHeights.begin(), itemHeights.end(), 0.0);
}

DropdownGeometry::Limits DropdownGeometry::menuLimits(
    double buttonTop, double buttonBottom, double windowHeight, const QList<double> &itemHeights, int index)
{
    const double maxHeight = windowHeight - 2 * kItemHeight;
    const double bottom = std::min(buttonBottom, windowHeight);
    const double offset = itemOffset(itemHeights, index);
    // A button that itself reaches into the 48 margin widens the limit to its own edge: with its
    // top at 20 the menu may start at 20.
    const double topLimit = std::min(kItemHeight, buttonTop);
    const double bottomLimit = std::max(windowHeight - kItemHeight, bottom);
    const double rowHeight = index >= 0 && index < itemHeights.size() ? itemHeights.at(index) : kItemHeight;

    // With a button at 100..148, rows of 48 and index 2, the offset is 8 + 96 = 104, so the first
    // guess for the top is 100 - 104 = -4. The checks below then pull it into the limits.
    Limits out;
    // Row `index` lies centred over the button.
    out.menuTop = buttonTop - offset - (rowHeight - (buttonBottom - buttonTop)) / 2;
    const double preferred = preferredHeight(itemHeights);
    out.menuHeight = std::min(maxHeight, preferred);
    out.menuBottom = out.menuTop + out.menuHeight;
    if (out.menuTop < topLimit)
        out.menuTop = std::min(buttonTop, topLimit); // the bottom is kept as it was
    // Here the menu moves up as a whole. In a 600 high window a 256 high menu starting at 492
    // would end at 748; it is moved to 296..552.
    if (out.menuBottom > bottomLimit) {
        out.menuBottom = std::max(bottom, bottomLimit);
        out.menuTop = out.menuBottom - out.menuHeight;
    }
    // Measured from the corrected top, so it must come after both shifts. Twenty rows of 48, index
    // 10, button top 100 and window 600 give offset 488 and top 48, so the scroll is 488 - 52 =
    // 436 and the row lands on 100 again. A menu that fits whole does not scroll.
    out.scrollOffset = preferred <= maxHeight ? 0 : std::max(0.0, offset - (buttonTop - out.menuTop));
    return out;
}

DropdownGeometry::Placement DropdownGeometry::place(const QRectF &button, double windowWidth, double windowHeight,
    const QList<double> &itemHeights, int selectedIndex, bool rightToLeft)
{
    const QRectF inflated = inflate(button, rightToLeft);
    const double width = menuWidth(windowWidth, inflated);
    const Limits limits = menuLimits(
        inflated.top(), inflated.bottom(), windowHeight, itemHeights, selectedIndex < 0 ? 0 : selectedIndex);
    // menuLimits() can return a negative height when the window is lower than 96; the clamp turns
    // that into 0.
    const double height = std::clamp(limits.menuHeight, 0.0, maxMenuHeight(windowHeight));
    return {QRectF(menuLeft(windowWidth, inflated, width, rightToLeft), limits.menuTop, width, height),
        limits.scrollOffset};
}

std::pair<double, double> DropdownGeometry::backgroundStartBand(double selectedOffset, double menuHeight)
{
    // The last possible start is one row above the menu's end: offset 400 in a 256 high menu gives
    // the band 208..256. A menu lower than one row starts at 0.
    const double top = std::min(std::max(selectedOffset, 0.0), std::max(menuHeight - kItemHeight, 0.0));
    const double bottom = std::clamp(top + kItemHeight, std::min(kItemHeight, menuHeight), std::max(menuHeight, 0.0));
    return {top, bottom};
}

std::pair<double, double> DropdownGeometry::rowFadeInterval(int index, int count)
{
    // The unit is chosen so that the last row ends exactly at 1. For 3 rows it is 0.5 / 4.5, about
    // 0.111: row 0 fades from 0.61 to 0.78 and row 2 from 0.83 to 1. Each row starts one unit
    // after the one before and lasts one and a half, so neighbours overlap.
    const double unit = 0.5 / (count + 1.5);
    const double start = std::clamp(0.5 + (index + 1) * unit, 0.0, 1.0);
    const double end = std::clamp(start + 1.5 * unit, 0.0, 1.0);
    return {start, end};
}

} // namespace qorv
