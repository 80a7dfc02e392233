/*
 * Answers the e-invoice login, the change of store and the customer book from the demo store's
 * data. add() registers two collections and the routes whose handlers read them. The two endpoints
 * under /common/ look up the bearer token themselves, while the customer ones rely on the session
 * already placed in the call. Requests that cannot be read get an HTTP error reply; readable ones
 * that fail a check get a refused envelope with a reason and a code.
 */
#include "settingendpoints.h"

#include "envelope.h"
#include "pagequery.h"
#include "requestbody.h"
#include "textfold.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace qorv::backend {

namespace {
const QString kAccounts = QStringLiteral("einvoice_account");
const QString kCustomers = QStringLiteral("customer");
const QString kCompanyNotFound = QStringLiteral("Không tìm thấy thông tin công ty của bạn. Vui lòng liên hệ hỗ trợ!");
// Compared exactly, so a service name in lower case is refused.
const QStringList kServices{QStringLiteral("BILLEXA"), QStringLiteral("NGP"), QStringLiteral("VTE")};
// The back-end's copy of the installation's key text and IV text (the shipped defaults).
const QByteArray kKeyText("5be1f07c3d9e4a12");
// Key and IV are used as the bytes of these texts, not decoded as hex. AES-128-CBC reads 16 bytes
// from each and is told no length, so neither text may become shorter.
const QByteArray kIvText("e7a41d0c83f6b259");

// The session of the call's bearer token, for the endpoints under /common/ that need one.
const Session *sessionOf(DemoStore &store, const Call &call)
{
    return store.session(call.request.bearerToken());
}

Reply unauthorized(DemoStore &store, const Call &call)
{
    return Envelope::httpErrorReply(
        401, QStringLiteral("Full authentication is required to access this resource"), call.request.path, store.now());
}

// Lets two spellings of one address compare equal: "a", "a/" and "a//" all become "a".
QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// The query's customer kind: 1 customers, 3 suppliers (both also find the records that are
// both, type 2), 2 only those; none lists every kind.
bool typeMatches(qint64 asked, qint64 type)
{
    // 0 stands for a query without a type, so an explicit type=0 lists every kind too.
    if (asked == 0)
        return true;
    if (asked == 2)
        return type == 2;
    // Asking for 1 finds types 1 and 2, asking for 3 finds types 3 and 2.
    return type == asked || type == 2;
}
} // namespace

