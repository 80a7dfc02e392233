#include "promotionendpoints.h"

#include "envelope.h"
#include "pagequery.h"
#include "productendpoints.h"
#include "requestbody.h"
#include "voucherendpoints.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kCode = QStringLiteral("code");
const QString kName = QStringLiteral("name");
const QString kStatus = QStringLiteral("status");
const QString kType = QStringLiteral("type");
const QString kStart = QStringLiteral("startTime");
const QString kEnd = QStringLiteral("endTime");
const QString kConditions = QStringLiteral("conditions");
const QString kExtTime = QStringLiteral("extTimeConditions");
const QString kOptions = QStringLiteral("differentExtConditions");
const QString kBase = QStringLiteral("/api/client/page/voucher/");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr qint64 kDeleted = -1;

// The keys the server fills itself: an update leaves them as they are.
const QStringList kServerKeys{QStringLiteral("historyUsage"), QStringLiteral("applyType"),
    QStringLiteral("voucherValue"), QStringLiteral("customerIds")};

Collection &vouchers(DemoStore &store)
{
    return *store.collection(VoucherEndpoints::voucherCollection);
}

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy chương trình khuyến mại"), QStringLiteral("NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

bool isPromotionKind(qint64 type)
{
    return type == 100 || type == 102 || type == 200;
}

// A day of validity: "yyyy-MM-dd", or a date-time of which the day is taken.
QDate dayOf(const QString &text)
{
    const QString t = text.trimmed();
    return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
}

// One tier as the selling side reads it; an error text when a value has the wrong kind.
std::optional<QJsonObject> storedTier(const QJsonValue &value, QString *error)
{
    if (!value.isObject()) {
        *error = QStringLiteral("conditions: expected objects");
        return std::nullopt;
    }
    QJsonObject tier = value.toObject();
    RequestBody body(tier);
    // The percent comes as its decimal text; the money as whole numbers (a fraction is cut).
    const std::optional<qint64> percent = body.integer(QStringLiteral("discountPercent"));
    const std::optional<double> amount = body.number(QStringLiteral("discountValue"));
    const std::optional<double> min = body.number(QStringLiteral("minValue"));
    const std::optional<double> max = body.number(QStringLiteral("maxValue"));
    (void)body.integer(QStringLiteral("getQuantity"));
    (void)body.integer(QStringLiteral("buyQuantity"));
    for (const char *key :
        {"getProductProductUnitId", "getProductGroupId", "buyProductProductUnitId", "buyProductGroupId"})
        (void)body.integers(QLatin1String(key));
    if (!body.ok()) {
        *error = QStringLiteral("conditions: ") + body.error();
        return std::nullopt;
    }
    const QJsonValue kind = tier.value(QLatin1String("discountType"));
    bool byPercent = false;
    if (kind.isBool()) {
        byPercent = kind.toBool();
    } else if (kind.isDouble() && (kind.toDouble() == 0 || kind.toDouble() == 1)) {
        byPercent = kind.toDouble() == 0;
    } else if (kind.isNull() || kind.isUndefined()) {
        byPercent = amount.value_or(0) == 0;
    } else {
        *error = QStringLiteral("conditions: discountType must be 0 or 1");
        return std::nullopt;
    }
    // A percentage takes off at most the whole bill.
    if (byPercent && (percent.value_or(0) < 0 || percent.value_or(0) > 100)) {
        *error = QStringLiteral("DISCOUNT_INVALID");
        return std::nullopt;
    }
    tier.insert(QStringLiteral("discountType"), byPercent);
    tier.insert(QStringLiteral("discountPercent"), byPercent ? percent.value_or(0) : 0);
    tier.insert(QStringLiteral("discountValue"), byPercent ? 0 : qint64(amount.value_or(0)));
    tier.insert(QStringLiteral("minValue"), min ? QJsonValue(qint64(*min)) : QJsonValue(QJsonValue::Null));
    tier.insert(QStringLiteral("maxValue"), max ? QJsonValue(qint64(*max)) : QJsonValue(QJsonValue::Null));
    return tier;
}

