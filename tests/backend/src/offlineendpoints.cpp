/*
 * Answers whole collections of one store, cut down to fixed key lists, for a client that keeps its
 * own copy. Each handler reads the session company's records, sorts them with byId, trims them
 * with only and wraps them in a page envelope. Products take a longer way: offlineProduct builds
 * the selling line first, trims it and its groups, and then serves again as the converter for the
 * toppings. No collection is created here; the product and group collections must be in the store
 * by the time a request arrives.
 */
#include "offlineendpoints.h"

#include "envelope.h"
#include "productendpoints.h"
#include "producttoppinglinks.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
// Has to stay above the key lists: objects at this level are initialised from top to bottom, and
// two of the lists copy it.
const QString kId = QStringLiteral("id");

// The keys of an offline product; the selling line's others (processing area, first group)
// stay out.
const QStringList kProductKeys{
    QStringLiteral("productProductUnitId"),
    QStringLiteral("productId"),
    QStringLiteral("comId"),
    QStringLiteral("productCode"),
    QStringLiteral("productName"),
    QStringLiteral("unit"),
    QStringLiteral("unitId"),
    QStringLiteral("salePrice"),
    QStringLiteral("vatRate"),
    QStringLiteral("inventoryTracking"),
    QStringLiteral("inventoryCount"),
    QStringLiteral("description"),
    QStringLiteral("barcode"),
    QStringLiteral("isPrimary"),
    QStringLiteral("isTopping"),
    QStringLiteral("feature"),
    QStringLiteral("groups"),
    QStringLiteral("haveTopping"),
    QStringLiteral("isDefault"),
};

// Serves twice: for the group list itself and for the groups nested in each product, so a change
// here alters both answers.
const QStringList kGroupKeys{QStringLiteral("creator"), QStringLiteral("createTime"), QStringLiteral("updater"),
    QStringLiteral("updateTime"), kId, QStringLiteral("comId"), QStringLiteral("name"), QStringLiteral("code"),
    QStringLiteral("description"), QStringLiteral("productCount")};

const QStringList kCustomerKeys{kId, QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("code2"),
    QStringLiteral("address"), QStringLiteral("phoneNumber"), QStringLiteral("email"), QStringLiteral("taxCode"),
    QStringLiteral("idNumber"), QStringLiteral("description"), QStringLiteral("createTime"),
    QStringLiteral("updateTime"), QStringLiteral("comId"), QStringLiteral("type"), QStringLiteral("normalizedName"),
    QStringLiteral("district"), QStringLiteral("city")};

// The "type" value of the records that customers() leaves out.
constexpr qint64 kSupplier = 3;

// The seed writes "2024-01-10 08:00:00"; the answer carries ISO dates.
QJsonValue isoDate(const QJsonValue &v)
{
    // Null and absent dates pass through unchanged instead of turning into empty text.
    if (!v.isString())
        return v;
    QString text = v.toString();
    // The size test keeps at(10) in range. In "2024-01-10 08:00:00" index 10 is the space, giving
    // "2024-01-10T08:00:00"; a bare date of 10 characters or a text that already has the T stays
    // as it is.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    return text;
}

// A key the record lacks is left out, not written as null. Values are recognised as dates by the
// key's ending alone, so a key ending in "Time" that is added to a list gets its text converted
// too.
QJsonObject only(const QJsonObject &record, const QStringList &keys)
{
    QJsonObject out;
    for (const QString &key : keys) {
        if (!record.contains(key))
            continue;
        const QJsonValue v = record.value(key);
        out.insert(key, key.endsWith(QLatin1String("Time")) ? isoDate(v) : v);
    }
    return out;
}

// Works on its own copy of the list, so the order inside the collection is not touched. A record
// without an id sorts as 0.
QList<QJsonObject> byId(QList<QJsonObject> records)
{
    std::sort(records.begin(), records.end(),
        [](const QJsonObject &a, const QJsonObject &b) { return a.value(kId).toInteger() < b.value(kId).toInteger(); });
    return records;
}

QJsonObject offlineProduct(DemoStore &store, const QJsonObject &record)
{
    QJsonObject product = only(ProductEndpoints::sellingLine(store, record), kProductKeys);
    QJsonArray groups;
    // Reads the line's full groups before the insert below replaces them. If the line has none,
    // the product still gets an empty array.
    for (const QJsonValue &g : product.value(QLatin1String("groups")).toArray())
        groups.append(only(g.toObject(), kGroupKeys));
    product.insert(QStringLiteral("groups"), groups);
    product.insert(QStringLiteral("active"), true);
    return product;
}
} // namespace

void OfflineEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", QStringLiteral("/api/client/page/product/get-all-for-offline"),
        [&store](const Call &call) { return products(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/product-group/get-all-for-offline"),
        [&store](const Call &call) { return productGroups(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/customer/get-all-for-offline"),
        [&store](const Call &call) { return customers(store, call); });
}

Reply OfflineEndpoints::products(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    Collection *products = store.collection(ProductEndpoints::productCollection);
    QJsonArray answer;
    for (const QJsonObject &record : byId(products->records(comId))) {
        QJsonObject product = offlineProduct(store, record);
        // The toppings go through the same converter as the products, so both have the same keys;
        // the converter itself adds no "groupToppings", which ends the nesting at one level.
        const QJsonArray offered
            = ProductToppingLinks::offeredWith(store, comId, record.value(QLatin1String("productId")).toInteger(),
                [&store](const QJsonObject &r) { return offlineProduct(store, r); });
        // Inserted after the trimming, because the key is not in kProductKeys and would be cut out
        // by it.
        product.insert(QStringLiteral("groupToppings"), offered);
        answer.append(product);
    }
    return Reply::json(Envelope::page(answer, answer.size()));
}

Reply OfflineEndpoints::productGroups(DemoStore &store, const Call &call)
{
    QJsonArray answer;
    for (const QJsonObject &group :
        byId(store.collection(ProductEndpoints::groupCollection)->records(call.session->companyId)))
        answer.append(only(group, kGroupKeys));
    return Reply::json(Envelope::page(answer, answer.size()));
}

Reply OfflineEndpoints::customers(DemoStore &store, const Call &call)
{
    const Collection *book = store.collection(QStringLiteral("customer"));
    QJsonArray answer;
    // A store without a customer collection gives an empty page instead of an error.
    for (const QJsonObject &customer : byId(book ? book->records(call.session->companyId) : QList<QJsonObject>())) {
        // A record without a type reads as 0 and is kept. The count below is taken after this
        // filter.
        if (customer.value(QLatin1String("type")).toInteger() != kSupplier)
            answer.append(only(customer, kCustomerKeys));
    }
    return Reply::json(Envelope::page(answer, answer.size()));
}

} // namespace qorv::backend
