#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// Table reservations of the token's store, behind the token:
///   PUT "/api/client/page/reservation/update" {id, comId, customerName, customerPhone, orderDate,
///       orderTime, status, arrivalTime, peopleCount, note}: changes the reservation's fields that
///       are sent with a value (a save sends only the status, 2: its place taken by a bill);
///       answers without data.
/// The reservations are the collection "reservation" (seed data/reservations.json: 31 and 32 of
/// the café, status 1).
class ReservationEndpoints
{
public:
    static inline const QString reservationCollection = QStringLiteral("reservation");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply update(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
