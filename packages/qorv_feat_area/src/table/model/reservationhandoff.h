#pragma once

#include <QMetaType>

namespace qorv {

/// The argument of "/table" when the reservation list opens it for a customer who came: the one
/// hand-off that a "key_reservation_id" in the application box belongs to.
struct ReservationHandOff
{
    qint64 reservationId = 0;
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::ReservationHandOff)
