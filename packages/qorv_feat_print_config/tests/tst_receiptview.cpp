// The receipt view as the preview shows and prints it: the default bill template of a paid bill
// drawn 375 points wide on opaque white, every piece of the model drawn, the QR code at its size,
// shrinking values kept at or above the smallest size; captured at three pixels per point into an
// opaque 1125-pixel-wide picture with the text in black (a long bill too), and nothing when the
// view is gone. No QML warning is allowed. ctest runs it with the software renderer and, under
// Xvfb, on the graphics stack the desktop uses.

#include "feat/preview/receiptcapture.h"
#include "feat/preview/receiptmodel.h"

#include "assets.h"
#include "theme/theme.h"

#include <QCoroTask>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "receipttesthelpers.h"

#ifdef RECEIPT_QR_DECODER
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#endif

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kView = QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/ReceiptView.qml");

void collect(QQuickItem *root, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : root->childItems()) {
        out << child;
        collect(child, out);
    }
}

QList<QQuickItem *> named(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> all;
    collect(root, all);
    all.removeIf([&](QQuickItem *i) { return i->objectName() != name; });
    return all;
}

QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    QList<QQuickItem *> all;
    collect(root, all);
    for (QQuickItem *i : all) {
        if (i->inherits("QQuickText") && i->property("text").toString() == text)
            return i;
    }
    return nullptr;
}

/// The text of the QR code in the picture, when a decoder is at hand; nothing otherwise.
std::optional<QString> decodedQr(const QImage &picture)
{
#ifdef RECEIPT_QR_DECODER
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView image(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(image, hints);
    if (!result.isValid())
        return QString();
    return QString::fromStdString(result.text());
#else
    Q_UNUSED(picture)
    return std::nullopt;
#endif
}

int darkPixels(const QImage &img)
{
    int dark = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(line[x]) < 64 ? 1 : 0;
    }
    return dark;
}
} // namespace

