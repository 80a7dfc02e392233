/*
 * Prints one ticket over its own TCP connection in a coroutine: check, connect, queue the bytes,
 * wait until the socket's buffer has drained, disconnect. Connecting has its own time limit, while
 * draining and closing share one send budget. A wait only tells that some tied signal fired, so
 * the socket's state and the error flag are read afterwards to learn what happened.
 */
#include "lantransport.h"

#include "firstsignal.h"
#include "printeraddress.h"
#include "printerlog.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

namespace qorv {

namespace {

using std::chrono::milliseconds;

milliseconds remaining(const QElapsedTimer &clock, milliseconds budget)
{
    // Stops at zero: of a 20000 ms budget, 600 ms are left after 19400 ms and none after 20500 ms.
    return std::max(milliseconds{0}, budget - milliseconds{clock.elapsed()});
}

PrintResult fail(PrintResult::Status status, const QString &host, const QString &why)
{
    qCWarning(lcPrinter) << "LAN print to" << host << "failed:" << printStatusName(status) << why;
    return PrintResult::failed(status, why);
}

} // namespace

LanTransport::LanTransport(QString host, LanTransportOptions options)
    : m_host(std::move(host))
    , m_options(options)
{
}

QCoro::Task<PrintResult> LanTransport::send(QByteArray bytes)
{
    // Copies in the frame: the transport may go away while the send is under way.
    const QString host = m_host;
    const LanTransportOptions options = m_options;
    if (!printeraddress::isPrinterIPv4(host))
        co_return fail(PrintResult::Status::InvalidAddress, host, QStringLiteral("not an IPv4 printer address"));
    if (bytes.isEmpty())
        co_return fail(PrintResult::Status::NothingToPrint, host, QStringLiteral("no bytes"));

    QTcpSocket socket;
    // Declared after the socket so that it is destroyed first, and signals from the socket's own
    // teardown no longer reach it.
    FirstSignal step;
    step.tie(&socket, &QAbstractSocket::connected);
    step.tie(&socket, &QAbstractSocket::errorOccurred);
    socket.connectToHost(QHostAddress(host), options.port);
    const bool settled = co_await step.wait(options.connectTimeout);
    // An error fires the step too, so only the socket's state tells a connection from a refusal.
    if (!settled || socket.state() != QAbstractSocket::ConnectedState) {
        PrintResult::Status status = PrintResult::Status::ConnectFailed;
        if (!settled || socket.error() == QAbstractSocket::SocketTimeoutError)
            status = PrintResult::Status::ConnectTimeout;
        else if (socket.error() == QAbstractSocket::ConnectionRefusedError)
            status = PrintResult::Status::Refused;
        const QString why = settled ? socket.errorString() : QStringLiteral("no answer within the time-out");
        socket.abort();
        co_return fail(status, host, why);
    }

    // Connected: everything must leave, and the connection close, within the send budget.
    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    // Stays connected to the end of the function, so an error during the write, the drain or the
    // close is remembered even when no wait is pending.
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &step, [&failed] { failed = true; });
    // A full count only means that the socket has taken the bytes into its buffer; the loop below
    // waits for them to leave.
    if (socket.write(bytes) != bytes.size()) {
        const QString why = socket.errorString();
        socket.abort();
        co_return fail(PrintResult::Status::SendFailed, host, why);
    }
    FirstSignal flushed;
    flushed.tie(&socket, &QIODevice::bytesWritten);
    flushed.tie(&socket, &QAbstractSocket::errorOccurred);
    flushed.tie(&socket, &QAbstractSocket::disconnected);
    // One bytesWritten may cover just part of the ticket, so each round arms the signal again and
    // waits with whatever time is left.
    while (!failed && socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState) {
        flushed.rearm();
        if (!co_await flushed.wait(remaining(clock, options.sendTimeout))) {
            socket.abort();
            co_return fail(PrintResult::Status::SendFailed, host,
                QStringLiteral("%1 bytes still unsent at the deadline").arg(socket.bytesToWrite()));
        }
    }
    // Bytes left over without an error mean that the loop ended because the connection was no
    // longer up.
    if (failed || socket.bytesToWrite() > 0) {
        const QString why = failed ? socket.errorString() : QStringLiteral("the printer closed the connection");
        socket.abort();
        co_return fail(PrintResult::Status::SendFailed, host, why);
    }
    FirstSignal closed;
    closed.tie(&socket, &QAbstractSocket::disconnected);
    closed.tie(&socket, &QAbstractSocket::errorOccurred);
    socket.disconnectFromHost();
    // With its buffer empty the socket may disconnect at once, and then there is nothing to wait
    // for.
    if (socket.state() != QAbstractSocket::UnconnectedState
        && !co_await closed.wait(remaining(clock, options.sendTimeout))) {
        socket.abort();
        co_return fail(PrintResult::Status::SendFailed, host, QStringLiteral("the connection did not close in time"));
    }
    // A printer that hangs up first also raises an error, but the buffer is empty by now, so that
    // one counts as a normal end.
    if (failed && socket.error() != QAbstractSocket::RemoteHostClosedError) {
        const QString why = socket.errorString();
        socket.abort();
        co_return fail(PrintResult::Status::SendFailed, host, why);
    }
    co_return PrintResult::done();
}

} // namespace qorv
