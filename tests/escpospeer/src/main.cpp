// tillora-escpos-peer [--port N] [--out DIR] [--behaviour accept|refuse|drop|stall] [--drop-after N]
// A receipt printer on 127.0.0.1 that writes what it would print as PNG files. It prints
// "listening on 127.0.0.1:<port>" once it serves, then one line per connection.
#include "escpospeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

using tillora::escpos::EscPosPeer;

// Exit codes tell the failures apart: 1 when the port cannot be taken or the behaviour cannot be
// applied, 2 when the behaviour name is unknown. The "listening" line goes out only after both
// have succeeded, so a script that waits for it meets the peer already in its scripted state.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOpt(
        QStringLiteral("port"), QStringLiteral("port (0: a free one)"), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption outOpt(
        QStringLiteral("out"), QStringLiteral("folder for the PNG files"), QStringLiteral("DIR"));
    const QCommandLineOption behaviourOpt(QStringLiteral("behaviour"), QStringLiteral("accept, refuse, drop or stall"),
        QStringLiteral("B"), QStringLiteral("accept"));
    const QCommandLineOption dropOpt(QStringLiteral("drop-after"), QStringLiteral("bytes read before a drop"),
        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({portOpt, outOpt, behaviourOpt, dropOpt});
    parser.process(app);

    QTextStream out(stdout);
    EscPosPeer peer;
    // The folder is made absolute so that the paths printed later do not depend on the reader's
    // working directory, and mkpath() also creates missing parents.
    if (parser.isSet(outOpt)) {
        const QString dir = QDir(parser.value(outOpt)).absolutePath();
        QDir().mkpath(dir);
        peer.setOutputDir(dir);
    }
    if (!peer.listen(quint16(parser.value(portOpt).toUInt()))) {
        std::fprintf(stderr, "escpos-peer: cannot listen on port %s\n", qPrintable(parser.value(portOpt)));
        return 1;
    }
    const QString behaviour = parser.value(behaviourOpt);
    EscPosPeer::Behaviour b = EscPosPeer::Behaviour::Accept;
    if (behaviour == u"refuse")
        b = EscPosPeer::Behaviour::Refuse;
    else if (behaviour == u"drop")
        b = EscPosPeer::Behaviour::Drop;
    else if (behaviour == u"stall")
        b = EscPosPeer::Behaviour::Stall;
    else if (behaviour != u"accept") {
        std::fprintf(stderr, "escpos-peer: unknown behaviour %s\n", qPrintable(behaviour));
        return 2;
    }
    // This follows listen() because refusing and stalling both act on a port that is already held.
    if (!peer.setBehaviour(b, parser.value(dropOpt).toLongLong())) {
        std::fprintf(stderr, "escpos-peer: cannot %s\n", qPrintable(behaviour));
        return 1;
    }
    // The port comes from the peer, not from the option, since 0 asks for a free one. Qt::endl
    // also flushes, so a process reading through a pipe sees the line at once.
    out << "listening on 127.0.0.1:" << peer.port() << Qt::endl;
    // Connecting this late loses no connection: the server handles them from the event loop, which
    // starts only in exec(). The captured locals outlive that loop.
    QObject::connect(&peer, &EscPosPeer::connectionFinished, &peer, [&peer, &out](int index) {
        const auto &c = peer.connections().at(index);
        out << "connection " << index << ": " << c.bytes.size() << " bytes";
        if (c.dropped)
            out << ", dropped";
        if (!c.decoded.ok())
            out << ", framing error: " << c.decoded.error;
        // The loop runs after a framing error too, so the tickets that the decoder still returned
        // are listed behind the error text.
        for (qsizetype i = 0; i < c.decoded.tickets.size(); ++i) {
            const auto &t = c.decoded.tickets.at(i);
            out << "; ticket " << t.image.width() << "x" << t.image.height() << " mode " << t.mode << " in "
                << t.bandHeights.size() << " band(s)";
            // Files pair with tickets by index, and the list can be shorter than the tickets, as
            // when no output folder is set.
            if (i < c.files.size())
                out << " -> " << c.files.at(i);
        }
        out << Qt::endl;
    });
    return app.exec();
}
