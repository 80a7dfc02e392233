#pragma once

#include "model/areabaserequest.h"
#include "model/reservationpagingrequest.h"
#include "model/reservationresponse.h"
#include "models/reservationrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The reservation list's calls. Each returns the back-end's envelope, or nothing when no readable
/// answer came (the request framework has reported it).
class ReservationRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPage = QStringLiteral("/api/client/page/reservation/get-with-paging");
    static inline const QString kCreate = QStringLiteral("/api/client/page/reservation/create");
    static inline const QString kUpdate = QStringLiteral("/api/client/page/reservation/update");
    static inline const QString kDelete = QStringLiteral("/api/client/page/reservation/delete");

    /// GET, the request as the query.
    QCoro::Task<std::optional<BaseResponseBoList<ReservationResponse>>> getReservationWithPaging(
        ReservationPagingRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> createReservation(ReservationRequest request);
    /// An edit and a status change.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateReservation(ReservationRequest request);
    /// POST with the four keys as the query and no body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteReservation(AreaBaseRequest request);
};

} // namespace qorv
