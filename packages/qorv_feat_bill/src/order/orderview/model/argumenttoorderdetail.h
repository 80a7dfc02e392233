#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace qorv {

/// The bill the detail shows: its id (0: none chosen) and whether it is an offline bill, read
/// from the local store instead of the back-end.
struct ArgumentToOrderDetail
{
    qint64 billId = 0;
    bool isOffline = false;

    friend bool operator==(const ArgumentToOrderDetail &, const ArgumentToOrderDetail &) = default;
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::ArgumentToOrderDetail)
