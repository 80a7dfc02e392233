/*
 * Packs a JSON value into a reply as compact text; a value that is not an array goes through
 * toObject(), so a bare number becomes "{}".
 */
#include "reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv::backend {

Reply Reply::json(const QJsonValue &value, int status)
{
    Reply r;
    r.status = status;
    r.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return r;
}

} // namespace qorv::backend
