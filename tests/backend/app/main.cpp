// tillora-backend [--port N]: serves the demo store on 127.0.0.1 until SIGTERM or SIGINT.
#include "areaendpoints.h"
#include "notificationendpoints.h"
#include "signalquitter.h"
#include "standinbackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using qorv::backend::AreaEndpoints;
using qorv::backend::NotificationEndpoints;
using qorv::backend::SignalQuitter;
using qorv::backend::StandInBackend;

// Exit codes: 2 for a bad --port, 1 when a step of the start-up fails, otherwise the event loop's
// own. The demo data is completed before the server starts to listen, so no request sees it half
// prepared.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tillora-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The stand-in back-end with the demo store, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port to listen on (default: any free port)."), QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(portOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // Without the upper limit the cast to quint16 would wrap: 65536 would turn into 0, which asks
    // for any free port.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "tillora-backend: --port needs a number from 0 to 65535\n");
        return 2;
    }

    // Set up first, so that a signal during start-up is kept in the socket and ends the event loop
    // as soon as it runs.
    SignalQuitter quitter;
    if (!quitter.isReady()) {
        std::fprintf(stderr, "tillora-backend: cannot install the signal handlers\n");
        return 1;
    }
    StandInBackend backend;
    if (!backend.seedError().isEmpty()) {
        std::fprintf(stderr, "tillora-backend: %s\n", qPrintable(backend.seedError()));
        return 1;
    }
    // The demo's notifications are as recent as the moment it starts.
    NotificationEndpoints::bringTimesTo(backend.store(), QDateTime::currentDateTime());
    // The café opens with guests at some of its tables.
    AreaEndpoints::seedOpenBills(backend.store(), QDateTime::currentDateTime());
    backend.setAccessLog(true);
    if (backend.start(quint16(port)) == 0) {
        std::fprintf(stderr, "tillora-backend: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("listening on %s\n", qPrintable(backend.baseUrl()));
    // Output to a pipe is buffered, so without the flush a program waiting for this line, and for
    // the address in it, could wait forever.
    std::fflush(stdout);
    return app.exec();
}
