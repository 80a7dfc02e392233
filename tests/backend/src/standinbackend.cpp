/*
 * Runs the HTTP back-end that the tests talk to. handle() takes each request through the same
 * steps: it is recorded, announced by a signal, answered by a matching script or by the registered
 * route, and sent, possibly late or with a fault. The routes are registered once at construction,
 * whereas reset() can be called again to reload the data and drop options, scripts and recorded
 * requests without touching the server. A receiver of the signal may stop the server in the middle
 * of a request, so stop() and handle() cooperate through m_handling and m_server.
 */
#include "standinbackend.h"

#include "accountendpoints.h"
#include "answerwriter.h"
#include "areaendpoints.h"
#include "backendserver.h"
#include "billendpoints.h"
#include "businesstypeendpoints.h"
#include "cardendpoints.h"
#include "cardkindendpoints.h"
#include "cardpolicyendpoints.h"
#include "collectionendpoints.h"
#include "companyendpoints.h"
#include "customerendpoints.h"
#include "democollections.h"
#include "employeeendpoints.h"
#include "envelope.h"
#include "invoiceendpoints.h"
#include "kitchenendpoints.h"
#include "offlinebillsyncendpoints.h"
#include "offlineendpoints.h"
#include "otpendpoints.h"
#include "printerendpoints.h"
#include "printinfoendpoints.h"
#include "printtemplateendpoints.h"
#include "processingareaendpoints.h"
#include "productendpoints.h"
#include "productgroupendpoints.h"
#include "promotionendpoints.h"
#include "receiptpaymentendpoints.h"
#include "reportendpoints.h"
#include "reservationendpoints.h"
#include "roleendpoints.h"
#include "settingendpoints.h"
#include "settingsendpoints.h"
#include "shiftendpoints.h"
#include "storeendpoints.h"
#include "toppinggroupendpoints.h"
#include "voucherapplyendpoints.h"
#include "voucherendpoints.h"
#include "warehouseendpoints.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace qorv::backend {

namespace {
// The text is what routes and scripts are matched against, so the spelling has to agree with the
// one used in the add() calls.
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

// Decides whether the real handler runs for a scripted request, and with it whether the request
// changes the store. A script that only delays still gets the real answer.
bool needsBuiltInContent(const Script &s)
{
    // Handled whatever the script says: the change must be applied before the connection goes.
    if (s.faultKind() == Fault::HandleThenDrop)
        return true;
    // The script supplies the answer itself, so a scripted 500 on a POST leaves the data as it
    // was.
    if (s.hasStatus() || s.hasBody())
        return false;
    // These faults go with the real reply as their content; the remaining ones skip the handler.
    switch (s.faultKind()) {
    case Fault::None:
    case Fault::CutBody:
    case Fault::MalformedJson:
    case Fault::DripBody:
    case Fault::BrokenGzip: return true;
    default: return false;
    }
}
} // namespace

// The routes come first because registering them creates the collections whose seeds reset() then
// loads.
StandInBackend::StandInBackend(QObject *parent)
    : QObject(parent)
{
    registerBuiltIns();
    reset();
}

StandInBackend::~StandInBackend()
{
    stop();
}

void StandInBackend::registerBuiltIns()
{
    AccountEndpoints::add(m_routes, m_store, m_options);
    OtpEndpoints::add(m_routes, m_store);
    StoreEndpoints::add(m_routes, m_store);
    ShiftEndpoints::add(m_routes, m_store);
    SettingEndpoints::add(m_routes, m_store);
    SettingsEndpoints::add(m_routes, m_store);
    ProductEndpoints::add(m_routes, m_store);
    AreaEndpoints::add(m_routes, m_store);
    BillEndpoints::add(m_routes, m_store);
    VoucherEndpoints::add(m_routes, m_store);
    PromotionEndpoints::add(m_routes, m_store);
    CardEndpoints::add(m_routes, m_store);
    CardKindEndpoints::add(m_routes, m_store);
    ReservationEndpoints::add(m_routes, m_store);
    PrintTemplateEndpoints::add(m_routes, m_store);
    PrinterEndpoints::add(m_routes, m_store);
    PrintInfoEndpoints::add(m_routes, m_store);
    OfflineEndpoints::add(m_routes, m_store);
    OfflineBillSyncEndpoints::add(m_routes, m_store, m_options);
    KitchenEndpoints::add(m_routes, m_store);
    ProcessingAreaEndpoints::add(m_routes, m_store);
    // Each spec brings both a collection and its general routes, through the same addCollection()
    // that tests can call.
    for (const CollectionSpec &shape : DemoCollections::specs())
        addCollection(shape);
    ProductGroupEndpoints::add(m_routes, m_store);
    ToppingGroupEndpoints::add(m_routes, m_store);
    CardPolicyEndpoints::add(m_routes, m_store);
    VoucherApplyEndpoints::add(m_routes, m_store);
    CustomerEndpoints::add(m_routes, m_store);
    EmployeeEndpoints::add(m_routes, m_store);
    RoleEndpoints::add(m_routes, m_store);
    WarehouseEndpoints::add(m_routes, m_store);
    InvoiceEndpoints::add(m_routes, m_store);
    ReportEndpoints::add(m_routes, m_store);
    BusinessTypeEndpoints::add(m_routes, m_store);
    ReceiptPaymentEndpoints::add(m_routes, m_store);
    CompanyEndpoints::add(m_routes, m_store);
}