// The time conditions: objects whose values are texts.
bool timeConditionsRead(const QJsonValue &value, QString *error)
{
    if (value.isNull() || value.isUndefined())
        return true;
    if (!value.isArray()) {
        *error = QStringLiteral("extTimeConditions: expected a list");
        return false;
    }
    for (const QJsonValue &c : value.toArray()) {
        const QJsonValue values = c.toObject().value(QLatin1String("values"));
        const QJsonArray list = values.toArray();
        const bool texts = std::all_of(list.begin(), list.end(), [](const QJsonValue &v) { return v.isString(); });
        if (!c.isObject() || (!values.isNull() && !values.isUndefined() && !values.isArray()) || !texts) {
            *error = QStringLiteral("extTimeConditions: values must be texts");
            return false;
        }
    }
    return true;
}

// A live promotion of the store other than `exceptId` whose code is `code` (trimmed, any case).
bool codeTaken(DemoStore &store, qint64 comId, const QString &code, qint64 exceptId)
{
    const QString wanted = code.trimmed();
    const QList<QJsonObject> all = vouchers(store).records(comId);
    return std::any_of(all.begin(), all.end(), [&](const QJsonObject &v) {
        return v.value(kId).toInteger() != exceptId && v.value(kStatus).toInteger() != kDeleted
            && v.value(kCode).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}
} // namespace

void PromotionEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", kBase + QStringLiteral("get-with-paging"), [&store](const Call &c) { return page(store, c); });
    routes.add("GET", kBase + QStringLiteral("by-id/{id}"), [&store](const Call &c) { return byId(store, c); });
    routes.add("POST", kBase + QStringLiteral("create"), [&store](const Call &c) { return save(store, c, false); });
    routes.add("PUT", kBase + QStringLiteral("update"), [&store](const Call &c) { return save(store, c, true); });
    routes.add("PUT", kBase + QStringLiteral("delete/{id}"), [&store](const Call &c) { return remove(store, c); });
    routes.add("POST", QStringLiteral("/api/client/page/product/get-with-paging2"),
        [&store](const Call &c) { return products(store, c); });
}

Reply PromotionEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    const QString typeText = call.request.queryValue(kType).trimmed();
    bool ok = true;
    const qint64 listType = typeText.isEmpty() ? 0 : typeText.toLongLong(&ok);
    if (!ok)
        return badRequest(store, call, QStringLiteral("Failed to convert value of type to a number"));
    query->sort = QStringLiteral("id,desc");
    const Collection::Page found
        = vouchers(store).list(call.session->companyId, *query, [listType](const QJsonObject &v) {
              const qint64 type = v.value(kType).toInteger();
              if (listType == 2)
                  return isPromotionKind(type);
              if (listType == 1)
                  return type == 300;
              return true;
          });
    return Reply::json(Envelope::page(found.data, found.count));
}

Reply PromotionEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> voucher = vouchers(store).get(call.session->companyId, call.argId());
    return voucher ? Reply::json(Envelope::ok(*voucher)) : notFound();
}

