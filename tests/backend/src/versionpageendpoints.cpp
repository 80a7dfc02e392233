/*
 * Serves one fixed HTML page from a Qt resource: each GET opens and reads the resource anew, and a
 * resource that cannot be opened is answered with a 500.
 */
#include "versionpageendpoints.h"

#include "envelope.h"

#include <QFile>

namespace qorv::backend {

void VersionPageEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", path, [&store](const Call &call) {
        QFile file(QStringLiteral(":/backend/data/version_page.html"));
        if (!file.open(QIODevice::ReadOnly))
            return Envelope::httpErrorReply(500, QStringLiteral("fixture missing"), call.request.path, store.now());
        Reply reply;
        reply.body = file.readAll();
        reply.contentType = "text/html; charset=utf-8";
        return reply;
    });
}

} // namespace qorv::backend