// Loads everything even after a failure, so one bad seed doesn't leave the other collections with
// old data. Each failure is logged, the first one is kept in m_seedError, and the result is false
// if there was one.
bool StandInBackend::reset()
{
    m_seedError.clear();
    if (!m_store.loadSeed(&m_seedError))
        qWarning("stand-in back-end: the demo store did not load: %s", qPrintable(m_seedError));
    for (Collection *c : m_store.collections()) {
        QString error;
        if (!c->loadSeed(&error)) {
            qWarning("stand-in back-end: %s", qPrintable(error));
            if (m_seedError.isEmpty())
                m_seedError = error;
        }
    }
    // Assigned in place, so references to m_options handed out at registration stay valid.
    m_options = BackendOptions();
    // The id counter isn't set back, so an id from before the reset can't remove a script added
    // after it.
    m_scripts.clear();
    m_requests.clear();
    return m_seedError.isEmpty();
}

// When the server is already running, the argument is ignored and the current port returned. A
// result of 0 means that listening failed, and start() may then be tried again.
quint16 StandInBackend::start(quint16 port)
{
    if (m_server)
        return m_port;
    m_server = std::make_unique<BackendServer>(
        [this](const QHttpServerRequest &request, QTcpSocket *socket) { handle(request, socket); });
    // Loopback only: the stand-in is never reachable from another machine.
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        m_server.reset();
    return m_port;
}

// Does nothing when not running. Either branch leaves m_server null, which is what handle() looks
// at after the signal.
void StandInBackend::stop()
{
    if (!m_server)
        return;
    m_server->shutDown();
    // Inside a request (a test stopping the back-end mid-request) the server is still on the
    // stack: it goes once the event loop has it back.
    if (m_handling > 0)
        m_server.release()->deleteLater();
    else
        m_server.reset();
    m_port = 0;
}

// Useful only while the server runs, as the port is 0 after stop().
QString StandInBackend::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

int StandInBackend::addScript(const Script &script)
{
    const int id = m_nextScriptId++;
    m_scripts.append(ScriptEntry{id, script});
    return id;
}

// Returns false when the id is unknown, which includes a script already used up.
bool StandInBackend::removeScript(int id)
{
    return m_scripts.removeIf([id](const ScriptEntry &e) { return e.id == id; }) > 0;
}

void StandInBackend::clearScripts()
{
    m_scripts.clear();
}

// Compares the decoded path without the query, exactly and with case.
QList<RecordedRequest> StandInBackend::requestsTo(const QString &path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : m_requests) {
        if (r.path == path)
            out << r;
    }
    return out;
}

std::optional<RecordedRequest> StandInBackend::lastRequest() const
{
    if (m_requests.isEmpty())
        return std::nullopt;
    return m_requests.last();
}

// Adds a collection with its routes, or replaces the one of the same name. A seed error is logged
// here but doesn't reach m_seedError.
Collection &StandInBackend::addCollection(CollectionSpec shape)
{
    // The old routes have to go before the store replaces the collection, since they are found
    // through the old shape.
    if (const Collection *old = m_store.collection(shape.name))
        CollectionEndpoints::remove(m_routes, old->shape());
    QString error;
    Collection &c = m_store.addCollection(std::move(shape), &error);
    if (!error.isEmpty())
        qWarning("stand-in back-end: %s", qPrintable(error));
    // The name is read from the collection because shape has been moved from by now.
    CollectionEndpoints::add(m_routes, m_store, c.name());
    return c;
}

QList<QJsonObject> StandInBackend::bills(qint64 comId)
{
    return m_store.collection(BillEndpoints::billCollection)->records(comId);
}

std::optional<QJsonObject> StandInBackend::bill(qint64 id)
{
    return m_store.collection(BillEndpoints::billCollection)->get(0, id);
}

// Puts a bill into the store as if the named user had created it. An unknown name, or a store
// without staff of its own, gives the creator id 0.
QJsonObject StandInBackend::seedBill(qint64 comId, const QJsonObject &fields, const QString &username)
{
    const DemoUser *user = m_store.user(username);
    if (username.isEmpty()) {
        // The store's own staff: the first user of that store alone.
        const QList<DemoUser> &users = m_store.users();
        // For store 2, a user with the stores 1 and 2 is passed over and one with store 2 alone is
        // taken.
        const auto cashier = std::find_if(
            users.begin(), users.end(), [comId](const DemoUser &u) { return u.companyIds == QList<qint64>{comId}; });
        user = cashier == users.end() ? nullptr : &*cashier;
    }
    return BillEndpoints::seed(m_store, comId, user ? user->id : 0, fields);
}

