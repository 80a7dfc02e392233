#pragma once
// Test helper: Debian's mosquitto on free loopback ports (one plain MQTT listener, which mosquitto
// needs, and the WebSocket listener under test), its configuration in a temporary folder, stopped
// by its process when the helper goes. Messages are published with mosquitto_pub on the plain port.

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

namespace qorv::test {

class MosquittoBroker
{
public:
    struct Tls
    {
        QString certFile;
        QString keyFile;
    };

    MosquittoBroker() = default;
    ~MosquittoBroker() { stop(); }
    MosquittoBroker(const MosquittoBroker &) = delete;
    MosquittoBroker &operator=(const MosquittoBroker &) = delete;

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")}).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("mosquitto_pub")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("mosquitto_sub")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("stdbuf")).isEmpty();
    }

    /// Starts the broker and waits until its WebSocket port accepts connections. With `tls` the
    /// WebSocket listener speaks TLS with that certificate.
    bool start(const std::optional<Tls> &tls = std::nullopt)
    {
        // A port found free may be taken before mosquitto binds it: try again with new ones.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (startOnce(tls))
                return true;
            stop();
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] quint16 tcpPort() const { return m_tcpPort; }
    [[nodiscard]] quint16 wsPort() const { return m_wsPort; }
    [[nodiscard]] QUrl wsUrl(const QString &scheme = QStringLiteral("ws")) const
    {
        QUrl url;
        url.setScheme(scheme);
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_wsPort);
        url.setPath(QStringLiteral("/mqtt"));
        return url;
    }
    /// What the broker wrote so far (it logs to stderr).
    QByteArray log() { return m_log += m_process.readAllStandardError(); }

    /// Publishes one message at QoS 1: when this returns true the broker has it.
    bool publish(const QString &topic, const QByteArray &payload)
    {
        QProcess pub;
        // -s: the message is stdin, so any bytes go through unchanged; -n: a zero-length message.
        pub.start(QStringLiteral("mosquitto_pub"),
            {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_tcpPort),
                QStringLiteral("-q"), QStringLiteral("1"), QStringLiteral("-t"), topic,
                payload.isEmpty() ? QStringLiteral("-n") : QStringLiteral("-s")});
        if (!pub.waitForStarted(5000))
            return false;
        pub.write(payload);
        pub.closeWriteChannel();
        if (!pub.waitForFinished(10000)) {
            pub.kill();
            pub.waitForFinished();
            return false;
        }
        if (pub.exitStatus() != QProcess::NormalExit || pub.exitCode() != 0) {
            qWarning() << "mosquitto_pub failed:" << pub.readAllStandardError();
            return false;
        }
        return true;
    }

    /// A mosquitto_sub on `topic` that prints each message on a line: a witness that the broker
    /// delivered something. Returns once its subscription stands; it is stopped when dropped.
    struct StopProcess
    {
        void operator()(QProcess *p) const
        {
            p->kill();
            p->waitForFinished(3000);
            delete p;
        }
    };
    using Watch = std::unique_ptr<QProcess, StopProcess>;
    Watch watch(const QString &topic)
    {
        Watch sub(new QProcess);
        // stdbuf: its output is a pipe here, which stdio would otherwise hold back.
        sub->start(QStringLiteral("stdbuf"),
            {QStringLiteral("-oL"), QStringLiteral("mosquitto_sub"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                QStringLiteral("-p"), QString::number(m_tcpPort), QStringLiteral("-q"), QStringLiteral("1"),
                QStringLiteral("-t"), topic, QStringLiteral("-d")});
        QByteArray out;
        // -d reports the broker's SUBACK: from then on every message of the topic reaches it.
        const bool subscribed = sub->waitForStarted(5000)
            && QTest::qWaitFor(
                [&] {
                    out += sub->readAllStandardOutput();
                    return out.contains("received SUBACK") || sub->state() != QProcess::Running;
                },
                5000)
            && sub->state() == QProcess::Running;
        if (!subscribed) {
            qWarning() << "mosquitto_sub did not subscribe:" << out << sub->readAllStandardError();
            return nullptr;
        }
        return sub;
    }

private:
    static quint16 freePort()
    {
        QTcpServer s;
        if (!s.listen(QHostAddress::LocalHost, 0))
            return 0;
        return s.serverPort();
    }

    bool startOnce(const std::optional<Tls> &tls)
    {
        m_tcpPort = freePort();
        m_wsPort = freePort();
        if (m_tcpPort == 0 || m_wsPort == 0 || m_tcpPort == m_wsPort || !m_dir.isValid())
            return false;
        QByteArray conf = "allow_anonymous true\n"
                          "persistence false\n"
                          "log_dest stderr\n"
                          "log_type error\nlog_type warning\nlog_type notice\nlog_type information\n";
        conf += "listener " + QByteArray::number(m_tcpPort) + " 127.0.0.1\n";
        conf += "listener " + QByteArray::number(m_wsPort) + " 127.0.0.1\n";
        conf += "protocol websockets\n";
        // Without it the WebSocket listener binds every interface, whatever address is given.
        conf += "socket_domain ipv4\n";
        if (tls) {
            conf += "certfile " + tls->certFile.toUtf8() + "\n";
            conf += "keyfile " + tls->keyFile.toUtf8() + "\n";
        }
        const QString confPath = m_dir.filePath(QStringLiteral("mosquitto.conf"));
        QFile f(confPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conf) != conf.size())
            return false;
        f.close();

        const QString exe = QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")});
        m_process.start(exe, {QStringLiteral("-c"), confPath});
        if (!m_process.waitForStarted(5000))
            return false;
        // Ready when both ports accept; a broker that exits (a port taken) ends the wait.
        const bool ready
            = QTest::qWaitFor([this] { return !isRunning() || (accepts(m_tcpPort) && accepts(m_wsPort)); }, 5000);
        if (!ready || !isRunning()) {
            qWarning() << "mosquitto did not start:" << log();
            return false;
        }
        return true;
    }

    static bool accepts(quint16 port)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        const bool ok = s.waitForConnected(200);
        s.abort();
        return ok;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_log;
    quint16 m_tcpPort = 0;
    quint16 m_wsPort = 0;
};

} // namespace qorv::test
