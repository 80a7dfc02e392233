// The files an invoice leaves on the machine: the day's PDF name, the image name made only from
// an id of digits, names that would leave the documents folder refused, Base64 that does not
// decode refused, and a shorter file written over a longer one keeping nothing of its tail.
#include "pdf/invoicefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv::invoice;

// Exercises the static helpers that name, place, decode and write invoice files, calling them
// directly with no session or server. Table-driven tests pair each input with an expected value,
// where an empty string, empty bytes or false stands for a refusal. The two write tests go through
// the real file system instead. Every test builds its own input, so the order they run in does not
// matter.
class TestInvoiceFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePdfIsNamedByTheDay()
    {
        QCOMPARE(InvoiceFiles::pdfFileName(QDate(2024, 5, 7)), QStringLiteral("INV_2024-05-07.pdf"));
        QCOMPARE(InvoiceFiles::pdfFileName(QDate(2026, 12, 28)), QStringLiteral("INV_2026-12-28.pdf"));
        // An invalid date gives an empty name, so a caller can detect it before building a path.
        QCOMPARE(InvoiceFiles::pdfFileName(QDate()), QString());
    }

    void theImageNameTakesOnlyDigits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("an id") << "7"
                               << "invoice_7.png";
        QTest::newRow("a long id") << "123456789012345678"
                                   << "invoice_123456789012345678.png";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a parent folder") << "../7"
                                         << "";
        QTest::newRow("a path") << "7/../../etc"
                                << "";
        QTest::newRow("a backslash") << "..\\7"
                                     << "";
        QTest::newRow("a sign") << "-7"
                                << "";
        QTest::newRow("blanks") << " 7"
                                << "";
        QTest::newRow("a fraction") << "7.5"
                                    << "";
        QTest::newRow("letters") << "7abc"
                                 << "";
        // These 19 digits would still fit a signed 64-bit integer, so the refusal comes from
        // length and not from overflow; the 18-digit row above passes.
        QTest::newRow("too long") << "1234567890123456789"
                                  << "";
        // Arabic-Indic seven counts as a digit for QChar::isDigit, so the check has to be limited
        // to 0-9.
        QTest::newRow("other digits") << QStringLiteral("٧") << "";
    }
    void theImageNameTakesOnlyDigits()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        const auto made = InvoiceFiles::imageFileName(id);
        QCOMPARE(made.value_or(QString()), name);
    }

    void aNameStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a plain name") << "INV_2024-05-07.pdf" << true;
        QTest::newRow("a sub-folder") << "a/b.pdf" << false;
        QTest::newRow("a parent") << ".." << false;
        QTest::newRow("a backslash") << "a\\b.pdf" << false;
        QTest::newRow("empty") << "" << false;
    }
    void aNameStaysInItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const auto path = InvoiceFiles::pathIn(QStringLiteral("/tmp/docs"), name);
        // Checked before the dereference below, because QCOMPARE leaves the function on a
        // mismatch.
        QCOMPARE(path.has_value(), accepted);
        if (accepted)
            QCOMPARE(*path, QStringLiteral("/tmp/docs/") + name);
    }

    void onlyBase64IsAPdf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("valid") << "JVBERi0xLjQK" << QByteArray("%PDF-1.4\n");
        // Blanks at either end are dropped before decoding, unlike a stray character inside the
        // text.
        QTest::newRow("around blanks") << "  JVBERi0xLjQK\n" << QByteArray("%PDF-1.4\n");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("not base64") << "<html>lỗi</html>" << QByteArray();
        // Qt's default decoding skips illegal characters and would turn this into the same bytes
        // as the valid row, so the decoder has to be strict.
        QTest::newRow("a broken end") << "JVBERi0x*LjQK" << QByteArray();
    }
    void onlyBase64IsAPdf()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // A refusal is turned into empty bytes, matching the table's empty cells.
        QCOMPARE(InvoiceFiles::decodePdf(text).value_or(QByteArray()), bytes);
    }

    // A shorter PDF over a longer one: the file is exactly the new bytes.
    void aShorterFileOverALongerOne()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(InvoiceFiles::pdfFileName(QDate(2024, 5, 7)));
        QVERIFY(InvoiceFiles::writeReplacing(path, QByteArray(4096, 'L')));
        // Ten bytes over 4096: without truncation, 4086 'L' bytes would follow the new text.
        QVERIFY(InvoiceFiles::writeReplacing(path, QByteArray("%PDF-short")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-short"));
    }

    // A folder that cannot take the file leaves nothing and says so.
    void aWriteThatCannotHappenFails()
    {
        // The parent folder does not exist, and the write is expected to report false rather than
        // create it.
        QVERIFY(!InvoiceFiles::writeReplacing(QStringLiteral("/nonexistent-folder-xyz/INV.pdf"), "x"));
    }
};

QTEST_GUILESS_MAIN(TestInvoiceFiles)
#include "tst_invoicefiles.moc"
