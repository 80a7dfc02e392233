#pragma once

#include "platform/record/recordio.h"

#include <QString>

namespace qorv {

/// One device a Bluetooth scan reported. The scan sets no id; the wizard creates the printer
/// record from the name and the address.
struct BluetoothPrinter
{
    qint64 id = 0;
    QString name;
    QString address;

    friend bool operator==(const BluetoothPrinter &, const BluetoothPrinter &) = default;

    static constexpr auto fields()
    {
        using P = BluetoothPrinter;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("name", &P::name),
            rec::field("address", &P::address),
        };
    }
};

} // namespace qorv