Reply PromotionEndpoints::save(DemoStore &store, const Call &call, bool update)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject sent = json.toObject();
    RequestBody body(sent);
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<qint64> type = body.integer(kType);
    const std::optional<qint64> status = body.integer(kStatus);
    const std::optional<QString> code = body.text(kCode);
    const std::optional<QString> name = body.text(kName);
    const std::optional<QString> start = body.text(kStart);
    const std::optional<QString> end = body.text(kEnd);
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (update && !id)
        return badRequest(store, call, QStringLiteral("id must not be null"));
    QString error;
    QJsonArray tiers;
    const QJsonValue sentTiers = sent.value(kConditions);
    if (!sentTiers.isNull() && !sentTiers.isUndefined() && !sentTiers.isArray())
        return badRequest(store, call, QStringLiteral("conditions: expected a list"));
    for (const QJsonValue &t : sentTiers.toArray()) {
        const std::optional<QJsonObject> tier = storedTier(t, &error);
        if (!tier && error == QLatin1String("DISCOUNT_INVALID"))
            return refused(QStringLiteral("Phần trăm giảm giá phải từ 0 đến 100"), error);
        if (!tier)
            return badRequest(store, call, error);
        tiers.append(*tier);
    }
    if (!timeConditionsRead(sent.value(kExtTime), &error))
        return badRequest(store, call, error);

    const qint64 company = call.session->companyId;
    if (comId && *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    Collection &all = vouchers(store);
    const std::optional<QJsonObject> stored = update ? all.get(company, *id) : std::nullopt;
    if (update && (!stored || stored->value(kStatus).toInteger() == kDeleted))
        return notFound();
    if (!code || code->trimmed().isEmpty())
        return refused(QStringLiteral("Mã chương trình không được để trống"), QStringLiteral("CODE_REQUIRED"));
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên chương trình không được để trống"), QStringLiteral("NAME_REQUIRED"));
    if (!type || (!isPromotionKind(*type) && *type != 300))
        return refused(QStringLiteral("Hình thức khuyến mại không hợp lệ"), QStringLiteral("TYPE_INVALID"));
    const QDate from = dayOf(start.value_or(QString()));
    const QDate to = end && !end->trimmed().isEmpty() ? dayOf(*end) : QDate();
    const bool endUnreadable = end && !end->trimmed().isEmpty() && !to.isValid();
    if (!from.isValid() || endUnreadable || (to.isValid() && to < from))
        return refused(QStringLiteral("Thời gian áp dụng không hợp lệ"), QStringLiteral("TIME_INVALID"));
    if (codeTaken(store, company, *code, update ? *id : 0))
        return refused(QStringLiteral("Mã chương trình đã tồn tại"), QStringLiteral("VOUCHER_CODE_EXISTED"));

    QJsonObject fields = sent;
    fields.insert(kCode, code->trimmed());
    fields.insert(kName, name->trimmed());
    fields.insert(kStatus, status.value_or(1));
    fields.insert(kStart, QDateTime(from, QTime(0, 0)).toString(kTimeFormat));
    fields.insert(kEnd,
        to.isValid() ? QJsonValue(QDateTime(to, QTime(23, 59, 59)).toString(kTimeFormat))
                     : QJsonValue(QJsonValue::Null));
    fields.insert(kConditions, tiers);
    if (!fields.value(kExtTime).isArray())
        fields.insert(kExtTime, QJsonArray());
    for (const QString &key : kServerKeys)
        fields.remove(key);
    if (!update) {
        fields.insert(QStringLiteral("historyUsage"), QJsonArray());
        fields.insert(QStringLiteral("applyType"), QString());
        fields.insert(QStringLiteral("voucherValue"), QJsonValue(QJsonValue::Null));
        const QJsonObject created = all.create(company, fields, store.now());
        return Reply::json(Envelope::ok(created, QStringLiteral("Thêm mới thành công")));
    }
    fields.insert(kId, *id);
    const std::optional<QJsonObject> changed = all.update(company, fields, store.now());
    return changed ? Reply::json(Envelope::ok(*changed, QStringLiteral("Cập nhật thành công"))) : notFound();
}

Reply PromotionEndpoints::remove(DemoStore &store, const Call &call)
{
    const qint64 company = call.session->companyId;
    Collection &all = vouchers(store);
    const std::optional<QJsonObject> stored = all.get(company, call.argId());
    if (!stored || stored->value(kStatus).toInteger() == kDeleted)
        return notFound();
    (void)all.update(company, QJsonObject{{kId, call.argId()}, {kStatus, kDeleted}}, store.now());
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xóa thành công")));
}

Reply PromotionEndpoints::products(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    RequestBody body(json.toObject());
    const QList<qint64> ids = body.integers(QStringLiteral("ids"));
    const QList<qint64> groupIds = body.integers(QStringLiteral("groupIds"));
    (void)body.integer(QStringLiteral("comId")); // read for its kind only: the store is the token's
    const QJsonValue defaults = json.toObject().value(QLatin1String("isDefault"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!defaults.isBool() && !defaults.isNull() && !defaults.isUndefined())
        return badRequest(store, call, QStringLiteral("isDefault must be true or false"));
    const bool onlyDefaults = defaults.toBool();
    const Collection::Page page = store.collection(ProductEndpoints::productCollection)
                                      ->list(call.session->companyId, *query, [&](const QJsonObject &unit) {
                                          if (unit.value(QLatin1String("isDefault")).toBool() != onlyDefaults)
                                              return false;
                                          if (!ids.isEmpty() && !ids.contains(unit.value(kId).toInteger()))
                                              return false;
                                          if (groupIds.isEmpty())
                                              return true;
                                          const QJsonArray groups = unit.value(QLatin1String("groupIds")).toArray();
                                          return std::any_of(groups.begin(), groups.end(),
                                              [&](const QJsonValue &g) { return groupIds.contains(g.toInteger()); });
                                      });
    QJsonArray lines;
    for (const QJsonValue &unit : page.data)
        lines.append(ProductEndpoints::sellingLine(store, unit.toObject()));
    return Reply::json(Envelope::page(lines, page.count));
}

} // namespace qorv::backend
