/*
 * Looks up one area or one table by id: a static helper builds the path, baseSendRequest sends the
 * GET, and EnvelopeReader turns the answer into the typed envelope.
 */
#include "arearepository.h"

#include "repository/envelopereader.h"

namespace qorv {

// The id is appended in decimal, so 42 ends the path in "by-id/42".
QString AreaRepository::urlAreaDetail(qint64 id)
{
    return QStringLiteral("/api/client/page/area/by-id/") + QString::number(id);
}

QString AreaRepository::urlAreaUnitDetail(qint64 id)
{
    return QStringLiteral("/api/client/page/area-unit/by-id/") + QString::number(id);
}

QCoro::Task<std::optional<BaseResponsePos<AreaOrderModel>>> AreaRepository::getAreaDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlAreaDetail(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<AreaOrderModel>(answer, "area/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<AreaTableModel>>> AreaRepository::getAreaUnitDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlAreaUnitDetail(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<AreaTableModel>(answer, "area-unit/by-id");
}

} // namespace qorv
