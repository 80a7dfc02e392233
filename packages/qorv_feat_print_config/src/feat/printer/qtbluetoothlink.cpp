// The Bluetooth link over Qt Bluetooth: RFCOMM to the device's serial-port service.
#include "bluetoothtransport.h"

#include "firstsignal.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QElapsedTimer>

namespace qorv {

namespace {

using std::chrono::milliseconds;

// Keeps one socket between calls: open() makes it, write() needs it connected, close() drops it.
class QtBluetoothLink final : public BluetoothLink
{
public:
    [[nodiscard]] bool adapterPresent() const override { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

    QCoro::Task<PrintResult> open(QString address, milliseconds timeout) override
    {
        // Each open starts with a fresh socket; the assignment destroys one left from an earlier
        // open.
        m_socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
        FirstSignal step;
        // Both outcomes are tied before connecting starts, since an error can be emitted from
        // within connectToService itself.
        step.tie(m_socket.get(), &QBluetoothSocket::connected);
        step.tie(m_socket.get(), &QBluetoothSocket::errorOccurred);
        m_socket->connectToService(
            QBluetoothAddress(address), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
        if (!co_await step.wait(timeout))
            co_return PrintResult::failed(PrintResult::Status::ConnectTimeout, QStringLiteral("no answer in time"));
        // Either signal ends the wait, so the socket's state tells which one came.
        if (m_socket->state() == QBluetoothSocket::SocketState::ConnectedState)
            co_return PrintResult::done();
        const auto error = m_socket->error();
        const bool notFound = error == QBluetoothSocket::SocketError::HostNotFoundError
            || error == QBluetoothSocket::SocketError::ServiceNotFoundError;
        co_return PrintResult::failed(
            notFound ? PrintResult::Status::DeviceNotFound : PrintResult::Status::ConnectFailed,
            m_socket->errorString());
    }

    QCoro::Task<PrintResult> write(QByteArray bytes, milliseconds timeout) override
    {
        // Covers a write before open(), after close(), or once the device has dropped the
        // connection.
        if (!m_socket || m_socket->state() != QBluetoothSocket::SocketState::ConnectedState)
            co_return PrintResult::failed(PrintResult::Status::SendFailed, QStringLiteral("not connected"));
        QElapsedTimer clock;
        clock.start();
        if (m_socket->write(bytes) != bytes.size())
            co_return PrintResult::failed(PrintResult::Status::SendFailed, m_socket->errorString());
        FirstSignal step;
        step.tie(m_socket.get(), &QIODevice::bytesWritten);
        step.tie(m_socket.get(), &QBluetoothSocket::errorOccurred);
        step.tie(m_socket.get(), &QBluetoothSocket::disconnected);
        // write() may only queue the bytes, so the ticket counts as sent when the socket's queue
        // is empty.
        while (m_socket->bytesToWrite() > 0) {
            if (m_socket->state() != QBluetoothSocket::SocketState::ConnectedState)
                co_return PrintResult::failed(PrintResult::Status::SendFailed, m_socket->errorString());
            // One bytesWritten may cover just part of the ticket, so the same step is armed again
            // for each round.
            step.rearm();
            // The time-out covers the whole write, not each round: with 5000 ms given and 1200
            // gone, 3800 are left. Past the deadline the wait gets 0, not a negative time.
            const milliseconds left = std::max(milliseconds{0}, timeout - milliseconds{clock.elapsed()});
            if (!co_await step.wait(left))
                co_return PrintResult::failed(
                    PrintResult::Status::SendFailed, QStringLiteral("unsent at the deadline"));
        }
        co_return PrintResult::done();
    }

    void close() override
    {
        // Without a socket this does nothing, so close() may be called twice or before open().
        if (m_socket)
            m_socket->disconnectFromService();
        m_socket.reset();
    }

private:
    std::unique_ptr<QBluetoothSocket> m_socket;
};

} // namespace

// nobluetoothlink.cpp defines this same function, so a build can link only one of the two.
std::unique_ptr<BluetoothLink> makeBluetoothLink()
{
    return std::make_unique<QtBluetoothLink>();
}

} // namespace qorv
