// The tillora-backend program: prints its address, answers, logs no secret, and ends cleanly on
// SIGTERM and SIGINT.
#include "backendclient.h"
#include "testjson.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <csignal>

namespace {
// Runs the backend as a separate process and judges it from outside, by its HTTP answers, its
// output and its exit code. startProgram launches the executable named by TILLORA_BACKEND_EXE and
// turns its first output line into a port, from which a test builds the address of its
// BackendClient. Every test has its own QProcess and waits for it to finish before returning, so
// no state passes from one test to the next.
QString programPath()
{
    return qEnvironmentVariable("TILLORA_BACKEND_EXE");
}

// Starts the program and reads its first line; returns the port it printed, 0 on failure.
quint16 startProgram(QProcess &process, const QStringList &arguments)
{
    process.start(programPath(), arguments);
    // A failed start gives 0, the same value as an unreadable first line, so callers have one
    // check to make.
    if (!process.waitForStarted(5000))
        return 0;
    QByteArray line;
    // The line may arrive in pieces, so they are joined until a newline shows up. The 5 seconds
    // apply to each wait, not to the whole loop; a silent or ended program leaves the loop and
    // then fails the match.
    while (!line.contains('\n') && process.waitForReadyRead(5000))
        line += process.readAllStandardOutput();
    // Anchored at both ends: other text before the address, or a further line in the same read,
    // gives 0 instead of a port.
    static const QRegularExpression pattern(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)\\n$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(line));
    return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
}
} // namespace

class TestBackendProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, so a wrong path shows up once, with
    // the path as its message.
    void initTestCase() { QVERIFY2(QFile::exists(programPath()), qPrintable(programPath())); }

    void servesAndStopsOnSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void servesAndStopsOnSignal()
    {
        QFETCH(int, signal);
        QProcess process;
        const quint16 port = startProgram(process, {});
        QVERIFY(port != 0);

        BackendClient client(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const Answer a = client.post(QStringLiteral("/api/client/common/authenticate"),
            J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'101'}"));
        QCOMPARE(a.status, 200);
        QVERIFY(a.json().value("status").toBool());

        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(5000));
        // A process killed by a signal's default action is reported as CrashExit, so NormalExit
        // shows that the program caught the signal and left by itself.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // Read after the process has finished, so the log is complete when it is searched for the
        // password and the token.
        const QByteArray log = process.readAllStandardError();
        QVERIFY2(log.contains("POST /api/client/common/authenticate -> 200"), log.constData());
        QVERIFY(!log.contains("GioBien@2024"));
        QVERIFY(!log.contains(a.json().value("data").toObject().value("id_token").toString().toUtf8()));
    }

    void theCafeOpensWithGuestsAtItsTables()
    {
        QProcess process;
        const quint16 port = startProgram(process, {});
        QVERIFY(port != 0);
        BackendClient client(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const Answer login = client.post(QStringLiteral("/api/client/common/authenticate"),
            J("{'username':'phucvu.giobien','password':'PhucVu@2024','companyId':'101'}"));
        client.setToken(login.json().value("data").toObject().value("id_token").toString());
        const Answer areas = client.get(QStringLiteral("/api/client/page/area/get-all-with-paging"),
            QUrlQuery(QStringLiteral("areaSize=20&areaUnitSize=20&reservationId=")));
        QCOMPARE(areas.status, 200);
        // Open bills per table, area by area: Bàn 1 and 3 upstairs, Bàn 5 in the garden.
        QList<int> open;
        for (const QJsonValue &area : areas.json().value("data").toArray()) {
            for (const QJsonValue &unit : area.toObject().value("units").toArray())
                open << int(unit.toObject().value("usingBills").toArray().size());
        }
        QCOMPARE(open, (QList<int>{1, 0, 2, 0, 1, 0}));
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
    }

    void givenPort()
    {
        // Port 0 lets the system pick an unused port. The inner block then closes the probe,
        // because the program could not bind the port while the probe still listens on it.
        quint16 free = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            free = probe.serverPort();
        }
        QProcess process;
        QCOMPARE(startProgram(process, {QStringLiteral("--port"), QString::number(free)}), free);
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 0);
    }

    void refusesABadPort()
    {
        QProcess process;
        // Started directly, since no address line is expected: the program must end by itself with
        // code 2 and print nothing on standard output.
        process.start(programPath(), {QStringLiteral("--port"), QStringLiteral("tám")});
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackendProgram)
#include "tst_backend_program.moc"
