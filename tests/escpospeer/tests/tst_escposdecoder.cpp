// The loopback printer's reading of a stream: well-formed tickets decode to their rasters, and
// every break of the framing is reported with its offset rather than printed.
#include "escposdecoder.h"

#include <QTest>

using namespace tillora::escpos;

namespace {

// Builds bytes from spaced hex text. Writing them as text lets a stream hold 00 bytes, at which a
// plain C string would end.
QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// ESC a '1' centres the line and FS '.' leaves the two-byte character mode. These five bytes put
// the first raster command at offset 5, the number many framing cases below expect.
const QByteArray start = hex("1B 61 31 1C 2E");
// Five line feeds, then GS V '0', the full cut: eight bytes in all.
const QByteArray end = hex("0A 0A 0A 0A 0A 1D 56 30");

} // namespace

class TestEscPosDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The raster header is GS v '0', a mode byte, then width in bytes and height in rows, both low
    // byte first: 02 00 and 02 00 mean 2 bytes (16 pixels) by 2 rows. Mode 2 doubles the height in
    // print, yet the decoded image stays 16 x 2, because scaling is left to asPrinted().
    void oneTicket()
    {
        // 16 x 2: row 0 = 80 01 (first and last pixel), row 1 = FF 00
        const QByteArray bytes = start + hex("1D 76 30 02 02 00 02 00 80 01 FF 00") + end;
        const DecodeResult r = decodeStream(bytes);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.tickets.size(), 1);
        const DecodedTicket &t = r.tickets.first();
        QCOMPARE(t.mode, 2);
        QCOMPARE(t.bytesPerRow, 2);
        QCOMPARE(t.bandHeights, QList<int>{2});
        QCOMPARE(t.image.size(), QSize(16, 2));
        // The highest bit of a byte is the leftmost pixel: 80 01 inks x = 0 and x = 15, and FF 00
        // inks x = 0 to 7.
        for (int x = 0; x < 16; ++x) {
            QCOMPARE(t.image.pixelIndex(x, 0), (x == 0 || x == 15) ? 1 : 0);
            QCOMPARE(t.image.pixelIndex(x, 1), x < 8 ? 1 : 0);
        }
        // Index 1 must also resolve to black and index 0 to white; the index checks alone would
        // pass with a swapped colour table.
        QCOMPARE(QColor(t.image.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(t.image.pixel(1, 0)), QColor(Qt::white));
    }

    // Two bands of one ticket, 1 and 2 rows high, join into one 8 x 3 image. Its rows are F0, 0F
    // and AA, so the left pixel goes ink, paper, ink, which shows that the second band starts
    // right below the first.
    void bandsStack()
    {
        const QByteArray bytes = start + hex("1D 76 30 00 01 00 01 00 F0") + hex("1D 76 30 00 01 00 02 00 0F AA") + end;
        const DecodeResult r = decodeStream(bytes);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const DecodedTicket &t = r.tickets.first();
        QCOMPARE(t.bandHeights, (QList<int>{1, 2}));
        QCOMPARE(t.image.size(), QSize(8, 3));
        QCOMPARE(t.image.pixelIndex(0, 0), 1);
        QCOMPARE(t.image.pixelIndex(0, 1), 0);
        QCOMPARE(t.image.pixelIndex(7, 1), 1);
        QCOMPARE(t.image.pixelIndex(0, 2), 1);
        QCOMPARE(t.image.pixelIndex(1, 2), 0);
    }

    // Bit 0 of the mode doubles the width and bit 1 the height, so the 8 x 2 raster comes out as
    // 16 x 4 in mode 3.
    void asPrintedSize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << 0 << QSize(8, 2);
        QTest::newRow("double width") << 1 << QSize(16, 2);
        QTest::newRow("double height") << 2 << QSize(8, 4);
        QTest::newRow("quadruple") << 3 << QSize(16, 4);
    }
    void asPrintedSize()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QByteArray band = hex("1D 76 30 00 01 00 02 00 80 01");
        // Byte 3 of the raster command is the mode; the remaining bytes are the same for every row
        // of the table.
        band[3] = char(mode);
        const DecodeResult r = decodeStream(start + band + end);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const QImage printed = asPrinted(r.tickets.first());
        QCOMPARE(printed.size(), size);
        // the first pixel's dot covers its whole printed cell; the next pixel stays paper
        const int sx = size.width() / 8;
        // The cell size follows from the expected size: for 16 x 4, sx = 16 / 8 = 2 and sy = 4 / 2
        // = 2.
        const int sy = size.height() / 2;
        for (int y = 0; y < sy; ++y)
            for (int x = 0; x < sx; ++x)
                QCOMPARE(printed.pixelIndex(x, y), 1);
        QCOMPARE(printed.pixelIndex(sx, 0), 0);
        // the second row's last pixel
        QCOMPARE(printed.pixelIndex(size.width() - 1, size.height() - 1), 1);
    }

    // The second ticket's alignment command directly follows the first one's cut, so a cut ends a
    // ticket but not the stream.
    void twoTicketsInOneStream()
    {
        const QByteArray one = start + hex("1D 76 30 00 01 00 01 00 FF") + end;
        const DecodeResult r = decodeStream(one + one);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.tickets.size(), 2);
    }

    // Expected offsets add up from the parts: 5 bytes of start, 8 of raster header, then the rows.
    // Rows therefore begin at 13, and a one-byte row ends its band at 14.
    void framingErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("offset");
        QTest::newRow("nothing") << QByteArray() << QString();
        QTest::newRow("no alignment") << hex("1C 2E 1D 76 30 00 01 00 01 00 FF") + end << QStringLiteral("offset 0");
        QTest::newRow("no raster") << start + end << QStringLiteral("offset 5");
        QTest::newRow("header cut") << start + hex("1D 76 30 00 01") << QStringLiteral("offset 5");
        // The header promises 2 x 2 = 4 bytes and 3 follow. The error points at the start of the
        // rows, while a cut header is reported at the start of its command.
        QTest::newRow("rows cut") << start + hex("1D 76 30 00 02 00 02 00 FF FF FF") << QStringLiteral("offset 13");
        QTest::newRow("zero height") << start + hex("1D 76 30 00 01 00 00 00") + end << QStringLiteral("offset 5");
        QTest::newRow("bad mode") << start + hex("1D 76 30 07 01 00 01 00 FF") + end << QStringLiteral("offset 5");
        // Each band is valid alone, but the second is 2 bytes wide after one of 1 byte. The offset
        // is that of the second command: 5 + 8 + 1 = 14.
        QTest::newRow("bands differ") << start + hex("1D 76 30 00 01 00 01 00 FF 1D 76 30 00 02 00 01 00 FF FF") + end
                                      << QStringLiteral("offset 14");
        QTest::newRow("no cut") << start + hex("1D 76 30 00 01 00 01 00 FF 0A 0A 0A 0A 0A")
                                << QStringLiteral("offset 14");
        // A wrong ending is reported where the ending begins, not at the byte that first differs.
        QTest::newRow("four feeds") << start + hex("1D 76 30 00 01 00 01 00 FF 0A 0A 0A 0A 1D 56 30")
                                    << QStringLiteral("offset 14");
        // The whole ticket takes 5 + 9 + 8 = 22 bytes, so the extra byte sits at offset 22.
        QTest::newRow("trailing byte") << start + hex("1D 76 30 00 01 00 01 00 FF") + end + hex("00")
                                       << QStringLiteral("offset 22");
    }
    void framingErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, offset);
        const DecodeResult r = decodeStream(bytes);
        QVERIFY(!r.ok());
        // Only the start of the message is fixed; the wording after the offset can change without
        // breaking these cases.
        QVERIFY2(r.error.startsWith(offset), qPrintable(r.error));
    }
};

QTEST_GUILESS_MAIN(TestEscPosDecoder)
#include "tst_escposdecoder.moc"
