#pragma once

#include "repository/envelopereader.h"
#include "response/baseresponsebolist.h"

namespace qorv {

/// A page envelope from what the request service returned: nothing when there was no JSON
/// answer or it cannot be read (logged once, naming the call). Shared records are read by their
/// kind, plain records by their table.
template<class T>
std::optional<BaseResponseBoList<T>> readPage(const std::optional<QJsonValue> &answer, const char *call)
{
    if (!answer)
        return std::nullopt;
    QString error;
    typename BaseResponseBoList<T>::Parser parse;
    if constexpr (!rec::Record<T>) // shared records: read by their kind
        parse = [&error](const QJsonValue &v) { return detail::readByKind<T>(v, &error); };
    auto page = BaseResponseBoList<T>::fromJson(*answer, parse, &error);
    if (!page)
        qCWarning(lcRepository) << call << "answered something unreadable:" << error;
    return page;
}

} // namespace qorv
