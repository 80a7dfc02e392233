#include "receiptcapture.h"

#include "printerlog.h"

#include <QCoroSignal>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>

#include <chrono>

namespace qorv {

namespace {
/// A window that never draws again (hidden, or its scene gone) must not hold a print forever.
constexpr std::chrono::milliseconds kGrabTimeout{5000};
} // namespace

QCoro::Task<std::optional<QImage>> captureReceipt(QQuickItem *view)
{
    QPointer<QQuickItem> guard(view);
    if (!guard || !guard->window() || guard->width() <= 0 || guard->height() <= 0) {
        qCWarning(lcPrinter) << "the receipt view is not on a window: nothing to capture";
        co_return std::nullopt;
    }
    const QSize target = (guard->size() * kReceiptPixelRatio).toSize();
    QSharedPointer<QQuickItemGrabResult> grab = guard->grabToImage(target);
    if (!grab) {
        qCWarning(lcPrinter) << "the receipt view could not be drawn";
        co_return std::nullopt;
    }
    const auto ready = co_await qCoro(grab.data(), &QQuickItemGrabResult::ready, kGrabTimeout);
    if (!ready.has_value() || !guard) {
        qCWarning(lcPrinter) << "the receipt view was gone before it was drawn";
        co_return std::nullopt;
    }
    const QImage drawn = grab->image();
    if (drawn.isNull()) {
        qCWarning(lcPrinter) << "the receipt view was drawn empty";
        co_return std::nullopt;
    }
    // Paper is white: whatever the view left transparent prints as paper.
    QImage flat(drawn.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, drawn);
    painter.end();
    co_return flat;
}

} // namespace qorv
