// Built without Qt Bluetooth: a link that has no adapter, so a Bluetooth print says it is not
// available instead of pretending to print.
#include "bluetoothtransport.h"

namespace qorv {

namespace {

class NoBluetoothLink final : public BluetoothLink
{
public:
    [[nodiscard]] bool adapterPresent() const override { return false; }
    QCoro::Task<PrintResult> open(QString, std::chrono::milliseconds) override
    {
        co_return PrintResult::failed(PrintResult::Status::NotAvailable, QStringLiteral("built without Bluetooth"));
    }
    QCoro::Task<PrintResult> write(QByteArray, std::chrono::milliseconds) override
    {
        co_return PrintResult::failed(PrintResult::Status::NotAvailable, QStringLiteral("built without Bluetooth"));
    }
    void close() override { }
};

} // namespace

std::unique_ptr<BluetoothLink> makeBluetoothLink()
{
    return std::make_unique<NoBluetoothLink>();
}

} // namespace qorv
