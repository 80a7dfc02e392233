#pragma once

#include <QCoroTask>
#include <QImage>

#include <optional>

class QQuickItem;

namespace qorv {

/// Three image pixels per point: the 375-point receipt becomes 1125 pixels wide.
inline constexpr double kReceiptPixelRatio = 3.0;

/// Draws the receipt view `view` (wherever it is shown) into an image at kReceiptPixelRatio, on an
/// opaque white ground; nothing when the view is gone or cannot be drawn.
QCoro::Task<std::optional<QImage>> captureReceipt(QQuickItem *view);

} // namespace qorv