// Issues a token directly, without a request or a password. The text is empty if the user is
// unknown or doesn't belong to the store.
QString StandInBackend::login(const QString &username, qint64 companyId)
{
    const DemoUser *user = m_store.user(username);
    if (!user || !user->belongsTo(companyId))
        return {};
    return m_store.issueToken(user->id, companyId);
}

// Decides by prefix alone. Handlers on other paths get a null session and mustn't use it.
bool StandInBackend::needsToken(const QString &path)
{
    // A bill's print data is the store's own, though its path is among the common ones.
    return path.startsWith(QLatin1String("/api/client/page/")) || path.startsWith(QLatin1String("/api/page/"))
        || path.startsWith(QLatin1String("/api/client/common/print-template/"));
}

RecordedRequest StandInBackend::record(const QHttpServerRequest &request)
{
    RecordedRequest r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    // Routes are matched on the encoded form: an argument sent as A%2F1 stays one segment here,
    // while the decoded path shows a slash.
    r.encodedPath = request.url().path(QUrl::FullyEncoded);
    r.query = request.query();
    r.headers = request.headers();
    r.body = request.body();
    return r;
}

std::optional<Script> StandInBackend::takeScript(const QByteArray &method, const QString &path)
{
    // The newest matching script wins, so a test can lay a one-shot over a staying one.
    for (qsizetype i = m_scripts.size() - 1; i >= 0; --i) {
        Script &s = m_scripts[i].script;
        if (!s.matches(method, path))
            continue;
        // Copied before removeAt(), which would leave the reference dangling.
        const Script taken = s;
        // A script for two requests goes from 2 to 1 and stays, then from 1 to 0 and is removed.
        // Staying scripts aren't counted down.
        if (!s.stays() && --s.m_remaining == 0)
            m_scripts.removeAt(i);
        return taken;
    }
    return std::nullopt;
}

// The token is checked before the route, so an unknown path under a protected prefix gives 401
// without a token and 404 with one.
Reply StandInBackend::builtIn(const RecordedRequest &request)
{
    std::optional<Session> session;
    if (needsToken(request.path)) {
        const Session *found = m_store.session(request.bearerToken());
        if (!found)
            return Envelope::httpErrorReply(401,
                QStringLiteral("Full authentication is required to access this resource"), request.path, m_store.now());
        // A copy, so the handler's session doesn't depend on the store's entry staying in place.
        // It lives only until this method returns.
        session = *found;
    }
    const RouteTable::Match match = m_routes.match(request.method, request.encodedPath);
    switch (match.outcome) {
    case RouteTable::Outcome::NotFound:
        return Envelope::httpErrorReply(404, QStringLiteral("No message available"), request.path, m_store.now());
    case RouteTable::Outcome::WrongMethod:
        return Envelope::httpErrorReply(405,
            QStringLiteral("Request method '%1' is not supported").arg(QString::fromLatin1(request.method)),
            request.path, m_store.now());
    case RouteTable::Outcome::Found: break;
    }
    const Call call{request, match.args, session ? &*session : nullptr};
    return (*match.handler)(call);
}

// The signal goes out before a script is chosen and before the handler runs, so a receiver sees
// the store as it was and can still add a script for this very request.
void StandInBackend::handle(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const RecordedRequest rec = record(request);
    m_requests.append(rec);
    // Marks the time in which a receiver may call stop(), which then defers deleting the server.
    ++m_handling;
    Q_EMIT requestReceived(rec);
    --m_handling;
    if (!m_server)
        return; // stopped by a receiver of the signal

    Reply reply;
    Fault fault = Fault::None;
    int delayMs = 0;
    if (const std::optional<Script> script = takeScript(rec.method, rec.path)) {
        fault = script->faultKind();
        delayMs = script->delayMs();
        if (needsBuiltInContent(*script))
            reply = builtIn(rec);
        // The script's status and body are laid over the handler's reply, and its headers are
        // added to those already there.
        if (script->hasStatus())
            reply.status = script->statusCode();
        if (script->hasBody()) {
            reply.body = script->body();
            reply.contentType = script->contentType();
        }
        reply.headers += script->headers();
    } else {
        reply = builtIn(rec);
    }

    // Shows the status of the prepared reply, even when a fault keeps the client from getting it.
    if (m_accessLog) {
        std::fprintf(stderr, "%s %s -> %d\n", rec.method.constData(), qPrintable(rec.path), reply.status);
        std::fflush(stderr);
    }
    if (delayMs <= 0) {
        AnswerWriter::send(socket, reply, fault);
        return;
    }
    // A timer, not a sleep: the server keeps answering other requests meanwhile. The socket is
    // the timer's context, so a client that gave up cancels the answer.
    QPointer<QTcpSocket> target(socket);
    // The handler has already run at this point, so only the answer is late: other requests see
    // its changes during the delay. The reply is captured by value because the local one is gone
    // when the timer fires.
    QTimer::singleShot(delayMs, socket, [target, reply, fault] {
        if (target)
            AnswerWriter::send(target, reply, fault);
    });
}

} // namespace qorv::backend
