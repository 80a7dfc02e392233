#include "receiptqrcode.h"

#include "printerlog.h"
#include "receiptcapture.h"

#include <QPainter>

#include <qrencode.h>

namespace qorv {

std::optional<QImage> qrModules(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) {
        qCWarning(lcPrinter) << "no QR code for a text of" << utf8.size() << "bytes";
        return std::nullopt;
    }
    const int n = code->width;
    QImage img(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < n; ++x)
            line[x] = (code->data[y * n + x] & 1) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    QRcode_free(code);
    return img;
}

ReceiptQrCode::ReceiptQrCode(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setFillColor(Qt::white);
    // Sampled as it is: a scaled code keeps its square modules.
    setSmooth(false);
}

void ReceiptQrCode::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Drawn at the captured ticket's resolution, so the printed code is as sharp as on screen.
    setTextureSize((newGeometry.size() * kReceiptPixelRatio).toSize());
}

void ReceiptQrCode::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_modules = qrModules(text);
    emit textChanged();
    update();
}

void ReceiptQrCode::paint(QPainter *painter)
{
    if (!m_modules)
        return;
    const QRectF box(0, 0, width(), height());
    // Nearest-neighbour scaling keeps every module a crisp square.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(box, *m_modules);
}

} // namespace qorv
