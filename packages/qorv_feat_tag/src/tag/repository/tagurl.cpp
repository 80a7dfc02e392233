/*
 * Builds the member-card request paths that carry a value, appending a decimal id or a
 * percent-encoded keyword to the fixed prefixes.
 */
#include "tagurl.h"

#include "platform/http/httpquery.h"

namespace qorv::tag {

QString TagUrl::getAll(const QString &keyword)
{
    return kGetAll + QStringLiteral("?keyword=") + QString::fromLatin1(HttpQuery::percentEncode(keyword));
}

QString TagUrl::getTagById(qint64 id)
{
    return kById + QString::number(id);
}

QString TagUrl::deleteTag(qint64 id)
{
    return kDelete + QString::number(id);
}

} // namespace qorv::tag