class TestReceiptView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QStringList warnings;
    ReceiptModel model;
    QQuickItem *view = nullptr;

    void noWarnings() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n')))); }

    /// The view of `input`, on the window.
    QQuickItem *show(const ReceiptInput &input)
    {
        delete view;
        view = nullptr;
        model.setInput(input);
        QQmlComponent component(engine.get(), QUrl(kView));
        QObject *made = component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
        if (!made) {
            warnings << component.errorString();
            return nullptr;
        }
        view = qobject_cast<QQuickItem *>(made);
        view->setParentItem(window->contentItem());
        window->resize(400, int(view->height()) + 10);
        QTest::qWait(30);
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        Theme::installFontSubstitutions();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        connect(engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const auto &e : errors)
                warnings << e.toString();
        });
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase()
    {
        delete view;
        view = nullptr;
        window.reset();
        engine.reset();
    }
    void cleanup() { noWarnings(); }

    void defaultBillIsDrawnAndCaptured()
    {
        PrintFillValues values;
        values.portalLink = QStringLiteral("https://tracuu.example.vn");
        values.invoicePattern = QStringLiteral("1C24TAA");
        QQuickItem *v = show(receiptInputOf(defaultTemplate(1), paidCafeBill(3), 1, values));
        QVERIFY(v);
        QCOMPARE(v->objectName(), QStringLiteral("receiptView"));
        QCOMPARE(v->width(), 375.0);
        QVERIFY(v->height() > 600);
        QCOMPARE(v->property("color").value<QColor>(), QColor(Qt::white));
        // One drawn piece per piece of the model, and the pieces fill the view's height.
        QCOMPARE(named(v, QStringLiteral("receiptPieces")).size(), 1);
        for (int i = 0; i < model.rowCount(); ++i)
            QCOMPARE(named(v, QStringLiteral("receiptPiece_%1").arg(i)).size(), 1);
        const QList<QQuickItem *> qr = named(v, QStringLiteral("receiptQrCode"));
        QCOMPARE(qr.size(), 1);
        QCOMPARE(qr.first()->width(), 150.0);
        QCOMPARE(qr.first()->height(), 150.0);
        QVERIFY(qr.first()->property("text").toString().startsWith(values.portalLink));
        QVERIFY(textItem(v, QStringLiteral("HÓA ĐƠN BÁN HÀNG")));

        const std::optional<QImage> shot = QCoro::waitFor(captureReceipt(v));
        QVERIFY(shot);
        QCOMPARE(shot->width(), 1125);
        QCOMPARE(shot->height(), qRound(v->height() * kReceiptPixelRatio));
        QVERIFY(!shot->hasAlphaChannel());
        QCOMPARE(shot->pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(shot->pixelColor(1124, shot->height() - 1), QColor(Qt::white));
        QVERIFY2(darkPixels(*shot) > 20000, "the text and the QR code print black");
        // The printed code reads back as the look-up address.
        const QRectF box = qr.first()->mapRectToItem(v, QRectF(0, 0, 150, 150)).adjusted(-20, -20, 20, 20);
        const QRect pixels(qRound(box.x() * kReceiptPixelRatio), qRound(box.y() * kReceiptPixelRatio),
            qRound(box.width() * kReceiptPixelRatio), qRound(box.height() * kReceiptPixelRatio));
        const std::optional<QString> read = decodedQr(shot->copy(pixels));
        if (read)
            QCOMPARE(*read, qr.first()->property("text").toString());
    }

    void longValuesShrinkButNotBelowTheSmallest_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("a long look-up code shrinks")
            << QStringLiteral("TaxAuthorityCode") << QStringLiteral("M1-24-ABCDE-0000012345-9876543210") << true;
        QTest::newRow("an absurdly long one stops at 12")
            << QStringLiteral("TaxAuthorityCode") << QStringLiteral("M1-").repeated(60) << true;
        QTest::newRow("a long customer name wraps at its size")
            << QStringLiteral("CustomerName")
            << QStringLiteral("Công ty trách nhiệm hữu hạn thương mại dịch vụ Ánh Dương Phương Nam") << false;
    }
    void longValuesShrinkButNotBelowTheSmallest()
    {
        QFETCH(QString, code);
        QFETCH(QString, value);
        QFETCH(bool, shrinks);
        OrderModelMB bill = paidCafeBill(1);
        bill.taxAuthorityCode = code == QLatin1String("TaxAuthorityCode") ? value : QString();
        bill.customerName = code == QLatin1String("CustomerName") ? value : QString();
        QQuickItem *v = show(receiptInputOf(defaultTemplate(1), bill, 1));
        QVERIFY(v);
        QQuickItem *text = textItem(v, value);
        QVERIFY(text);
        const int size = text->property("fontInfo").toMap().value(QStringLiteral("pixelSize")).toInt();
        QVERIFY2(size >= 12, qPrintable(QString::number(size)));
        if (shrinks) {
            QVERIFY(size < 16);
            QCOMPARE(text->property("lineCount").toInt(), 1);
        } else {
            QCOMPARE(size, 18);
            QVERIFY(text->property("lineCount").toInt() > 1);
        }
    }

    void kitchenTableIsOneGrid()
    {
        OrderModelMB bill = paidCafeBill(3);
        // The name column alone: no header or footer rows, no unit column.
        QList<LastPrintConfig> kitchen;
        for (const LastPrintConfig &r : defaultTemplate(1)) {
            if (r.lastPrintConfigDetail->code == QLatin1String("ProductName"))
                kitchen << r;
        }
        QQuickItem *v = show(receiptInputOf(kitchen, bill, 2));
        QVERIFY(v);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(textItem(v, QStringLiteral("TÊN MÓN")));
        const std::optional<QImage> shot = QCoro::waitFor(captureReceipt(v));
        QVERIFY(shot);
        QCOMPARE(shot->width(), 1125);
        // The grid closes under the third line: the last point of the picture is a black line.
        const int bottom = shot->height() - 2;
        QVERIFY2(qGray(shot->pixel(shot->width() / 2, bottom)) < 64, "a bottom border under the last line");
        // And its left edge runs from the first line's top to the last line's bottom.
        QVERIFY(qGray(shot->pixel(1, 16 * 3 + 10)) < 64);
        QVERIFY(qGray(shot->pixel(1, bottom - 10)) < 64);
    }

    void nothingWhenTheViewIsGone()
    {
        QVERIFY(!QCoro::waitFor(captureReceipt(nullptr)));
        // A view on no window cannot be drawn.
        QQmlComponent component(engine.get(), QUrl(kView));
        std::unique_ptr<QObject> loose(component.create());
        QVERIFY(loose);
        QVERIFY(!QCoro::waitFor(captureReceipt(qobject_cast<QQuickItem *>(loose.get()))));
        // Taken away while it is being drawn.
        QQuickItem *v = show(receiptInputOf(defaultTemplate(1), paidCafeBill(1), 1));
        QVERIFY(v);
        auto task = captureReceipt(v);
        delete view;
        view = nullptr;
        QVERIFY(!QCoro::waitFor(std::move(task)));
    }

    void longBillIsDrawnWhole()
    {
        // Far higher than a graphics card draws at once: drawn in bands there, whole here.
        QQuickItem *v = show(receiptInputOf(defaultTemplate(1), paidCafeBill(60), 1));
        QVERIFY(v);
        QVERIFY(v->height() * kReceiptPixelRatio > 16384);
        const std::optional<QImage> shot = QCoro::waitFor(captureReceipt(v));
        QVERIFY(shot);
        QCOMPARE(shot->size(), QSize(1125, qRound(v->height() * kReceiptPixelRatio)));
        // The footer is drawn at the bottom, the shop's name at the top.
        QVERIFY(darkPixels(shot->copy(0, 0, 1125, 300)) > 1000);
        QVERIFY(darkPixels(shot->copy(0, shot->height() - 3000, 1125, 3000)) > 10000);
    }

    void emptyReceiptIsAWhiteStrip()
    {
        QQuickItem *v = show(ReceiptInput{});
        QVERIFY(v);
        QCOMPARE(v->width(), 375.0);
        const std::optional<QImage> shot = QCoro::waitFor(captureReceipt(v));
        QVERIFY(shot);
        QCOMPARE(shot->width(), 1125);
        QCOMPARE(darkPixels(*shot), 0);
    }
};

QTEST_MAIN(TestReceiptView)
#include "tst_receiptview.moc"
