#pragma once
// What the printer tests share: hex bytes written with spaces, and a receipt-like picture to
// send (a frame, a circle, a grey ramp across the threshold, Vietnamese text, on white).

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

namespace qorv::test {

inline QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

inline QImage receiptPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(20, 20, w - 40, h - 40);
    p.drawEllipse(QPoint(w / 2, h / 3), w / 5, w / 5);
    for (int x = 0; x < w; ++x) {
        const int g = x * 255 / w;
        p.setPen(QColor(g, g, g));
        p.drawLine(x, h / 2, x, h / 2 + 80);
    }
    QFont f;
    f.setPixelSize(48);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, h - 300, w, 200), Qt::AlignCenter, QStringLiteral("Hoá đơn bán hàng · Tổng 125,000"));
    return img;
}

inline QByteArray pngOf(const QImage &img)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

} // namespace qorv::test
