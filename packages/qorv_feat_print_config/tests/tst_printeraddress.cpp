// Which stored addresses the printer path may connect to.
#include "feat/printer/printeraddress.h"

#include <QTest>

using namespace qorv;

// Runs two string predicates, isPrinterIPv4 and isBluetoothAddress, over tables of texts with the
// expected verdict. Qt Test pairs each check with the slot of the same name ending in _data and
// calls it once per row. The column names in addColumn must match the QFETCH variables, in name
// and type. No row depends on another, so a new case is just a new row.
class TestPrinterAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ipv4_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("private") << QStringLiteral("192.168.1.100") << true;
        QTest::newRow("ten") << QStringLiteral("10.0.0.1") << true;
        QTest::newRow("loopback") << QStringLiteral("127.0.0.1") << true;
        // 254 as first part passes while 224 and 239 are refused below, so the multicast refusal
        // has to be a range that ends, not a plain upper limit.
        QTest::newRow("top values") << QStringLiteral("254.255.255.255") << true;
        QTest::newRow("zero parts") << QStringLiteral("172.16.0.0") << true;
        // QString() is a null string, so the check must cope with a text that has no parts at all.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("part over 255") << QStringLiteral("192.168.1.256") << false;
        QTest::newRow("three parts") << QStringLiteral("192.168.1") << false;
        QTest::newRow("five parts") << QStringLiteral("192.168.1.1.1") << false;
        QTest::newRow("trailing dot") << QStringLiteral("192.168.1.1.") << false;
        QTest::newRow("leading dot") << QStringLiteral(".192.168.1.1") << false;
        QTest::newRow("empty part") << QStringLiteral("192..1.1") << false;
        // The value 1 is in range, but some address parsers read a leading zero as octal, so the
        // spelling itself is refused.
        QTest::newRow("leading zero") << QStringLiteral("192.168.01.1") << false;
        QTest::newRow("four digits") << QStringLiteral("192.168.0001.1") << false;
        QTest::newRow("one number") << QStringLiteral("3232235876") << false;
        QTest::newRow("hex part") << QStringLiteral("0xC0.168.1.1") << false;
        QTest::newRow("host name") << QStringLiteral("printer.local") << false;
        QTest::newRow("localhost") << QStringLiteral("localhost") << false;
        QTest::newRow("with port") << QStringLiteral("192.168.1.100:9100") << false;
        QTest::newRow("with scheme") << QStringLiteral("tcp://192.168.1.100") << false;
        QTest::newRow("leading space") << QStringLiteral(" 192.168.1.100") << false;
        QTest::newRow("trailing space") << QStringLiteral("192.168.1.100 ") << false;
        QTest::newRow("inner space") << QStringLiteral("192.168. 1.100") << false;
        // In a regular expression a plain $ also matches before a final newline, so a pattern
        // anchored that way would let this row through.
        QTest::newRow("newline") << QStringLiteral("192.168.1.100\n") << false;
        QTest::newRow("IPv6") << QStringLiteral("fe80::1") << false;
        QTest::newRow("IPv6 loopback") << QStringLiteral("::1") << false;
        QTest::newRow("IPv4-mapped IPv6") << QStringLiteral("::ffff:192.168.1.1") << false;
        QTest::newRow("sign") << QStringLiteral("+192.168.1.1") << false;
        QTest::newRow("negative") << QStringLiteral("192.168.-1.1") << false;
        // QChar::isDigit is true for these digits too, so the check has to compare with '0' to
        // '9'.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٩٢.١٦٨.١.١") << false;
        QTest::newRow("full-width digits") << QStringLiteral("１９２.168.1.1") << false;
        QTest::newRow("unspecified") << QStringLiteral("0.0.0.0") << false;
        // A first part of 0 is refused whatever follows, while zeros in later parts pass, as in
        // 172.16.0.0.
        QTest::newRow("this network") << QStringLiteral("0.1.2.3") << false;
        QTest::newRow("multicast") << QStringLiteral("224.0.0.1") << false;
        QTest::newRow("multicast top") << QStringLiteral("239.255.255.250") << false;
        QTest::newRow("broadcast") << QStringLiteral("255.255.255.255") << false;
    }
    void ipv4()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(printeraddress::isPrinterIPv4(text), accepted);
    }

    void bluetooth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper case") << QStringLiteral("00:11:22:AA:BB:CC") << true;
        QTest::newRow("lower case") << QStringLiteral("00:11:22:aa:bb:cc") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a device name") << QStringLiteral("Printer-58") << false;
        QTest::newRow("five groups") << QStringLiteral("00:11:22:AA:BB") << false;
        QTest::newRow("seven groups") << QStringLiteral("00:11:22:AA:BB:CC:DD") << false;
        QTest::newRow("dashes") << QStringLiteral("00-11-22-AA-BB-CC") << false;
        QTest::newRow("not hex") << QStringLiteral("00:11:22:AG:BB:CC") << false;
        // The text has the 17 characters of a proper address, so a test of length and colons alone
        // would accept it.
        QTest::newRow("space") << QStringLiteral("00:11:22:AA:BB:C ") << false;
        // This row and the next are well formed, six groups of two hex digits, and are refused for
        // their value alone.
        QTest::newRow("all zero") << QStringLiteral("00:00:00:00:00:00") << false;
        QTest::newRow("all one") << QStringLiteral("FF:FF:FF:FF:FF:FF") << false;
        QTest::newRow("an IPv4 address") << QStringLiteral("192.168.1.100") << false;
    }
    void bluetooth()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(printeraddress::isBluetoothAddress(text), accepted);
    }
};

// The guiless main creates only a QCoreApplication, which is enough for string checks and needs no
// display.
QTEST_GUILESS_MAIN(TestPrinterAddress)
#include "tst_printeraddress.moc"