void SettingEndpoints::add(RouteTable &routes, DemoStore &store)
{
    CollectionSpec accounts;
    accounts.name = kAccounts;
    accounts.seedFile = QStringLiteral(":/backend/data/einvoice_accounts.json");
    accounts.endpoints.clear();
    store.addCollection(accounts);

    // The customer book; a fuller customer collection of the same name replaces this one.
    CollectionSpec customerBook;
    customerBook.name = kCustomers;
    customerBook.basePath = QStringLiteral("/api/client/page/customer");
    customerBook.seedFile = QStringLiteral(":/backend/data/customers.json");
    customerBook.keywordKeys
        = {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("phoneNumber"), QStringLiteral("taxCode")};
    customerBook.endpoints.clear();
    store.addCollection(customerBook);

    // The handlers hold the store by reference, so it must outlive the route table.
    routes.add("POST", QStringLiteral("/api/client/common/config/login/billexa"),
        [&store](const Call &call) { return loginBillexa(store, call); });
    routes.add("POST", QStringLiteral("/api/client/common/change-session"),
        [&store](const Call &call) { return changeSession(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/customer/get-all-with-paging"),
        [&store](const Call &call) { return customers(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/customer/by-id/{id}"),
        [&store](const Call &call) { return customer(store, call); });
}

// Encrypts the UTF-8 password with AES-128-CBC and returns it as Base64, or an empty string when a
// step fails. Key and IV are fixed, so the same password gives the same text each time. A 10-byte
// password is padded to 16 bytes and becomes 24 characters.
QString SettingEndpoints::storedPassword(const QString &password)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const QByteArray plain = password.toUtf8();
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: a 16-byte password fills 32.
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    // The steps must run in this order, and || stops at the first failure. The final step writes
    // the padded last block behind what the update wrote.
    if (!ctx
        || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
               reinterpret_cast<const unsigned char *>(kKeyText.constData()),
               reinterpret_cast<const unsigned char *>(kIvText.constData()))
            != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
               reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &last) != 1)
        return {};
    // Cuts the buffer to the bytes really produced; for 10 bytes the update writes 0 and the final
    // step 16.
    out.resize(written + last);
    return QString::fromLatin1(out.toBase64());
}

// Checks the token, the body, the store, the service and then the account, and changes the company
// only once all of them pass, so a refused login leaves its owner information as it was.
Reply SettingEndpoints::loginBillexa(DemoStore &store, const Call &call)
{
    const Session *session = sessionOf(store, call);
    if (!session)
        return unauthorized(store, call);
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<QString> username = body.text(QStringLiteral("username"));
    const std::optional<QString> password = body.text(QStringLiteral("password"));
    const std::optional<QString> url = body.text(QStringLiteral("url"));
    const std::optional<QString> service = body.text(QStringLiteral("service"));
    // Asked once after the four reads, so a single check covers all the fields.
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());

    DemoCompany *company = store.company(session->companyId);
    if (!company)
        return Reply::json(Envelope::refused(kCompanyNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    // A missing service is refused like an unknown one; testing it first also makes the
    // dereference valid here and below.
    if (!service || !kServices.contains(*service))
        return Reply::json(Envelope::refused(
            QStringLiteral("Hệ thống hóa đơn điện tử không được hỗ trợ"), QStringLiteral("SERVICE_NOT_SUPPORTED")));
    const Collection *accounts = store.collection(kAccounts);
    // Only the accounts of the session's own store are searched. Without the collection the list
    // is empty and the login fails as for a wrong password.
    const QList<QJsonObject> known = accounts ? accounts->records(company->id) : QList<QJsonObject>();
    // All four values must agree. A field left out compares as an empty string, and the password
    // is compared as sent, before storedPassword() encrypts it.
    const auto match = std::find_if(known.begin(), known.end(), [&](const QJsonObject &a) {
        return a.value(QLatin1String("service")).toString() == *service
            && a.value(QLatin1String("username")).toString() == username.value_or(QString())
            && a.value(QLatin1String("password")).toString() == password.value_or(QString())
            && withoutTrailingSlash(a.value(QLatin1String("url")).toString())
            == withoutTrailingSlash(url.value_or(QString()));
    });
    if (match == known.end())
        return Reply::json(
            Envelope::refused(QStringLiteral("Tài khoản hoặc mật khẩu hệ thống hóa đơn điện tử không đúng"),
                QStringLiteral("BILLEXA_LOGIN_FAILED")));

    // The store now publishes through this account: the owner information carries it.
    company->service = *service;
    // The address is kept as sent, including trailing slashes that the comparison ignored.
    company->ownerInfo.insert(QStringLiteral("billexaUrl"), url.value_or(QString()));
    company->ownerInfo.insert(QStringLiteral("billexaAccount"), username.value_or(QString()));
    company->ownerInfo.insert(QStringLiteral("billexaPass"), storedPassword(password.value_or(QString())));
    return Reply::json(
        Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Kết nối hóa đơn điện tử thành công")));
}

// Checks that the token's user may work in the store asked for and answers yes or no; the session
// itself is not altered here.
Reply SettingEndpoints::changeSession(DemoStore &store, const Call &call)
{
    const Session *session = sessionOf(store, call);
    if (!session)
        return unauthorized(store, call);
    // The body is the store's id alone, a bare JSON number.
    bool ok = false;
    // Surrounding white space is allowed, but a quoted number, an object or an empty body fails
    // the conversion.
    const qint64 companyId = call.request.body.trimmed().toLongLong(&ok);
    if (!ok)
        return Envelope::httpErrorReply(
            400, QStringLiteral("JSON parse error: the body must be a store id"), call.request.path, store.now());
    // An unknown user, a store the user does not belong to and a store that does not exist share
    // one refusal, so the caller cannot tell them apart.
    const DemoUser *user = store.userById(session->userId);
    if (!user || !user->belongsTo(companyId) || !store.company(companyId))
        return Reply::json(Envelope::refused(kCompanyNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    return Reply::json(
        Envelope::ok(QJsonValue(QJsonValue::Null), QStringLiteral("Thay đổi phiên làm việc thành công")));
}

// Looks the id up under the session's store, so another store's customer is reported as not found.
// The session is dereferenced unchecked: the route must stay behind the token check.
Reply SettingEndpoints::customer(DemoStore &store, const Call &call)
{
    const Collection *book = store.collection(kCustomers);
    const std::optional<QJsonObject> found = book ? book->get(call.session->companyId, call.argId()) : std::nullopt;
    return Reply::json(found
            ? Envelope::ok(*found)
            : Envelope::refused(QStringLiteral("Không tìm thấy khách hàng"), QStringLiteral("NOT_FOUND")));
}

// Filters by kind and keyword, then sorts, then cuts out the page. The order matters: sorting
// after the cut would order only one page, and the count must cover all matches.
Reply SettingEndpoints::customers(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return Envelope::httpErrorReply(400, error, call.request.path, store.now());
    qint64 type = 0;
    const QString typeText = call.request.queryValue(QStringLiteral("type")).trimmed();
    // A blank type counts as none; text such as "abc" is an error, not an empty list.
    if (!typeText.isEmpty()) {
        bool ok = false;
        type = typeText.toLongLong(&ok);
        if (!ok)
            return Envelope::httpErrorReply(400,
                QStringLiteral(
                    "Failed to convert value of type 'java.lang.String' to required type 'java.lang.Integer'"),
                call.request.path, store.now());
    }
    const Collection *book = store.collection(kCustomers);
    const QList<QJsonObject> records = book ? book->records(call.session->companyId) : QList<QJsonObject>();
    // Keyword and fields are folded alike before comparing, so both sides must keep using the same
    // fold.
    const QString keyword = TextFold::fold(query->keyword.trimmed());
    // The searched fields come from the registered collection, so one that replaces the book
    // brings its own.
    const QStringList keys = book ? book->shape().keywordKeys : QStringList();
    QList<QJsonObject> matching;
    for (const QJsonObject &r : records) {
        // A record without a type reads as 0 and appears only when no kind is asked for.
        if (!typeMatches(type, r.value(QLatin1String("type")).toInteger()))
            continue;
        const bool found = keyword.isEmpty() || std::any_of(keys.begin(), keys.end(), [&](const QString &key) {
            return TextFold::fold(r.value(key).toString()).contains(keyword);
        });
        if (found)
            matching << r;
    }
    if (!query->sort.isEmpty()) {
        // "name,desc" sorts by name downwards; "name" alone, or any other second part, sorts
        // upwards.
        const QStringList parts = query->sort.split(QLatin1Char(','));
        const QString key = parts.value(0).trimmed();
        const bool descending = parts.value(1).trimmed().compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
        // Descending flips the comparison instead of reversing the result, so equal records keep
        // the book's order in both directions.
        std::stable_sort(matching.begin(), matching.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            const QVariant va = a.value(key).toVariant();
            const QVariant vb = b.value(key).toVariant();
            const auto order = QVariant::compare(va, vb);
            return descending ? order == QPartialOrdering::Greater : order == QPartialOrdering::Less;
        });
    }
    QJsonArray page;
    // Pages count from 0: page 2 of size 10 takes indexes 20 to 29. A page beyond the end gives an
    // empty array.
    const qint64 first = query->page * query->size;
    for (qint64 i = first; i >= 0 && i < qint64(matching.size()) && i < first + query->size; ++i)
        page.append(matching[i]);
    // The count is that of all matches, not of this page, so a client can work out the number of
    // pages.
    return Reply::json(Envelope::page(page, matching.size()));
}

} // namespace qorv::backend
