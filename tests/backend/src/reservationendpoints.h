#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// Table reservations of the token's store, behind the token:
///   GET "/api/client/page/reservation/get-with-paging" (page, size, status): one page of the
///       store's reservations, newest first; an empty status lists them all;
///   POST "/api/client/page/reservation/create" {id, comId, customerName, customerPhone,
///       orderDate, orderTime, status, arrivalTime, peopleCount, note}: a new reservation, waiting
///       (status 0). A blank name or phone, a day or time that is not one or is already past, a
///       people count below 1 or another store's comId is refused;
///   PUT "/api/client/page/reservation/update" (the same body): changes the reservation's fields
///       that are sent with a value (a status change sends only the status; a save sends 2: its
///       place taken by a bill). A blank name or a status outside 0 to 3 is refused;
///   POST "/api/client/page/reservation/delete" with id, comId, areaId and name as the query, no
///       body: removes the reservation.
/// A comId of 0 or null means the token's store. The reservations are the collection
/// "reservation" (seed data/reservations.json: the café's 31 and 32 arrived, 33 and 34 waiting,
/// 35 seated, 36 cancelled; 41 of the fuel store).
class ReservationEndpoints
{
public:
    static inline const QString reservationCollection = QStringLiteral("reservation");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply create(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
