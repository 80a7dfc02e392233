#pragma once

#include "backendoptions.h"
#include "collection.h"
#include "demostore.h"
#include "recordedrequest.h"
#include "routetable.h"
#include "script.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QHttpServerRequest;
class QTcpSocket;

namespace qorv::backend {

class BackendServer;

/// A faithful stand-in for the store's back-end: answers the application's endpoints in the
/// back-end's envelopes from an in-memory demo store, on 127.0.0.1 only. Tests script any route
/// (status, body, delay, faults) over the built-in answer and read every request it received.
///
///     StandInBackend backend;
///     const quint16 port = backend.start();           // ephemeral port on 127.0.0.1
///     backend.addScript(Script::on("GET", "/api/client/page/shift/check-open").delay(300));
///     ... point the client at backend.baseUrl() ...
///     QCOMPARE(backend.requestsTo("/api/client/common/authenticate").size(), 1);
///
/// Paths under "/api/client/page/" and "/api/page/" need "Authorization: Bearer <token>" with a
/// token that authenticate issued (or login() made); without one they answer 401.
class StandInBackend : public QObject
{
    Q_OBJECT
public:
    /// A stand-in seeded with the demo store (see tests/backend/README.md), not yet listening.
    explicit StandInBackend(QObject *parent = nullptr);
    ~StandInBackend() override;

    /// Listens on 127.0.0.1:`port` (0: an ephemeral port); returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    /// Stops listening and drops every connection (also from a receiver of requestReceived).
    void stop();
    [[nodiscard]] bool isListening() const { return m_port != 0; }
    [[nodiscard]] quint16 port() const { return m_port; }
    /// "http://127.0.0.1:<port>", the base URL the client puts paths after.
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QUrl url(const QString &path) const { return QUrl(baseUrl() + path); }

    /// Adds a script; returns its id for removeScript().
    int addScript(const Script &script);
    bool removeScript(int id);
    void clearScripts();
    /// Scripts not yet used up.
    [[nodiscard]] int scriptCount() const { return int(m_scripts.size()); }

    /// Every request received, in order.
    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }
    /// The requests whose path is `path` (without the query).
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString &path) const;
    [[nodiscard]] std::optional<RecordedRequest> lastRequest() const;
    void clearRequests() { m_requests.clear(); }

    /// The in-memory state, for tests to read and change.
    [[nodiscard]] DemoStore &store() { return m_store; }
    [[nodiscard]] Collection *collection(const QString &name) { return m_store.collection(name); }
    /// Serves one more collection (see CollectionSpec); replaces one of the same name.
    Collection &addCollection(CollectionSpec shape);
    /// Test hook: extra built-in endpoints.
    [[nodiscard]] RouteTable &routes() { return m_routes; }

    /// Test hook: the stored bills (of one store, or of all with 0), in the order made.
    [[nodiscard]] QList<QJsonObject> bills(qint64 comId = 0);
    [[nodiscard]] std::optional<QJsonObject> bill(qint64 id);
    /// Test hook: a bill of `comId` stored as a create by `username` would store it (empty: the
    /// store's first cashier, "thungan.giobien" of 101, "thungan.baichay" of 102): `fields` over a
    /// saved bill's defaults (status 0, no customer, an empty payment; lines from
    /// BillEndpoints::blankLine). Returns it as stored, with its id and code.
    QJsonObject seedBill(qint64 comId, const QJsonObject &fields = {}, const QString &username = {});

    /// Test hook: a token for `username` logged into `companyId`, without a request; empty when
    /// the user does not belong to that store.
    QString login(const QString &username, qint64 companyId);
    void setLoginRefusal(LoginRefusal refusal) { m_options.loginRefusal = refusal; }
    /// Test hook: the offline-bill synchronisation refuses the bill with this offline number
    /// (status false, `message`), whenever it is sent, until reset().
    void refuseOfflineBill(const QString &code2, const QString &message)
    {
        m_options.refusedOfflineBills.insert(code2, message);
    }
    /// Test hook: the back-end's clock; empty restores the wall clock.
    void setTimeSource(std::function<QDateTime()> now) { m_store.setTimeSource(std::move(now)); }
    /// Reloads the seed and forgets scripts, requests, tokens and options; keeps listening.
    bool reset();
    /// Non-empty when the compiled-in seed could not be read.
    [[nodiscard]] const QString &seedError() const { return m_seedError; }

    /// Writes one line per request ("GET /path -> 200") to stderr; never bodies or headers.
    void setAccessLog(bool on) { m_accessLog = on; }

Q_SIGNALS:
    void requestReceived(const qorv::backend::RecordedRequest &request);

private:
    struct ScriptEntry
    {
        int id = 0;
        Script script;
    };

    void handle(const QHttpServerRequest &request, QTcpSocket *socket);
    [[nodiscard]] Reply builtIn(const RecordedRequest &request);
    std::optional<Script> takeScript(const QByteArray &method, const QString &path);
    [[nodiscard]] static bool needsToken(const QString &path);
    [[nodiscard]] static RecordedRequest record(const QHttpServerRequest &request);
    void registerBuiltIns();

    DemoStore m_store;
    RouteTable m_routes;
    BackendOptions m_options;
    std::unique_ptr<BackendServer> m_server;
    quint16 m_port = 0;
    QList<ScriptEntry> m_scripts;
    int m_nextScriptId = 1;
    QList<RecordedRequest> m_requests;
    QString m_seedError;
    bool m_accessLog = false;
    int m_handling = 0; ///< depth of request handling on the stack
};

} // namespace qorv::backend
