// The receipt's way to the printer's bytes: resizing, grey and threshold, packing, and the exact
// stream (golden bytes), with rasters taller than one raster command can carry.
#include "feat/printer/escposjob.h"
#include "feat/printer/monoraster.h"

#include "printtesthelpers.h"

#include <QTest>

using namespace qorv;
using qorv::test::hex;
using qorv::test::receiptPicture;

namespace {

// The fill keeps the colour's alpha, which the transparent case in threshold_data relies on.
QImage filled(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

} // namespace

class TestEscPosJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Grey is the weighted sum of the three channels rounded to the nearest whole number, and a
    // pixel prints when that grey is below 128. The worked sums below sit on both sides of that
    // line.
    void threshold_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("dot");
        QTest::newRow("black") << QColor(0, 0, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << false;
        QTest::newRow("grey 127 prints") << QColor(127, 127, 127) << true;
        QTest::newRow("grey 128 does not") << QColor(128, 128, 128) << false;
        // 0.299*255 = 76.245 -> 76; 0.587*255 = 149.685 -> 150; 0.114*255 = 29.07 -> 29
        QTest::newRow("red is dark") << QColor(255, 0, 0) << true;
        QTest::newRow("green is light") << QColor(0, 255, 0) << false;
        QTest::newRow("blue is dark") << QColor(0, 0, 255) << true;
        // 0.299*100 + 0.587*150 + 0.114*200 = 29.9 + 88.05 + 22.8 = 140.75 -> 141
        QTest::newRow("mixed light") << QColor(100, 150, 200) << false;
        // 0.299*200 + 0.587*100 + 0.114*50 = 59.8 + 58.7 + 5.7 = 124.2 -> 124
        QTest::newRow("mixed dark") << QColor(200, 100, 50) << true;
        // 0.299*128 + 0.587*127 + 0.114*128 = 38.272 + 74.549 + 14.592 = 127.413 -> 127
        QTest::newRow("just below the line") << QColor(128, 127, 128) << true;
        // 0.299*128 + 0.587*128 + 0.114*127 = 127.886 -> 128
        QTest::newRow("rounds up to the line") << QColor(128, 128, 127) << false;
        // Alpha is ignored: a fully transparent pixel is judged by its colour channels, so it is
        // not treated as white paper.
        QTest::newRow("transparent black still black") << QColor(0, 0, 0, 0) << true;
    }
    // Three pixels of one row fit in one byte, with the leftmost in the highest bit. Three dots
    // are therefore 1110 0000, or 0xE0, and the five low bits are padding.
    void threshold()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, dot);
        const MonoRaster r = raster::threshold(filled(3, 1, colour));
        QCOMPARE(r.width, 3);
        QCOMPARE(r.bits.size(), 1);
        QCOMPARE(r.dotAt(0, 0), dot);
        QCOMPARE(static_cast<unsigned char>(r.bits.at(0)), dot ? 0xE0 : 0x00); // padding bits stay 0
    }

    void pixelFormatsAgree_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("RGBA8888 (read in place)") << QImage::Format_RGBA8888;
        QTest::newRow("RGBX8888 (read in place)") << QImage::Format_RGBX8888;
        QTest::newRow("ARGB32 premultiplied (converted)") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGB888 (converted)") << QImage::Format_RGB888;
    }
    // Any difference from the original would mean that one pixel layout has its channels read in
    // the wrong order. The whole preparation is compared for both printer kinds, since it resizes
    // as well.
    void pixelFormatsAgree()
    {
        QFETCH(QImage::Format, format);
        // an opaque picture has the same pixels in every layout, so the same dots
        const QImage receipt = receiptPicture(1125, 700);
        const QImage other = receipt.convertToFormat(format);
        QCOMPARE(raster::threshold(other), raster::threshold(receipt));
        QCOMPARE(raster::prepare(other, PrinterKind::Lan, 300), raster::prepare(receipt, PrinterKind::Lan, 300));
        QCOMPARE(raster::prepare(other, PrinterKind::Bluetooth), raster::prepare(receipt, PrinterKind::Bluetooth));
    }

    void packingAndGoldenStream_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        // The two streams differ in one byte, the raster mode after 1D 76 30: 00 for Bluetooth, 02
        // for LAN. Then come 2 bytes per row and 2 rows, low byte first.
        QTest::addColumn<QByteArray>("golden");
        // 10 x 2: row 0 alternates black/white from black; row 1 is grey 127, grey 128, then white.
        QTest::newRow("Bluetooth, normal size")
            << PrinterKind::Bluetooth
            << hex("1B 61 31 1C 2E 1D 76 30 00 02 00 02 00 AA 80 80 00 0A 0A 0A 0A 0A 1D 56 30");
        QTest::newRow("LAN, double height")
            << PrinterKind::Lan << hex("1B 61 31 1C 2E 1D 76 30 02 02 00 02 00 AA 80 80 00 0A 0A 0A 0A 0A 1D 56 30");
    }
    void packingAndGoldenStream()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(QByteArray, golden);
        // Row 0 packs to AA 80: eight alternating pixels, then black and white with six padding
        // bits. In row 1 only the grey 127 prints, giving 80 00.
        QImage img = filled(10, 2, Qt::white);
        for (int x = 0; x < 10; x += 2)
            img.setPixelColor(x, 0, Qt::black);
        img.setPixelColor(0, 1, QColor(127, 127, 127));
        img.setPixelColor(1, 1, QColor(128, 128, 128));
        const MonoRaster r = raster::threshold(img);
        QCOMPARE(r.bytesPerRow(), 2);
        // Compared as spaced hex so that a failure shows readable bytes.
        QCOMPARE(escpos::encodeJob(r, escpos::modeFor(kind)).toHex(' '), golden.toHex(' '));
    }

    void resizeNearest()
    {
        // 5 x 3 source, each pixel its own colour; to width 3 the columns are 0, 1 and 3
        // (x * 5 / 3) and the proportional height 3 * 3 / 5 = 1 takes row 0.
        QImage src(5, 3, QImage::Format_ARGB32);
        // Red carries the column and green the row, so each output pixel tells which source pixel
        // it was taken from. Blending neighbours would give colours that do not match.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                src.setPixel(x, y, qRgb(x * 10, y * 10, 7));
        const QImage out = raster::resizeNearest(src, 3);
        QCOMPARE(out.size(), QSize(3, 1));
        QCOMPARE(out.pixel(0, 0), qRgb(0, 0, 7));
        QCOMPARE(out.pixel(1, 0), qRgb(10, 0, 7));
        QCOMPARE(out.pixel(2, 0), qRgb(30, 0, 7));
        // a given height of 5 from 3 rows takes rows 0 0 1 1 2 (y * 3 / 5)
        const QImage tall = raster::resizeNearest(src, 5, 5);
        QCOMPARE(tall.size(), QSize(5, 5));
        const int rows[] = {0, 0, 1, 1, 2};
        for (int y = 0; y < 5; ++y)
            QCOMPARE(tall.pixel(4, y), qRgb(40, rows[y] * 10, 7));
        // the same size is a copy
        QCOMPARE(raster::resizeNearest(src, 5, 3), src);
        // A null source or a width of 0 gives a null image, which receives no further processing
        // here.
        QVERIFY(raster::resizeNearest(QImage(), 10).isNull());
        QVERIFY(raster::resizeNearest(src, 0).isNull());
    }

    void receiptHeader_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        QTest::addColumn<int>("height"); // 0: none given
        QTest::addColumn<QSize>("prepared");
        QTest::addColumn<QByteArray>("header");
        // The height follows the width and is cut down to a whole number: 372 * 2400 / 1125 =
        // 793.6, so 793, which is 0x0319 and is sent as 19 03. The 2F is 47 bytes per row.
        QTest::newRow("Bluetooth keeps the proportion")
            << PrinterKind::Bluetooth << 0 << QSize(372, 793) << hex("1D 76 30 00 2F 00 19 03");
        // A given height replaces the proportional one: 800 is 0x0320, sent as 20 03. The 4A is 74
        // bytes per row.
        QTest::newRow("LAN takes the receipt's height")
            << PrinterKind::Lan << 800 << QSize(590, 800) << hex("1D 76 30 02 4A 00 20 03");
        // 590 * 2400 / 1125 = 1258.67, cut to 1258, or 0x04EA.
        QTest::newRow("LAN without a height keeps the proportion")
            << PrinterKind::Lan << 0 << QSize(590, 1258) << hex("1D 76 30 02 4A 00 EA 04");
    }
    void receiptHeader()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(int, height);
        QFETCH(QSize, prepared);
        QFETCH(QByteArray, header);
        const QImage receipt = receiptPicture(1125, 2400);
        // The table's 0 must become "no height" here. Passed on as a real height, 0 gives an empty
        // job, as nothingToEncode shows.
        const std::optional<int> h = height > 0 ? std::optional<int>(height) : std::nullopt;
        const MonoRaster r = raster::prepare(receipt, kind, h);
        QCOMPARE(QSize(r.width, r.height), prepared);
        const QByteArray job = escpos::receiptJob(receipt, kind, h);
        // Five opening bytes, one raster header of eight, the dots, then eight closing bytes: five
        // line feeds and the three-byte cut. One header is enough because each height here is
        // below 65,536.
        QCOMPARE(job.size(), 5 + 8 + r.bits.size() + 8);
        QCOMPARE(job.left(5), hex("1B 61 31 1C 2E"));
        QCOMPARE(job.mid(5, 8).toHex(' '), header.toHex(' '));
        QCOMPARE(job.mid(13, r.bits.size()), r.bits);
        QCOMPARE(job.right(8), hex("0A 0A 0A 0A 0A 1D 56 30"));
        // the one-pass preparation is the resize followed by the threshold
        QCOMPARE(r, raster::threshold(raster::resizeNearest(receipt, r.width, r.height)));
        // the padding bits past the width print nothing
        const int stride = r.bytesPerRow();
        // Selects the unused low bits of a row's last byte: 372 % 8 = 4 gives 0x0F, and 590 % 8 =
        // 6 gives 0x03. It needs a width that is not a multiple of 8; otherwise the mask would be
        // 0xFF and cover real dots.
        const unsigned char padMask = static_cast<unsigned char>(0xFFu >> (r.width % 8));
        for (int y = 0; y < r.height; ++y)
            QCOMPARE(static_cast<unsigned char>(r.bits.at(qsizetype(y) * stride + stride - 1)) & padMask, 0);
    }

    // Bytes per row are the width divided by 8, rounded up: 372 needs 47 bytes (376 bits) and 590
    // needs 74 (592 bits).
    void widthsByKind_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bytesPerRow");
        QTest::newRow("Bluetooth") << PrinterKind::Bluetooth << 372 << 47;
        QTest::newRow("LAN") << PrinterKind::Lan << 590 << 74;
    }
    void widthsByKind()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(int, width);
        QFETCH(int, bytesPerRow);
        // The raster's width comes from how the printer is reached; a 58 mm or an 80 mm roll on
        // that printer takes the same bytes.
        QCOMPARE(raster::widthFor(kind), width);
        // An all-black source makes the edge exact. The loop below runs past the width into the
        // padding, 4 columns for Bluetooth and 2 for LAN, where no dot may appear.
        const MonoRaster r = raster::prepare(filled(1125, 30, Qt::black), kind, 10);
        QCOMPARE(r.width, width);
        QCOMPARE(r.bytesPerRow(), bytesPerRow);
        QCOMPARE(r.height, 10);
        // every pixel of a black picture is a dot; the padding is not
        for (int x = 0; x < bytesPerRow * 8; ++x)
            QCOMPARE(r.dotAt(x, 9), x < width);
    }

    // The header counts rows in two bytes, so one command carries at most 65,535. A taller raster
    // is split into full bands and a remainder: 70,000 - 65,535 = 4,465.
    void bands_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("bands");
        QTest::newRow("one row") << 1 << QList<int>{1};
        QTest::newRow("exactly one command") << 65535 << QList<int>{65535};
        QTest::newRow("one row more") << 65536 << QList<int>{65535, 1};
        QTest::newRow("a long order") << 70000 << QList<int>{65535, 4465};
        QTest::newRow("two full commands") << 131070 << QList<int>{65535, 65535};
        QTest::newRow("three") << 131071 << QList<int>{65535, 65535, 1};
    }
    void bands()
    {
        QFETCH(int, height);
        QFETCH(QList<int>, bands);
        // each row holds its own index, so a lost or doubled row shows
        MonoRaster r;
        r.width = 16;
        r.height = height;
        r.bits.resize(qsizetype(2) * height);
        for (int y = 0; y < height; ++y) {
            // Two bytes hold the index up to 65,535; after that it starts again from 0, so row
            // 65,536 looks like row 0. Neighbouring rows still differ.
            r.bits[2 * y] = char(y >> 8);
            r.bits[2 * y + 1] = char(y & 0xFF);
        }
        const QByteArray job = escpos::encodeJob(r, escpos::RasterMode::DoubleHeight);
        // Each band adds its own eight-byte header, while the opening and closing bytes appear
        // once for the whole job. Feeding or cutting between bands would split the receipt.
        QCOMPARE(job.size(), 5 + 8 * bands.size() + r.bits.size() + 8);
        QCOMPARE(job.left(5), hex("1B 61 31 1C 2E"));
        qsizetype at = 5;
        qsizetype row = 0;
        // Walks the job band by band: "at" is the position in the stream, "row" the first raster
        // row of the band. Each band must begin exactly where the last one ended.
        for (const int rows : bands) {
            QByteArray header = hex("1D 76 30 02 02 00");
            // The row count goes low byte first: 4,465 is 0x1171, so 71 and then 11.
            header.append(char(rows & 0xFF));
            header.append(char(rows >> 8));
            QCOMPARE(job.mid(at, 8).toHex(' '), header.toHex(' '));
            at += 8;
            QCOMPARE(job.mid(at, 2 * rows), r.bits.mid(2 * row, 2 * rows));
            at += 2 * rows;
            row += rows;
        }
        QCOMPARE(row, height);
        QCOMPARE(job.mid(at), hex("0A 0A 0A 0A 0A 1D 56 30"));
    }

    // Input that cannot be printed gives an empty byte array, without even the opening or closing
    // bytes, so a caller can test for emptiness before sending.
    void nothingToEncode()
    {
        QVERIFY(escpos::encodeJob(MonoRaster{}, escpos::RasterMode::Normal).isEmpty());
        QVERIFY(escpos::receiptJob(QImage(), PrinterKind::Lan, 100).isEmpty());
        QVERIFY(escpos::receiptJob(filled(100, 100, Qt::black), PrinterKind::Lan, 0).isEmpty());
        QVERIFY(escpos::receiptJobFromPng(QByteArray("not a png"), PrinterKind::Bluetooth).isEmpty());
        // a row wider than the command's two-byte count cannot be sent
        MonoRaster wide;
        // This makes 65,536 bytes per row, one more than the two-byte count can hold. The bits
        // match the size, so the width alone causes the refusal.
        wide.width = 8 * 65536;
        wide.height = 1;
        wide.bits = QByteArray(65536, '\0');
        QVERIFY(escpos::encodeJob(wide, escpos::RasterMode::Normal).isEmpty());
        // bits that do not match the size are refused, not read past
        MonoRaster torn;
        // A width of 8 and a height of 4 need 4 bytes, one more than is given below.
        torn.width = 8;
        torn.height = 4;
        torn.bits = QByteArray(3, '\0');
        QVERIFY(escpos::encodeJob(torn, escpos::RasterMode::Normal).isEmpty());
    }

    // PNG keeps each pixel unchanged, so decoding the picture first must give the same job as
    // encoding the image directly, both with and without a given height.
    void fromPng()
    {
        const QImage receipt = receiptPicture(1125, 900);
        const QByteArray png = qorv::test::pngOf(receipt);
        QCOMPARE(escpos::receiptJobFromPng(png, PrinterKind::Bluetooth),
            escpos::receiptJob(receipt, PrinterKind::Bluetooth));
        QCOMPARE(
            escpos::receiptJobFromPng(png, PrinterKind::Lan, 300), escpos::receiptJob(receipt, PrinterKind::Lan, 300));
    }
};

QTEST_MAIN(TestEscPosJob)
#include "tst_escposjob.moc"
