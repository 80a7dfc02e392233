#pragma once

#include "printertransport.h"

#include <chrono>

namespace qorv {

/// The timings of a LAN print. The port is fixed for printers; only tests move it (the loopback
/// peer listens on a free port).
struct LanTransportOptions
{
    quint16 port = 9100; ///< test hook: the printer's raw port
    std::chrono::milliseconds connectTimeout{5000};
    /// From connected to closed: a printer that stops taking bytes fails the print rather than
    /// hanging the preview.
    std::chrono::milliseconds sendTimeout{20000};
};

/// A receipt printer on the LAN: one TCP connection per ticket to the printer's IPv4 address,
/// the bytes written and flushed, the connection closed. The address is checked again before
/// each connection and never resolved as a name.
class LanTransport final : public PrinterTransport
{
public:
    explicit LanTransport(QString host, LanTransportOptions options = {});
    QCoro::Task<PrintResult> send(QByteArray bytes) override;

private:
    QString m_host;
    LanTransportOptions m_options;
};

} // namespace qorv
