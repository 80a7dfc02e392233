/*
 * Turns a failure into readable text, with one fixed phrase per kind that the description puts in
 * brackets before the message.
 */
#include "httpfailure.h"

namespace qorv {

QString HttpFailure::kindName(Kind kind)
{
    switch (kind) {
    case Kind::ConnectTimeout: return QStringLiteral("connect timeout");
    case Kind::SendTimeout: return QStringLiteral("send timeout");
    case Kind::ReceiveTimeout: return QStringLiteral("receive timeout");
    case Kind::Deadline: return QStringLiteral("deadline exceeded");
    case Kind::BadResponse: return QStringLiteral("bad response");
    case Kind::Cancelled: return QStringLiteral("cancelled");
    case Kind::Connection: return QStringLiteral("connection error");
    case Kind::Other: return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return QStringLiteral("unknown");
}

QString HttpFailure::description() const
{
    // Both places are filled in one pass, so a "%1" inside the message stays as it is.
    return QStringLiteral("[%1] %2").arg(kindName(kind), message);
}

} // namespace qorv
