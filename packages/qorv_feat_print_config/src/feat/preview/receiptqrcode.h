#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include <optional>

namespace qorv {

/// The modules of a QR code of `text` (UTF-8, error correction M), one pixel each, black on
/// white; nothing when the text is empty or too long for a code.
[[nodiscard]] std::optional<QImage> qrModules(const QString &text);

/// The receipt's QR code: the code of `text` filling the item's square, drawn sharp at any size
/// (each module a whole block of pixels of the target).
class ReceiptQrCode : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit ReceiptQrCode(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    std::optional<QImage> m_modules;
};

} // namespace qorv
