// The transports: a ticket sent over TCP to the loopback printer comes back as the same raster;
// refusals, silence, cut connections and bad addresses are failures with their reasons; the
// Bluetooth path connects only to the stored device address.
#include "feat/printer/bluetoothtransport.h"
#include "feat/printer/escposjob.h"
#include "feat/printer/lantransport.h"
#include "feat/printer/receiptprint.h"

#include "escpospeer.h"
#include "printtesthelpers.h"

#include <QCoroTask>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using qorv::test::pngOf;
using tillora::escpos::EscPosPeer;
using namespace std::chrono_literals;

namespace {

// Runs the coroutine to its end on the calling thread: waitFor spins an event loop, so sockets and
// timers keep working while this line blocks. Signals can therefore fire before it returns, so the
// tests create their spies before calling it.
PrintResult sendNow(PrinterTransport &transport, QByteArray bytes)
{
    return QCoro::waitFor(transport.send(std::move(bytes)));
}

// The peer's port is read once, here, so the tests call this after listen(). A transport built
// from these options keeps dialling that port, which retryAfterTheFailure relies on when the same
// peer stops and starts accepting again.
LanTransportOptions towards(const EscPosPeer &peer, std::chrono::milliseconds connectTimeout = 2s)
{
    LanTransportOptions o;
    o.port = peer.port();
    o.connectTimeout = connectTimeout;
    o.sendTimeout = 10s;
    return o;
}

// What the fake radio was asked to do, kept by the test after the transport owns the link.
struct RadioLog
{
    // The defaults describe a radio that works. A test changes just the answer it wants to fail,
    // so a successful case needs no setup at all.
    bool adapter = true;
    PrintResult openAnswer = PrintResult::done();
    PrintResult writeAnswer = PrintResult::done();
    QStringList opened;
    QList<QByteArray> written;
    int closed = 0;
};

class FakeBluetoothLink final : public BluetoothLink
{
public:
    // The transport takes the link by unique_ptr, and the link goes when the transport does. The
    // log is shared so that the test can still read what happened.
    explicit FakeBluetoothLink(std::shared_ptr<RadioLog> log)
        : m_log(std::move(log))
    {
    }
    [[nodiscard]] bool adapterPresent() const override { return m_log->adapter; }
    // The time-out is ignored: a ConnectTimeout row gets its status from the scripted answer,
    // without any waiting.
    QCoro::Task<PrintResult> open(QString address, std::chrono::milliseconds) override
    {
        // Noted before the answer is given, so an attempt that fails still appears in `opened`.
        // The bluetooth test compares that list with the number of closes.
        m_log->opened.append(address);
        co_return m_log->openAnswer;
    }
    QCoro::Task<PrintResult> write(QByteArray bytes, std::chrono::milliseconds) override
    {
        // Also noted before answering: a write scripted to fail counts as one write, which is what
        // the "send error" row expects.
        m_log->written.append(bytes);
        co_return m_log->writeAnswer;
    }
    void close() override { ++m_log->closed; }

private:
    std::shared_ptr<RadioLog> m_log;
};

// LAN printers at the loopback peer's port, Bluetooth printers on the fake radio.
class LoopbackTransports final : public PrinterTransports
{
public:
    // The port is copied here, so the peer has to be listening before this object is built.
    LoopbackTransports(const EscPosPeer &peer, std::shared_ptr<RadioLog> radio)
        : m_port(peer.port())
        , m_radio(std::move(radio))
    {
    }
    // Bluetooth is the one kind picked out; whatever else comes in gets a TCP transport. Each
    // Bluetooth call makes a new link, but all of them write into the same RadioLog.
    std::unique_ptr<PrinterTransport> transportFor(const PrinterTarget &target) override
    {
        if (target.kind == PrinterKind::Bluetooth)
            return std::make_unique<BluetoothTransport>(target.address, std::make_unique<FakeBluetoothLink>(m_radio));
        LanTransportOptions o;
        o.port = m_port;
        o.connectTimeout = 2s;
        return std::make_unique<LanTransport>(target.address, o);
    }

private:
    quint16 m_port;
    std::shared_ptr<RadioLog> m_radio;
};

} // namespace

class TestPrinterTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sends QStandardPaths to its test locations, so nothing run here reads or writes the real
    // settings of the user.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Both rows travel over TCP, the Bluetooth one included: the bytes are built for the kind, but
    // LanTransport just carries them. `mode` is what the decoded raster command must hold, 2 for
    // the double-height LAN ticket and 0 for normal size.
    void lanRoundTrip_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        QTest::addColumn<int>("height"); // 0: none given
        QTest::addColumn<int>("mode");
        QTest::newRow("LAN printer bytes") << PrinterKind::Lan << 700 << 2;
        QTest::newRow("Bluetooth printer bytes") << PrinterKind::Bluetooth << 0 << 0;
    }
    void lanRoundTrip()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(int, height);
        QFETCH(int, mode);
        // Declared before the peer, so it is destroyed after it: the folder still exists for as
        // long as the peer could write a ticket into it.
        QTemporaryDir out;
        EscPosPeer peer;
        peer.setOutputDir(out.path());
        QVERIFY(peer.listen());
        // Created before the send because the connection may finish while sendNow is still running
        // its event loop. QSignalSpy::wait() sees just the signals that come after it is called,
        // hence the extra check on size() further down.
        QSignalSpy finished(&peer, &EscPosPeer::connectionFinished);

        // GIVEN a captured receipt 1125 pixels wide
        const QImage receipt = qorv::test::receiptPicture(1125, 2100);
        // The table's 0 becomes "no height given", which leaves the height to be worked out from
        // the picture's proportions.
        const std::optional<int> h = height > 0 ? std::optional<int>(height) : std::nullopt;
        const QByteArray job = escpos::receiptJobFromPng(pngOf(receipt), kind, h);
        QVERIFY(!job.isEmpty());

        // WHEN it is sent over TCP
        LanTransport lan(QStringLiteral("127.0.0.1"), towards(peer));
        const PrintResult sent = sendNow(lan, job);
        QVERIFY2(sent.ok(), qPrintable(sent.reason));

        // THEN the printer got exactly those bytes, well framed, and its raster is the
        // thresholded receipt pixel for pixel (the padding past the width prints nothing)
        QVERIFY(finished.wait(5000) || finished.size() == 1);
        QCOMPARE(peer.connections().size(), 1);
        const auto &c = peer.connections().first();
        QCOMPARE(c.bytes, job);
        QVERIFY2(c.decoded.ok(), qPrintable(c.decoded.error));
        QCOMPARE(c.decoded.tickets.size(), 1);
        const auto &ticket = c.decoded.tickets.first();
        QCOMPARE(ticket.mode, mode);
        // The expected dots come from the same raster step the job uses. This test thus proves the
        // framing and the transport; it would not notice a wrong threshold.
        const MonoRaster expected = raster::prepare(receipt, kind, h);
        QCOMPARE(ticket.bytesPerRow, expected.bytesPerRow());
        // Rows are padded to whole bytes, so the decoded picture can be wider than the raster. A
        // LAN ticket of 590 dots takes 74 bytes a row and decodes to 592 pixels.
        QCOMPARE(ticket.image.size(), QSize(expected.bytesPerRow() * 8, expected.height));
        for (int y = 0; y < expected.height; ++y) {
            for (int x = 0; x < ticket.image.width(); ++x) {
                // The width test comes first so that dotAt is not asked about columns past the
                // raster. Those padding columns are expected to be blank.
                const bool dot = x < expected.width && expected.dotAt(x, y);
                if ((ticket.image.pixelIndex(x, y) == 1) != dot)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
        // and a person can open what it printed, at the size it prints (a LAN printer doubles
        // the height)
        QCOMPARE(c.files.size(), 1);
        const QImage written(c.files.first());
        // Mode 2 prints every raster row twice, so the saved picture is twice as high and y / sy
        // leads back to the raster row: file rows 14 and 15 both show row 7.
        const int sy = mode == 2 ? 2 : 1;
        QCOMPARE(written.size(), QSize(ticket.image.width(), ticket.image.height() * sy));
        // A sample is enough after the full comparison above. The odd step of 7 lands on both
        // copies of doubled rows: file row 7 is the second copy of row 3, file row 14 the first
        // copy of row 7.
        for (int y = 0; y < written.height(); y += 7)
            for (int x = 0; x < written.width(); x += 5)
                QCOMPARE(qGray(written.pixel(x, y)) < 128, ticket.image.pixelIndex(x, y / sy) == 1);
    }

    void tallRasterArrivesInBands()
    {
        EscPosPeer peer;
        QVERIFY(peer.listen());
        QSignalSpy finished(&peer, &EscPosPeer::connectionFinished);
        // a very long order: 70,000 rows, more than one raster command holds
        QImage receipt(1125, 400, QImage::Format_ARGB32);
        // QImage leaves new pixels uninitialised, so the background must be filled before anything
        // is drawn.
        receipt.fill(Qt::white);
        // The painter is a temporary that ends with this statement, which leaves the image free to
        // be read by the next one.
        QPainter(&receipt).fillRect(0, 0, 300, 200, Qt::black);
        // The 400 source rows are stretched to 70,000, or 175 printed rows each. The block of 200
        // black rows therefore ends after 200 x 175 = 35,000 printed rows.
        const QByteArray job = escpos::receiptJob(receipt, PrinterKind::Lan, 70000);
        LanTransport lan(QStringLiteral("127.0.0.1"), towards(peer));
        const PrintResult sent = sendNow(lan, job);
        QVERIFY2(sent.ok(), qPrintable(sent.reason));
        QVERIFY(finished.wait(10000) || finished.size() == 1);
        const auto &c = peer.connections().first();
        QVERIFY2(c.decoded.ok(), qPrintable(c.decoded.error));
        const auto &ticket = c.decoded.tickets.first();
        // The height in a raster command is a 16-bit number, so a band holds at most 65,535 rows.
        // The rest, 70,000 - 65,535 = 4,465 rows, goes into a second command.
        QCOMPARE(ticket.bandHeights, (QList<int>{65535, 4465}));
        QCOMPARE(ticket.image.height(), 70000);
        // the black block covers the top half of the source rows: rows 0..34,999
        QCOMPARE(ticket.image.pixelIndex(10, 34999), 1);
        QCOMPARE(ticket.image.pixelIndex(10, 35000), 0);
        // Counting from 0, this is the first row of the second band. A band that started again
        // from the top of the picture would show black here.
        QCOMPARE(ticket.image.pixelIndex(10, 65535), 0);
    }

    // `dropAfter` matters to the Drop rows. Its 13 is the length of what comes before the dots in
    // a real job: five setup bytes and an eight-byte raster header, as printReceipt checks them.
    void lanFailures_data()
    {
        QTest::addColumn<EscPosPeer::Behaviour>("behaviour");
        QTest::addColumn<int>("dropAfter");
        QTest::addColumn<PrintResult::Status>("status");
        QTest::newRow("refused") << EscPosPeer::Behaviour::Refuse << 0 << PrintResult::Status::Refused;
        QTest::newRow("no answer") << EscPosPeer::Behaviour::Stall << 0 << PrintResult::Status::ConnectTimeout;
        QTest::newRow("cut at once") << EscPosPeer::Behaviour::Drop << 0 << PrintResult::Status::SendFailed;
        QTest::newRow("cut after the header") << EscPosPeer::Behaviour::Drop << 13 << PrintResult::Status::SendFailed;
    }
    void lanFailures()
    {
        QFETCH(EscPosPeer::Behaviour, behaviour);
        QFETCH(int, dropAfter);
        QFETCH(PrintResult::Status, status);
        EscPosPeer peer;
        QVERIFY(peer.listen());
        QVERIFY(peer.setBehaviour(behaviour, dropAfter));
        // large enough that it cannot all sit in the loopback buffers before the cut
        QByteArray bytes(6 * 1024 * 1024, '\x55');
        // The short connect time-out is what the "no answer" row waits for; with the default of
        // towards() it would take two seconds.
        LanTransport lan(QStringLiteral("127.0.0.1"), towards(peer, 300ms));
        const PrintResult sent = sendNow(lan, bytes);
        QVERIFY(!sent.ok());
        // Names are compared instead of enum values so that a failing run prints which status came
        // back.
        QCOMPARE(printStatusName(sent.status), printStatusName(status));
        QVERIFY(!sent.reason.isEmpty());
    }

    void retryAfterTheFailure()
    {
        // the user retries once the printer is back: a failed print leaves nothing behind that
        // stops the next one
        EscPosPeer peer;
        QVERIFY(peer.listen());
        QSignalSpy finished(&peer, &EscPosPeer::connectionFinished);
        const QByteArray job = escpos::receiptJob(qorv::test::receiptPicture(1125, 600), PrinterKind::Lan, 200);
        LanTransport lan(QStringLiteral("127.0.0.1"), towards(peer, 300ms));
        // The same transport object goes through both failures and both retries, so state left
        // behind by a time-out or a refusal would show up in the next send.
        for (const auto behaviour : {EscPosPeer::Behaviour::Stall, EscPosPeer::Behaviour::Refuse}) {
            QVERIFY(peer.setBehaviour(behaviour));
            QVERIFY(!sendNow(lan, job).ok());
            QVERIFY(peer.setBehaviour(EscPosPeer::Behaviour::Accept));
            const PrintResult again = sendNow(lan, job);
            QVERIFY2(again.ok(), qPrintable(again.reason));
        }
        // Four sends but two finished connections: the stalled and the refused attempts must not
        // count. It polls because the peer may notice the end of a connection after the send has
        // already returned.
        QTRY_COMPARE(finished.size(), 2);
        for (const auto &c : peer.connections())
            QCOMPARE(c.bytes, job);
    }

    void transportGoneMidSend()
    {
        // the preview may close while a print waits for its printer: the send still ends, with
        // its own reason, and touches nothing of the transport that is gone
        EscPosPeer peer;
        QVERIFY(peer.listen());
        QVERIFY(peer.setBehaviour(EscPosPeer::Behaviour::Stall));
        auto lan = std::make_unique<LanTransport>(QStringLiteral("127.0.0.1"), towards(peer, 200ms));
        // A QCoro task starts running when it is called, so the send is already under way, waiting
        // for the stalled peer, when the transport is destroyed on the next line.
        auto pending = lan->send(QByteArray(64, 'x'));
        lan.reset();
        // From here on the coroutine can use just what it holds itself. Reading a member of the
        // transport, such as its options, would be a use after free.
        const PrintResult sent = QCoro::waitFor(std::move(pending));
        QCOMPARE(printStatusName(sent.status), printStatusName(PrintResult::Status::ConnectTimeout));
    }

    // Only a plain dotted IPv4 address is accepted. "localhost" would lead to the listening peer
    // if it were looked up, so its refusal shows that the check comes before any name lookup.
    void lanRefusesAddressesBeforeConnecting_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("host name") << QStringLiteral("localhost");
        QTest::newRow("with port") << QStringLiteral("127.0.0.1:9100");
        QTest::newRow("IPv6") << QStringLiteral("::1");
        QTest::newRow("spaces") << QStringLiteral(" 127.0.0.1");
        QTest::newRow("empty") << QString();
    }
    void lanRefusesAddressesBeforeConnecting()
    {
        QFETCH(QString, host);
        EscPosPeer peer;
        QVERIFY(peer.listen());
        LanTransport lan(host, towards(peer));
        const PrintResult sent = sendNow(lan, QByteArray("\x1B\x61\x31", 3));
        QCOMPARE(printStatusName(sent.status), printStatusName(PrintResult::Status::InvalidAddress));
        // Gives a connection made by mistake time to reach the peer; without the pause the empty
        // list would prove little.
        QTest::qWait(50);
        QVERIFY(peer.connections().isEmpty());
    }

    // An empty job is turned down before dialling, with a status of its own, so the caller can
    // tell it from a printer that failed.
    void lanNothingToSend()
    {
        EscPosPeer peer;
        QVERIFY(peer.listen());
        LanTransport lan(QStringLiteral("127.0.0.1"), towards(peer));
        QCOMPARE(sendNow(lan, {}).status, PrintResult::Status::NothingToPrint);
        QTest::qWait(50);
        QVERIFY(peer.connections().isEmpty());
    }

    void lanDefaults()
    {
        // the printer's raw port and the connect time-out the printers expect
        const LanTransportOptions o;
        QCOMPARE(o.port, quint16(9100));
        QCOMPARE(o.connectTimeout, 5000ms);
    }

    // `openAnswer` and `writeAnswer` script the radio, and the last three columns say what must
    // come of it. A bad address or a missing adapter ends the send before open, a failed open ends
    // it before write, and a failed write still counts as one write.
    void bluetooth_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("adapter");
        QTest::addColumn<PrintResult::Status>("openAnswer");
        QTest::addColumn<PrintResult::Status>("writeAnswer");
        QTest::addColumn<PrintResult::Status>("status");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("writes");
        using S = PrintResult::Status;
        const QString addr = QStringLiteral("00:11:22:AA:BB:CC");
        QTest::newRow("printed") << addr << true << S::Ok << S::Ok << S::Ok << QStringList{addr} << 1;
        QTest::newRow("a name is not an address")
            << QStringLiteral("Printer-58") << true << S::Ok << S::Ok << S::InvalidAddress << QStringList{} << 0;
        QTest::newRow("no address") << QString() << true << S::Ok << S::Ok << S::InvalidAddress << QStringList{} << 0;
        QTest::newRow("no adapter") << addr << false << S::Ok << S::Ok << S::NotAvailable << QStringList{} << 0;
        QTest::newRow("device not found")
            << addr << true << S::DeviceNotFound << S::Ok << S::DeviceNotFound << QStringList{addr} << 0;
        QTest::newRow("no answer") << addr << true << S::ConnectTimeout << S::Ok << S::ConnectTimeout
                                   << QStringList{addr} << 0;
        QTest::newRow("send error") << addr << true << S::Ok << S::SendFailed << S::SendFailed << QStringList{addr}
                                    << 1;
    }
    void bluetooth()
    {
        QFETCH(QString, address);
        QFETCH(bool, adapter);
        QFETCH(PrintResult::Status, openAnswer);
        QFETCH(PrintResult::Status, writeAnswer);
        QFETCH(PrintResult::Status, status);
        QFETCH(QStringList, opened);
        QFETCH(int, writes);
        auto log = std::make_shared<RadioLog>();
        log->adapter = adapter;
        // PrintResult::failed is used for real failures alone; for Ok the log keeps its default
        // done().
        if (openAnswer != PrintResult::Status::Ok)
            log->openAnswer = PrintResult::failed(openAnswer, QStringLiteral("scripted"));
        if (writeAnswer != PrintResult::Status::Ok)
            log->writeAnswer = PrintResult::failed(writeAnswer, QStringLiteral("scripted"));
        BluetoothTransport bt(address, std::make_unique<FakeBluetoothLink>(log));
        const QByteArray job = escpos::receiptJob(qorv::test::receiptPicture(1125, 600), PrinterKind::Bluetooth);
        const PrintResult sent = sendNow(bt, job);
        QCOMPARE(printStatusName(sent.status), printStatusName(status));
        // only the stored device address is ever connected
        QCOMPARE(log->opened, opened);
        QCOMPARE(log->written.size(), writes);
        if (writes > 0)
            QCOMPARE(log->written.first(), job);
        // a connection that was tried is always closed
        QCOMPARE(log->closed, opened.size());
    }

    void printReceipt_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("header");
        // Sizes are stored low byte first. The LAN row is 590 dots, 590 / 8 rounded up to 74 bytes
        // (4A 00), and 800 rows (20 03).
        const QByteArray lan = qorv::test::hex("1D 76 30 02 4A 00 20 03");
        // The Bluetooth row is 372 dots, 47 bytes (2F 00). Its height keeps the proportions of the
        // capture: 372 x 2400 / 1125 = 793.6, cut to 793 rows (19 03).
        const QByteArray bt = qorv::test::hex("1D 76 30 00 2F 00 19 03");
        QTest::newRow("LAN: 590 x the receipt's 800 points, double height")
            << PrinterKind::Lan << QStringLiteral("127.0.0.1") << lan;
        QTest::newRow("Bluetooth: 372 x 793 in proportion, normal size")
            << PrinterKind::Bluetooth << QStringLiteral("00:11:22:AA:BB:CC") << bt;
    }
    void printReceipt()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(QString, address);
        QFETCH(QByteArray, header);
        EscPosPeer peer;
        QVERIFY(peer.listen());
        QSignalSpy finished(&peer, &EscPosPeer::connectionFinished);
        auto radio = std::make_shared<RadioLog>();
        // Built after listen() because the constructor copies the port. The radio log is shared,
        // so the test can read it after printReceipt has dropped its transport.
        LoopbackTransports transports(peer, radio);

        // GIVEN a 1125 x 2400 capture whose view is 800 points high
        const QImage receipt = qorv::test::receiptPicture(1125, 2400);
        // WHEN it is printed on the chosen printer
        const PrintResult sent = QCoro::waitFor(qorv::printReceipt(
            transports, PrinterTarget{kind, address, QStringLiteral("Quầy 1")}, pngOf(receipt), 800));
        QVERIFY2(sent.ok(), qPrintable(sent.reason));

        // THEN the printer got the exact stream for its kind
        QByteArray got;
        if (kind == PrinterKind::Lan) {
            QVERIFY(finished.wait(5000) || finished.size() == 1);
            got = peer.connections().first().bytes;
            const auto &ticket = peer.connections().first().decoded.tickets.first();
            // The raster keeps 800 rows; the doubling is left to the printer through the mode
            // byte. The width is 74 bytes x 8 = 592.
            QCOMPARE(ticket.image.size(), QSize(592, 800));
        } else {
            QCOMPARE(radio->opened, QStringList{address});
            got = radio->written.first();
            QVERIFY(peer.connections().isEmpty());
        }
        QCOMPARE(got.left(5), qorv::test::hex("1B 61 31 1C 2E"));
        // Compared as spaced hex so that a mismatch shows which header byte is off.
        QCOMPARE(got.mid(5, 8).toHex(' '), header.toHex(' '));
        // Five line feeds push the ticket past the cutter before the cut command; swapping the two
        // would cut through the print.
        QCOMPARE(got.right(8), qorv::test::hex("0A 0A 0A 0A 0A 1D 56 30"));
        // The 800 points went into both calls, yet the Bluetooth stream equals a job built without
        // a height: the view height counts for LAN alone.
        QCOMPARE(
            got, escpos::receiptJob(receipt, kind, kind == PrinterKind::Lan ? std::optional<int>(800) : std::nullopt));
    }

    void printReceiptFailures()
    {
        EscPosPeer peer;
        QVERIFY(peer.listen());
        auto radio = std::make_shared<RadioLog>();
        LoopbackTransports transports(peer, radio);
        const PrinterTarget lan{PrinterKind::Lan, QStringLiteral("127.0.0.1"), QStringLiteral("Bếp")};

        // an unreadable capture opens no connection
        PrintResult sent = QCoro::waitFor(qorv::printReceipt(transports, lan, QByteArray("not a png"), 800));
        QCOMPARE(sent.status, PrintResult::Status::NothingToPrint);
        QTest::qWait(50);
        QVERIFY(peer.connections().isEmpty());

        // a printer that refuses is a failure, not a print
        QVERIFY(peer.setBehaviour(EscPosPeer::Behaviour::Refuse));
        // A readable capture this time, so the job is built and the refusal has to come from the
        // connection.
        sent = QCoro::waitFor(qorv::printReceipt(transports, lan, pngOf(qorv::test::receiptPicture(1125, 600)), 200));
        QCOMPARE(printStatusName(sent.status), printStatusName(PrintResult::Status::Refused));
    }

    void builtInPrinterIsNotHere()
    {
        QVERIFY(!BuiltInPrinterTransport::present());
        BuiltInPrinterTransport builtIn;
        // The job is not empty, so NotAvailable cannot be mistaken for the answer to having
        // nothing to print.
        const PrintResult sent = sendNow(builtIn, QByteArray("\xFF\xD8", 2));
        QCOMPARE(sent.status, PrintResult::Status::NotAvailable);
    }

    void transportsByKind_data()
    {
        QTest::addColumn<PrinterKind>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<PrintResult::Status>("status");
        // each kind checks its own address form first, so neither sends anything here
        QTest::newRow("LAN with a Bluetooth address")
            << PrinterKind::Lan << QStringLiteral("00:11:22:AA:BB:CC") << PrintResult::Status::InvalidAddress;
        QTest::newRow("Bluetooth with an IPv4 address")
            << PrinterKind::Bluetooth << QStringLiteral("192.168.1.100") << PrintResult::Status::InvalidAddress;
        QTest::newRow("LAN with a name") << PrinterKind::Lan << QStringLiteral("printer.local")
                                         << PrintResult::Status::InvalidAddress;
    }
    // Uses the real factory, with no fake radio. The Bluetooth row must fail on its address before
    // the adapter is looked at, or the result would depend on the machine running the test.
    void transportsByKind()
    {
        QFETCH(PrinterKind, kind);
        QFETCH(QString, address);
        QFETCH(PrintResult::Status, status);
        DefaultPrinterTransports transports;
        const auto transport = transports.transportFor(PrinterTarget{kind, address, QStringLiteral("Máy in 1")});
        QVERIFY(transport);
        QCOMPARE(printStatusName(sendNow(*transport, QByteArray("x")).status), printStatusName(status));
    }
};

// Supplies the main() and the application object that the event loops need. The moc include after
// it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPrinterTransport)
#include "tst_printertransport.moc"
