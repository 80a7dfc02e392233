#include "receiptcapture.h"

#include "printerlog.h"

#include <QCoroSignal>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>

#include <chrono>

namespace qorv {

namespace {
/// A window that never draws again (hidden, or its scene gone) must not hold a print forever.
constexpr std::chrono::milliseconds kGrabTimeout{5000};
/// On a graphics card a long bill is drawn in bands of this many points: a card draws no picture
/// higher than its largest texture (often 8,192 or 16,384 pixels), and a 30-line bill is 16,000.
/// The software renderer has no such limit and draws the whole view at once.
constexpr double kBandPoints = 1000;

bool drawsOnTheCard(QQuickWindow *window)
{
    const QSGRendererInterface *renderer = window->rendererInterface();
    return !renderer || renderer->graphicsApi() != QSGRendererInterface::Software;
}

QSize pixelsOf(QSizeF points)
{
    return QSize(qRound(points.width() * kReceiptPixelRatio), qRound(points.height() * kReceiptPixelRatio));
}

QCoro::Task<QImage> grabbed(QQuickItem *item, QSize target)
{
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab)
        co_return QImage();
    const auto ready = co_await qCoro(grab.data(), &QQuickItemGrabResult::ready, kGrabTimeout);
    co_return ready.has_value() ? grab->image() : QImage();
}
} // namespace

QCoro::Task<std::optional<QImage>> captureReceipt(QQuickItem *view)
{
    QPointer<QQuickItem> guard(view);
    if (!guard || !guard->window() || guard->width() <= 0 || guard->height() <= 0) {
        qCWarning(lcPrinter) << "the receipt view is not on a window: nothing to capture";
        co_return std::nullopt;
    }
    const double width = guard->width();
    const double height = guard->height();
    // Paper is white: whatever the view leaves transparent prints as paper.
    QImage flat(pixelsOf({width, height}), QImage::Format_RGB32);
    flat.fill(Qt::white);
    if (!drawsOnTheCard(guard->window())) {
        const QImage drawn = co_await grabbed(guard, flat.size());
        if (!guard || drawn.isNull()) {
            qCWarning(lcPrinter) << "the receipt view was gone before it was drawn";
            co_return std::nullopt;
        }
        QPainter painter(&flat);
        painter.drawImage(0, 0, drawn);
        painter.end();
        co_return flat;
    }
    QQmlEngine *engine = qmlEngine(guard);
    if (!engine) {
        qCWarning(lcPrinter) << "the receipt view has no QML engine to draw its bands";
        co_return std::nullopt;
    }
    QQmlComponent bandOf(engine);
    bandOf.setData("import QtQuick\nShaderEffectSource { hideSource: false; smooth: false }", QUrl());
    for (double top = 0; top < height; top += kBandPoints) {
        const QRectF band(0, top, width, std::min(kBandPoints, height - top));
        const QSize target = pixelsOf(band.size());
        // Parented to the window's content: gone with the window if that goes first.
        QPointer<QQuickItem> source(qobject_cast<QQuickItem *>(bandOf.create()));
        const auto dropSource = qScopeGuard([&source] { delete source.data(); });
        if (!source) {
            qCWarning(lcPrinter) << "a band of the receipt could not be made:" << bandOf.errorString();
            co_return std::nullopt;
        }
        source->setProperty("sourceItem", QVariant::fromValue(guard.data()));
        source->setProperty("sourceRect", band);
        source->setProperty("textureSize", target);
        source->setSize(band.size());
        // Drawn into the capture only, beside the window where nobody sees it.
        source->setX(-2 * width);
        source->setParentItem(guard->window()->contentItem());
        const QImage drawn = co_await grabbed(source, target);
        if (!guard || !source) {
            qCWarning(lcPrinter) << "the receipt view was gone before it was drawn";
            co_return std::nullopt;
        }
        if (drawn.isNull()) {
            qCWarning(lcPrinter) << "a band of the receipt was drawn empty";
            co_return std::nullopt;
        }
        QPainter painter(&flat);
        painter.drawImage(QPoint(0, qRound(top * kReceiptPixelRatio)), drawn);
    }
    co_return flat;
}

} // namespace qorv
