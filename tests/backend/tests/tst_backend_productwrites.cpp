// The catalogue's product writes: a multipart create and update stored as the sellable units the
// selling lists serve, the product by id, delete (refused while an unpaid bill holds it), the
// units of measure, a conversion unit's delete, the barcode check, the picture by its address,
// and the refusals a real server gives.
#include "backendclient.h"
#include "productwriteendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include "models/orderproductmb.h"
#include "platform/record/recordio.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qorv::backend;

namespace {
// The trailing slash belongs to the prefix: endpoint names are appended bare, as in kPrefix +
// "by-id/" + id.
const QString kPrefix = QStringLiteral("/api/client/page/product/");
const QString kSelling = QStringLiteral("/api/client/page/product/get-with-paging");
// The store the helpers log in to unless told otherwise. Its seeded catalogue is what fixed ids
// and names below rest on, such as topping product 45 or group 2. kFuel plays the other store,
// which must neither change nor see what belongs to this one.
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;

using Fields = QList<QPair<QString, QString>>;

/// A product form as the application sends it: its text fields in order, then the picture.
struct Form
{
    // A list of pairs, not a map, because a field name may repeat ("groups" is sent twice) and the
    // order of the parts is kept.
    Fields fields;
    QByteArray picture; ///< sent as "images" when not empty
    // Only reaches the server together with a picture, as the filename of the "images" part.
    QString pictureName = QStringLiteral("ca-phe.jpg");
};

// A complete form that the café accepts as it stands: main unit "Lon" at 21000 and one further
// unit "Thùng" of 24 at 480000. The further unit's barcode is fixed, so two products made from
// this form in the same store collide on it. A test that needs both sets "conversionUnits" to "[]"
// on one of them.
Fields productFields(const QString &name, const QString &barcode = {}, const QString &code2 = {})
{
    // A null id marks a unit that has no row yet; update() sends the id of an existing row
    // instead. Only the further units go into this list, as the main unit travels in the form's
    // own "unit", "salePrice" and "barcode" fields.
    const QByteArray units = QJsonDocument(
        QJsonArray{QJsonObject{{"id", QJsonValue::Null}, {"unitName", "Thùng"}, {"convertRate", 24}, {"formula", 0},
            {"purchasePrice", 0}, {"barcode", "8930000000024"}, {"salePrice", 480000}, {"directSale", true},
            {"description", "1 Thùng = 24 Lon "}, {"productUnitId", QJsonValue::Null}, {"onHand", QJsonValue::Null},
            {"processingArea", QJsonValue::Null}}})
                                 .toJson(QJsonDocument::Compact);
    // Numbers and flags go as text, since a form field has no type of its own. Two "groups"
    // entries are how one product is put into two groups, 3 and 5.
    return {{"comId", "101"}, {"code2", code2}, {"name", name}, {"unit", "Lon"}, {"unitId", "13"},
        {"purchasePrice", "12000.0"}, {"salePrice", "21000.0"}, {"vatRate", "8"}, {"barcode", barcode},
        {"description", "Lon 330ml"}, {"groups", "3"}, {"groups", "5"}, {"conversionUnits", QString::fromUtf8(units)},
        {"inventoryTracking", "false"}, {"isTopping", "false"}, {"toppings", "[]"}, {"processingArea", "2"}};
}

// Gives the first match only, so "groups" would yield "3". A name that is not there yields a null
// string.
QString valueOf(const Fields &fields, const QString &name)
{
    for (const auto &f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

// Lists such as the conversion units and toppings are nested in the form as JSON text within a
// single field, so they have to become a string first.
QString compact(const QJsonArray &list)
{
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

/// The entries of a list as "name:isTopping", in order.
QStringList entries(const QJsonArray &list)
{
    // A missing "isTopping" reads as false, so an entry without the flag looks like a group here.
    QStringList out;
    for (const QJsonValue &e : list)
        out << QStringLiteral("%1:%2").arg(e["name"].toString(), e["isTopping"].toBool() ? "true" : "false");
    return out;
}

// Works on its own copy, so the caller's form is untouched and calls can be nested. It replaces
// the first field of that name and stops: on "groups" it would change the 3 and leave the 5. A
// name not yet present is appended, which is how "discountVatRate" gets into an update.
Fields with(Fields fields, const QString &name, const QString &value)
{
    for (auto &f : fields) {
        if (f.first == name) {
            f.second = value;
            return fields;
        }
    }
    fields.append({name, value});
    return fields;
}
} // namespace

// One backend serves all the tests and init() puts its data back before each of them, so a test
// may count on the seeded ids and reuse product names. Tests write through send() for multipart
// forms or call() for the rest, then read back through the selling grid, the product by id or the
// topping pickers, so that what was stored is checked and not just the answer to the write.
class TestBackendProductWrites : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    /// Sends `form` with Qt's own multipart writer, so the server reads more than our encoder.
    Answer send(const QByteArray &method, const QString &path, const Form &form, qint64 company = kCafe)
    {
        // A client for this one request. wait() returns before the client goes out of scope, so
        // the reply is finished while its network manager is still there.
        BackendClient client(m_backend.baseUrl());
        // The form-data type makes Qt send "multipart/form-data" with a boundary as the content
        // type; storesWhatItIsSent() looks for it on the server's side.
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // One part for each pair, in the order of the list, so a repeated name arrives as separate
        // parts. The name goes between quotes unescaped, which suits plain field names only.
        // Values go as UTF-8 for the Vietnamese text.
        for (const auto &[name, value] : form.fields) {
            QHttpPart part;
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        // Without picture bytes the "images" part is left out altogether, which is not the same as
        // sending an empty file.
        if (!form.picture.isEmpty()) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"images\"; filename=\"%1\"").arg(form.pictureName));
            // A generic type: the part does not tell the server that the bytes are a picture.
            part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
            part.setBody(form.picture);
            multi->append(part);
        }
        // This request goes straight to the network manager and not through BackendClient::send(),
        // so the token is put into the header by hand. The verb is passed as data, which lets the
        // same code serve the POST of a create and the PUT of an update.
        QNetworkRequest request(QUrl(m_backend.baseUrl() + path));
        request.setRawHeader("Authorization", "Bearer " + token(company).toUtf8());
        QNetworkReply *reply = client.nam().sendCustomRequest(request, method, multi);
        // Qt reads the parts while it is sending, so the multipart must live as long as the reply.
        // As the reply's child it is deleted with it; freeing it earlier would break the upload.
        multi->setParent(reply);
        return BackendClient::wait(reply);
    }

    // Logs in anew at each use. The user stays the same and `company` picks the store the token is
    // for, so a test changes stores by passing another id.
    QString token(qint64 company) { return m_backend.login(QStringLiteral("minhkhoa"), company); }

    // The counterpart of send() for requests that are not forms. The path is handed on as given,
    // percent signs included, which barcodeLookup() needs for its encoded segments.
    Answer call(const QByteArray &method, const QString &path, const QByteArray &body = {}, const QUrlQuery &q = {},
        qint64 company = kCafe)
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(token(company));
        return client.send(method, path, body, q);
    }

    /// The selling grid's lines of a keyword, read with the application's own line record.
    QList<qorv::OrderProductMB> sellingLines(const QString &keyword)
    {
        // Only the first page of 20 lines is asked for, plenty for keywords that match one product
        // of one or two units. The keyword is pasted into the query text, so it must not hold "&".
        // Tests pass it without accents: "bia sai gon" has to find "Bia Sài Gòn".
        const Answer a = call("GET", kSelling, {},
            QUrlQuery(QStringLiteral("page=0&size=20&groupId=&sort=&keyword=%1&isDefault=false").arg(keyword)));
        QString error;
        // An answer the record cannot read gives an empty list, just as a keyword without hits
        // does. The warning in the log is what tells the two apart.
        auto lines = qorv::rec::listFromJson<qorv::OrderProductMB>(a.json().value("data"), &error);
        if (!lines) {
            qWarning() << error;
            return {};
        }
        return *lines;
    }

    // Makes the standard two-unit product under this name and returns its id, or 0 when the server
    // refuses it.
    qint64 created(const QString &name) { return createdFrom(productFields(name)); }

    qint64 createdFrom(const Fields &fields)
    {
        // QVERIFY leaves its function with a bare return, so it does not fit a helper that has a
        // result. A refusal is logged with its body and reported as id 0, which the calling test
        // checks for.
        const Answer a = send("POST", kPrefix + "create1", {fields, {}});
        if (!a.json().value("status").toBool()) {
            qWarning() << a.body;
            return 0;
        }
        return a.json().value("data").toObject().value("id").toInteger();
    }

    QJsonObject productById(qint64 id)
    {
        // A product that is not found gives an empty object, so a field read from it is undefined
        // and turns into a default such as 0 or an empty list.
        return call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("data").toObject();
    }

    /// What the product form's topping picker lists for a query.
    QJsonArray offerable(const QUrlQuery &q, qint64 company = kCafe)
    {
        // Passing kFuel shows the list as the other store sees it. A refusal is logged and gives
        // an empty list.
        const Answer a = call("GET", kPrefix + "get-all-product-topping", {}, q, company);
        if (!a.json().value("status").toBool())
            qWarning() << a.status << a.body;
        return a.json().value("data").toArray();
    }

    /// What the cashier's topping picker is offered with a product.
    QJsonArray offeredWhenSold(qint64 productId)
    {
        // An array of blocks, each with its own "products". A linked group is one block; toppings
        // linked singly share a block with id 0, as linkedToppingsComeBackAndAreSold() checks.
        return call("GET", kPrefix + "get-product-topping/" + QString::number(productId))
            .json()
            .value("data")
            .toArray();
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function and, for tests with data, before each
        // row. The data is therefore fresh for every row, while the server is started once and
        // keeps listening. A start() that gives 0 counts as failed.
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    void createdProductIsSold()
    {
        // GIVEN a product of two units sent as a multipart create
        const Answer a
            = send("POST", kPrefix + "create1", {productFields("Bia Sài Gòn", "8930000000017", "BIA01"), {}});
        // The HTTP status tells only that the request was understood. Whether the product was made
        // is told by "status" in the body, since a refused product also comes back with 200.
        QCOMPARE(a.status, 200);
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());

        // THEN the selling grid lists both units with their prices, codes and barcodes
        const auto lines = sellingLines(QStringLiteral("bia sai gon"));
        // A line stands for a sellable unit and not for a product, so one create gives two lines,
        // the main unit first.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].productName, QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(lines[0].unit.value_or(QString()), QStringLiteral("Lon"));
        QCOMPARE(lines[0].salePrice, 21000.0);
        QCOMPARE(lines[0].productCode, QStringLiteral("BIA01"));
        QCOMPARE(lines[1].unit.value_or(QString()), QStringLiteral("Thùng"));
        QCOMPARE(lines[1].salePrice, 480000.0);
        // The main unit keeps the code that was sent. The further unit's code is derived from it:
        // the second unit of BIA01 becomes BIA01-2.
        QCOMPARE(lines[1].productCode, QStringLiteral("BIA01-2"));
        // Two lines, one product: deleting or updating by this id concerns both units.
        QCOMPARE(lines[0].productId, lines[1].productId);

        // AND the product by id carries both units, the main one first, its groups and area
        const qint64 id = a.json().value("data").toObject().value("id").toInteger();
        const QJsonObject p = call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("data").toObject();
        QCOMPARE(p.value("name").toString(), QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(p.value("code").toString(), QStringLiteral("BIA01"));
        QCOMPARE(p.value("purchasePrice").toDouble(), 12000.0);
        QCOMPARE(p.value("vatRate").toInt(), 8);
        // The form carried no "discountVatRate", so the key must be absent and not 0. update()
        // sends 2 and expects to read it back.
        QVERIFY(!p.contains("discountVatRate"));
        const QJsonArray units = p.value("conversionUnits").toArray();
        QCOMPARE(units.size(), 2);
        QVERIFY(units[0]["isPrimary"].toBool());
        QCOMPARE(units[1]["unitName"].toString(), QStringLiteral("Thùng"));
        QCOMPARE(units[1]["convertRate"].toDouble(), 24.0);
        QCOMPARE(units[1]["description"].toString(), QStringLiteral("1 Thùng = 24 Lon "));
        QCOMPARE(units[1]["barcode"].toString(), QStringLiteral("8930000000024"));
        // The form sends groups as bare ids and the answer holds objects, so the ids are picked
        // out before comparing. Their order must be the order sent.
        QStringList groups;
        for (const QJsonValue &g : p.value("groups").toArray())
            groups << QString::number(g["id"].toInteger());
        QCOMPARE(groups, (QStringList{"3", "5"}));
        // Sent as the text "2", read back as an object with an id.
        QCOMPARE(p.value("processingArea").toObject().value("id").toInteger(), 2);
    }

    void pictureIsServed()
    {
        const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0 not really a picture \xff\xd9", 30);
        const Answer a = send("POST", kPrefix + "create1", {productFields("Chè bưởi"), jpeg});
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());
        const QString url = a.json().value("data").toObject().value("imageUrl").toString();
        // The address has to be absolute: it is fetched below exactly as it came, with no base put
        // in front.
        QVERIFY(url.startsWith(QStringLiteral("http://")));
        QVERIFY(url.contains(ProductWriteEndpoints::imagePath));

        // A plain manager without the Authorization header, so this also shows that a picture can
        // be loaded from its address without a token.
        QNetworkAccessManager nam;
        const Answer picture = BackendClient::wait(nam.get(QNetworkRequest(QUrl(url))));
        QCOMPARE(picture.status, 200);
        // The picture must come back byte for byte, neither converted nor scaled.
        QCOMPARE(picture.body, jpeg);
        // The selling line shows the same picture.
        const auto lines = sellingLines(QStringLiteral("che buoi"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].imageUrl, url);
    }

    void update()
    {
        // The original is read back first because the update needs the row id the server gave the
        // further unit.
        const qint64 id = created(QStringLiteral("Nước suối"));
        QVERIFY(id != 0);
        const QJsonObject before
            = call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("data").toObject();
        const QJsonArray units = before.value("conversionUnits").toArray();
        QCOMPARE(units.size(), 2);

        // The further unit keeps its row: it is sent back with its id and a new price.
        QJsonObject further = units[1].toObject();
        further.insert("salePrice", 500000);
        // A unit as read is not quite a unit as sent: the area is read as an object but sent as an
        // id or null, and "isPrimary" occurs only in the answer.
        further.insert("processingArea", QJsonValue::Null);
        further.remove("isPrimary");
        Fields fields = productFields(QStringLiteral("Nước suối Lavie"));
        // Only the further unit is listed. The main unit is updated from the form's own fields,
        // here the price 23000, so sending units[0] as well would make it a further unit too.
        fields = with(fields, "conversionUnits",
            QString::fromUtf8(QJsonDocument(QJsonArray{further}).toJson(QJsonDocument::Compact)));
        fields = with(fields, "salePrice", "23000.0");
        fields = with(fields, "discountVatRate", "2");
        // The id field names the product to change; the path does not carry it.
        fields.prepend({"id", QString::number(id)});
        const Answer a = send("PUT", kPrefix + "update1", {fields, {}});
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());

        const QJsonObject after = a.json().value("data").toObject();
        QCOMPARE(after.value("id").toInteger(), id);
        QCOMPARE(after.value("name").toString(), QStringLiteral("Nước suối Lavie"));
        QCOMPARE(after.value("salePrice").toDouble(), 23000.0);
        QCOMPARE(after.value("discountVatRate").toInt(), 2);
        const QJsonArray afterUnits = after.value("conversionUnits").toArray();
        // Still two units: the main one from the form's fields and the one in the list.
        QCOMPARE(afterUnits.size(), 2);
        // The same row id shows that the unit was changed in place and not deleted and made anew,
        // which matters to bills that refer to it by that id.
        QCOMPARE(afterUnits[1]["id"].toInteger(), units[1]["id"].toInteger());
        QCOMPARE(afterUnits[1]["salePrice"].toDouble(), 500000.0);
        const auto lines = sellingLines(QStringLiteral("nuoc suoi lavie"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].salePrice, 23000.0);
    }

    void updateOfAnotherStoresProductIsNotFound()
    {
        const qint64 id = created(QStringLiteral("Sâm bí đao"));
        Fields fields = productFields(QStringLiteral("Sâm bí đao"));
        // The form's store and the token's store agree here, both 102. The refusal can then come
        // only from the product belonging to store 101, not from a mismatch between form and
        // token.
        fields = with(fields, "comId", "102");
        fields.prepend({"id", QString::number(id)});
        const Answer a = send("PUT", kPrefix + "update1", {fields, {}}, kFuel);
        QCOMPARE(a.json().value("status").toBool(), false);
        // sellingLines() asks as the café, so this shows that the owner still sells both units.
        QCOMPARE(sellingLines(QStringLiteral("sam bi dao")).size(), 2);
    }

    void remove()
    {
        const qint64 id = created(QStringLiteral("Kẹo bạc hà"));
        const Answer a = call("PUT", kPrefix + "delete/" + QString::number(id));
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());
        // A successful delete carries a message in "reason" too, so a filled reason alone is no
        // sign of a refusal.
        QVERIFY(!a.json().value("reason").toString().isEmpty());
        QVERIFY(sellingLines(QStringLiteral("keo bac ha")).isEmpty());
        // Once deleted, the product is gone for reading and for a second delete alike: both answer
        // with status false.
        QCOMPARE(call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("status").toBool(), false);
        QCOMPARE(call("PUT", kPrefix + "delete/" + QString::number(id)).json().value("status").toBool(), false);
    }

    void productInAnUnpaidBillIsNotDeleted_data()
    {
        // The bill's status is all that differs between the rows: 0 holds the product, 1 lets it
        // go.
        QTest::addColumn<int>("billStatus");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("saved, not paid") << 0 << false;
        QTest::newRow("paid") << 1 << true;
    }

    void productInAnUnpaidBillIsNotDeleted()
    {
        QFETCH(int, billStatus);
        QFETCH(bool, deleted);
        const qint64 id = created(QStringLiteral("Xôi gấc"));
        // The seeded bill carries just its status and one line with the product's id, so the link
        // between bill and product is that id alone.
        m_backend.seedBill(kCafe, {{"status", billStatus}, {"products", QJsonArray{QJsonObject{{"productId", id}}}}});
        const Answer a = call("PUT", kPrefix + "delete/" + QString::number(id));
        QCOMPARE(a.json().value("status").toBool(), deleted);
        if (!deleted)
            QVERIFY(a.json().value("reason").toString().contains(QStringLiteral("chưa thanh toán")));
        // One check for both rows: a refused delete must leave the product on sale, an accepted
        // one must take it off.
        QCOMPARE(sellingLines(QStringLiteral("xoi gac")).isEmpty(), deleted);
    }

    void barcodeLookup_data()
    {
        QTest::addColumn<QString>("stored");  // the barcode of a product made first; empty: none
        QTest::addColumn<QString>("segment"); // as the path carries it
        QTest::addColumn<bool>("found");
        // The segment is written as it travels, already percent-encoded, so that each row controls
        // exactly what the server has to decode.
        QTest::newRow("a seeded unit's digits") << ""
                                                << "8935049500308" << true;
        QTest::newRow("letters and a blank") << "SP AB-12"
                                             << "SP%20AB-12" << true;
        QTest::newRow("a slash stays in its segment") << "AB/12"
                                                      << "AB%2F12" << true;
        // "%2F" is an encoded slash. Were it decoded before the path is split,
        // "find-by-barcode/../delete/1" would lead to "delete/1". It has to stay one segment and
        // be looked up as a barcode that no unit has.
        QTest::newRow("dot dot reaches no other path") << ""
                                                       << "..%2Fdelete%2F1" << false;
        QTest::newRow("unused") << ""
                                << "8930000009999" << false;
    }

    void barcodeLookup()
    {
        // An empty `stored` means the row relies on a seeded unit, so the product expected is
        // "Coca-Cola lon". Otherwise "Bánh quy" is made first with that barcode on its main unit.
        QFETCH(QString, stored);
        QFETCH(QString, segment);
        QFETCH(bool, found);
        if (!stored.isEmpty())
            QVERIFY(send("POST", kPrefix + "create1", {productFields(QStringLiteral("Bánh quy"), stored), {}})
                        .json()
                        .value("status")
                        .toBool());
        const QJsonObject answer = call("GET", kPrefix + "find-by-barcode/" + segment).json();
        QCOMPARE(answer.value("status").toBool(), found);
        if (found)
            QCOMPARE(answer.value("data").toObject().value("name").toString(),
                stored.isEmpty() ? QStringLiteral("Coca-Cola lon") : QStringLiteral("Bánh quy"));
    }

    void checkBarcode_data()
    {
        QTest::addColumn<QString>("barcode");
        // The endpoint's status answers "may this barcode be used", so true means that no unit has
        // it. That is the reverse of the lookup above, where true means found.
        QTest::addColumn<bool>("free");
        QTest::newRow("a seeded unit's") << "8938505970021" << false;
        QTest::newRow("a created further unit's") << "8930000000024" << false;
        QTest::newRow("unused") << "8930000009999" << true;
        // Products without a barcode are common, so an empty one must not count as taken by
        // another unit without one.
        QTest::newRow("empty is free") << "" << true;
        QTest::newRow("blank is free") << "   " << true;
    }

    void checkBarcode()
    {
        QFETCH(QString, barcode);
        QFETCH(bool, free);
        // Makes the unit that the row "a created further unit's" asks about. The other rows do not
        // depend on it.
        QVERIFY(created(QStringLiteral("Sữa chua")) != 0);
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("barcode"), barcode);
        QCOMPARE(call("GET", kPrefix + "check-bar-code", {}, q).json().value("status").toBool(), free);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        // Each row spoils one field of a form that is otherwise accepted. The reason is a fragment
        // that must occur in the server's message, so the rest of the wording may change.
        QTest::newRow("blank name") << "name"
                                    << "   "
                                    << "Tên sản phẩm";
        QTest::newRow("blank main unit") << "unit"
                                         << ""
                                         << "Đơn vị tính";
        QTest::newRow("a seeded product's code") << "code2"
                                                 << "CF01"
                                                 << "Mã sản phẩm";
        QTest::newRow("a seeded unit's barcode") << "barcode"
                                                 << "8938505970021"
                                                 << "Mã vạch";
        // The clash lies within the form itself: the standard form already gives this barcode to
        // "Thùng". Comparing only with stored units would let it through.
        QTest::newRow("the further unit's barcode on the main unit") << "barcode"
                                                                     << "8930000000024"
                                                                     << "Mã vạch";
        // The token is for 101 while the form names 102, so the form's store must be held against
        // the token's.
        QTest::newRow("another store") << "comId"
                                       << "102"
                                       << "quyền";
    }

    void refusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        const Answer a = send("POST", kPrefix + "create1", {with(productFields("Bánh bao"), field, value), {}});
        // A refusal by rule keeps HTTP 200 and explains itself in the body. Compare notAForm(),
        // where the request cannot be read at all and gives 400.
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), false);
        QVERIFY2(a.json().value("reason").toString().contains(reason), a.body.constData());
        // A refusal must leave nothing behind, not even one of the units.
        QVERIFY(sellingLines(QStringLiteral("banh bao")).isEmpty());
    }

    void duplicateBarcodeOfAnotherCreatedProduct()
    {
        QVERIFY(created(QStringLiteral("Bánh quy")) != 0);
        // Neither product has a main barcode. They clash on 8930000000024, which the standard form
        // gives to the further unit.
        const Answer a = send("POST", kPrefix + "create1", {productFields("Bánh quy bơ"), {}});
        QCOMPARE(a.json().value("status").toBool(), false);
        // Its own barcodes again on its own update are no conflict.
        const qint64 id = sellingLines(QStringLiteral("banh quy")).value(0).productId.value_or(0);
        Fields fields = productFields(QStringLiteral("Bánh quy"));
        // The further unit goes with a null id although its barcode is already stored on this
        // product's own row. The duplicate check therefore has to leave out the whole product
        // being updated, not just rows with a matching id.
        fields.prepend({"id", QString::number(id)});
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
    }

    void notAForm()
    {
        // The body is JSON where a multipart form is expected, so there are no fields to judge and
        // the answer is an HTTP error.
        const Answer a = call("POST", kPrefix + "create1", J("{'name':'Bánh'}"));
        QCOMPARE(a.status, 400);
    }

    void units()
    {
        const QJsonObject all = call("GET", kPrefix + "get-all-product-unit").json();
        QVERIFY(all.value("status").toBool());
        // The count is taken at run time, so adding seeded units does not break the test; only the
        // growth by one is fixed.
        const int before = all.value("data").toArray().size();
        QVERIFY(before > 0);

        const Answer made = call("POST", kPrefix + "create-product-unit", J("{'name':'Thùng','description':'24 lon'}"));
        QVERIFY2(made.json().value("status").toBool(), made.body.constData());
        QCOMPARE(made.json().value("data").toObject().value("name").toString(), QStringLiteral("Thùng"));
        QCOMPARE(call("GET", kPrefix + "get-all-product-unit").json().value("data").toArray().size(), before + 1);

        // Names are compared without regard to case: "thùng" is the "Thùng" just made.
        QCOMPARE(call("POST", kPrefix + "create-product-unit", J("{'name':'thùng'}")).json().value("status").toBool(),
            false);
        QCOMPARE(
            call("POST", kPrefix + "create-product-unit", J("{'name':'  '}")).json().value("status").toBool(), false);
        // Another store's catalogue does not see it.
        const QJsonArray fuel = call("GET", kPrefix + "get-all-product-unit", {}, {}, kFuel).json()["data"].toArray();
        // The unit made above belongs to the café alone, so its name must not turn up in this
        // list.
        for (const QJsonValue &u : fuel)
            QVERIFY(u["name"].toString() != QStringLiteral("Thùng"));
    }

    void unitsAsTheApplicationSendsThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("reason");
        // "%1" is filled in with the café's id by the test. The row for the other store has a
        // fixed 999 instead, so there is nothing to replace and its text stays as it is.
        QTest::newRow("new name") << QByteArray("{'comId':%1,'unitName':'Bao tải'}") << true << QString();
        QTest::newRow("blanks around") << QByteArray("{'comId':%1,'unitName':'  Két  '}") << true << QString();
        QTest::newRow("blank") << QByteArray("{'comId':%1,'unitName':'   '}") << false
                               << QStringLiteral("Tên đơn vị tính không được để trống");
        QTest::newRow("other store") << QByteArray("{'comId':999,'unitName':'Hộp'}") << false
                                     << QStringLiteral("Không có quyền với cửa hàng này");
    }

    void unitsAsTheApplicationSendsThem()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, status);
        QFETCH(QString, reason);
        const Answer made
            = call("POST", kPrefix + "create-product-unit", J(QString::fromUtf8(body).arg(kCafe).toUtf8().constData()));
        const QJsonObject answer = made.json();
        QCOMPARE(answer.value("status").toBool(), status);
        // On a refusal the whole message is compared, not a fragment, because its exact wording is
        // part of what is tested here.
        if (!status) {
            QCOMPARE(answer.value("reason").toString(), reason);
            return;
        }
        const QJsonObject unit = answer.value("data").toObject();
        QVERIFY(unit.value("id").toInteger() > 0);
        QCOMPARE(unit.value("comId").toInteger(), kCafe);
        // Holds only when the stored name has no blanks around it: "  Két  " has to come back as
        // "Két".
        QCOMPARE(unit.value("name").toString(), unit.value("name").toString().trimmed());
        // The same name again, whatever its case, is refused by name.
        const QString again
            = QStringLiteral("{'comId':%1,'unitName':'%2'}").arg(kCafe).arg(unit.value("name").toString().toUpper());
        // "Bao tải" is sent again as "BAO TẢI", so ignoring case must work for accented letters
        // and not only for a to z.
        const QJsonObject twice = call("POST", kPrefix + "create-product-unit", J(again.toUtf8().constData())).json();
        QCOMPARE(twice.value("status").toBool(), false);
        // The message quotes the name as it was sent this time, in capitals, and not as it is
        // stored.
        QCOMPARE(twice.value("reason").toString(),
            QStringLiteral("Đơn vị tính %1 đã tồn tại").arg(unit.value("name").toString().toUpper()));
    }

    void conversionUnitDelete()
    {
        const qint64 id = created(QStringLiteral("Nước cam"));
        const QJsonArray units = call("GET", kPrefix + "by-id/" + QString::number(id))
                                     .json()
                                     .value("data")
                                     .toObject()
                                     .value("conversionUnits")
                                     .toArray();
        // The product by id lists its main unit first, so index 0 is the one that may not be
        // deleted and index 1 the one that may.
        const qint64 mainRow = units[0]["id"].toInteger();
        const qint64 furtherRow = units[1]["id"].toInteger();
        const QString path = kPrefix + "delete-product-conversion-unit";

        const auto body = [](qint64 comId, qint64 row) {
            return QJsonDocument(QJsonObject{{"comId", comId}, {"id", row}}).toJson(QJsonDocument::Compact);
        };
        // First the main unit, which is refused, then the further unit under another store's id,
        // refused too. The accepted delete comes last, so its success also shows that the refused
        // calls left the row in place.
        QCOMPARE(call("PUT", path, body(kCafe, mainRow)).json().value("status").toBool(), false);
        QCOMPARE(call("PUT", path, body(kFuel, furtherRow)).json().value("status").toBool(), false);
        QVERIFY(call("PUT", path, body(kCafe, furtherRow)).json().value("status").toBool());
        QCOMPARE(call("GET", kPrefix + "by-id/" + QString::number(id))
                     .json()
                     .value("data")
                     .toObject()
                     .value("conversionUnits")
                     .toArray()
                     .size(),
            1);
        // The deleted unit is gone from the selling grid as well, while the product stays on sale
        // in its main unit.
        QCOMPARE(sellingLines(QStringLiteral("nuoc cam")).size(), 1);
    }

    void toppingsTheFormMayLink_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        // The flag after the colon tells the two kinds apart: false is a topping group, true a
        // product sold as a topping.
        QTest::newRow("everything: groups first, then products sold as toppings")
            << "id=&keyword="
            << QStringList{"Chọn trân châu:false", "Topping thêm:false", "Kem & shot:false", "Trân châu đen:true",
                   "Trân châu trắng:true", "Thạch cà phê:true", "Thạch đào:true", "Pudding trứng:true",
                   "Kem cheese:true", "Kem muối:true", "Shot espresso:true"};
        QTest::newRow("keyword without accents")
            << "id=&keyword=tran chau"
            << QStringList{"Chọn trân châu:false", "Trân châu đen:true", "Trân châu trắng:true"};
        // The blanks around the keyword are dropped and case is ignored. Without trimming, " Kem "
        // would miss "Kem cheese", which has no blank in front.
        QTest::newRow("keyword with accents and blanks")
            << "keyword=%20Kem%20" << QStringList{"Kem & shot:false", "Kem cheese:true", "Kem muối:true"};
        // The id is that of the product being edited, here 45, "Trân châu đen". It drops out of
        // the matches while the group "Chọn trân châu" stays.
        QTest::newRow("the product itself is not offered to itself")
            << "id=45&keyword=tran chau" << QStringList{"Chọn trân châu:false", "Trân châu trắng:true"};
        // The text "null" counts as no id, as for a product not yet saved. Other text that is no
        // number is an error, see toppingListWithAnIdThatIsNoNumber().
        QTest::newRow("id sent as null") << "id=null&keyword=thach"
                                         << QStringList{"Thạch cà phê:true", "Thạch đào:true"};
        QTest::newRow("nothing matches") << "keyword=bia" << QStringList{};
    }

    void toppingsTheFormMayLink()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        const QJsonArray list = offerable(QUrlQuery(query));
        QCOMPARE(entries(list), listed);
        // The flag and the price must agree on each entry: a price on a group, or none on a
        // product, fails the test.
        for (const QJsonValue &e : list) {
            QVERIFY(e["id"].toInteger() > 0);
            // Products sold as toppings carry their price, groups none.
            QCOMPARE(e.toObject().contains("salePrice"), e["isTopping"].toBool());
        }
    }

    void toppingListWithAnIdThatIsNoNumber()
    {
        // The id can be read neither as a number nor as "null", so the request is refused as
        // malformed rather than answered with an unfiltered list.
        const Answer a = call("GET", kPrefix + "get-all-product-topping", {}, QUrlQuery("id=abc&keyword="));
        QCOMPARE(a.status, 400);
    }

    void toppingListIsTheStoresOwn()
    {
        QVERIFY(offerable(QUrlQuery("keyword="), kFuel).isEmpty());
        // A product created as a topping is offered at once; one that is not, never.
        QVERIFY(createdFrom(with(with(productFields("Thạch dừa"), "isTopping", "true"), "conversionUnits", "[]")) != 0);
        // Its name matches the keyword below too, so only the flag can keep it out of the list. It
        // may use the standard form because the topping before it was made without further units
        // and left the barcode free.
        QVERIFY(created(QStringLiteral("Thạch phô mai")) != 0);
        const QJsonArray list = offerable(QUrlQuery("keyword=thach"));
        QCOMPARE(entries(list), (QStringList{"Thạch cà phê:true", "Thạch đào:true", "Thạch dừa:true"}));
        // The price offered is that of the main unit, 21000 in the standard form.
        QCOMPARE(list[2]["salePrice"].toDouble(), 21000.0);
    }

    void linkedToppingsComeBackAndAreSold()
    {
        // GIVEN a product linking the group "Topping thêm" and the single topping "Trân châu đen"
        const QJsonArray sent{
            QJsonObject{{"id", 2}, {"isTopping", false}}, QJsonObject{{"id", 45}, {"isTopping", true}}};
        // Groups and products are numbered separately, so an id means nothing without its flag: 2
        // with false is a group, 45 with true is a product. Losing the flag would link something
        // else.
        const qint64 id = createdFrom(with(productFields("Sữa tươi"), "toppings", compact(sent)));
        QVERIFY(id != 0);

        // THEN its form reads both back, each with its own flag
        const QJsonArray toppings = productById(id).value("toppings").toArray();
        QCOMPARE(entries(toppings), (QStringList{"Topping thêm:false", "Trân châu đen:true"}));
        QCOMPARE(toppings[0]["id"].toInteger(), 2);
        QCOMPARE(toppings[1]["id"].toInteger(), 45);
        QCOMPARE(toppings[1]["salePrice"].toDouble(), 5000.0);

        // AND both of its units are sold with toppings
        const auto lines = sellingLines(QStringLiteral("sua tuoi"));
        // Also makes sure that there are lines for the loop below to look at, as a loop over an
        // empty list would check nothing.
        QCOMPARE(lines.size(), 2);
        // The answer is read raw here because "haveTopping" is checked as the server sends it, not
        // through the line record.
        const Answer raw = call("GET", kSelling, {}, QUrlQuery("page=0&size=20&groupId=&sort=&keyword=sua tuoi"));
        for (const QJsonValue &line : raw.json().value("data").toArray())
            QVERIFY(line["haveTopping"].toBool());

        // AND the cashier's picker offers the group with its toppings, then the single topping
        const QJsonArray offered = offeredWhenSold(id);
        // Two blocks for the two links: group 2 with its four toppings, then a block with id 0 for
        // the topping that was linked singly.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0]["id"].toInteger(), 2);
        QVERIFY(offered[0]["isGroupTopping"].toBool());
        QCOMPARE(offered[0]["products"].toArray().size(), 4);
        QCOMPARE(offered[1]["id"].toInteger(), 0);
        QVERIFY(!offered[1]["isGroupTopping"].toBool());
        const QJsonArray single = offered[1]["products"].toArray();
        QCOMPARE(single.size(), 1);
        QCOMPARE(single[0]["productName"].toString(), QStringLiteral("Trân châu đen"));
        // The id of the topping's sellable unit and not of the product 45: what is sold is a unit.
        QCOMPARE(single[0]["productProductUnitId"].toInteger(), 451);
        QCOMPARE(single[0]["salePrice"].toDouble(), 5000.0);

        // AND the conversion unit's line is found by its id, as a saved bill line reads it back
        const qint64 furtherLine = lines[1].productProductUnitId;
        const QJsonArray byIds = call("POST", "/api/client/page/product-unit/get-by-ids",
            QJsonDocument(QJsonObject{{"ids", QJsonArray{furtherLine}}, {"comId", kCafe}}).toJson())
                                     .json()
                                     .value("data")
                                     .toArray();
        QCOMPARE(byIds.size(), 1);
        QCOMPARE(byIds[0]["unit"].toString(), QStringLiteral("Thùng"));
        QCOMPARE(byIds[0]["salePrice"].toDouble(), 480000.0);
    }

    void anUpdateReplacesTheLinks()
    {
        const QJsonArray first{
            QJsonObject{{"id", 3}, {"isTopping", false}}, QJsonObject{{"id", 50}, {"isTopping", true}}};
        // Starts with a group and a single topping, so that the update has a link of each kind to
        // take away.
        const qint64 id = createdFrom(with(productFields("Sữa đậu nành"), "toppings", compact(first)));
        QVERIFY(id != 0);

        const QJsonArray second{QJsonObject{{"id", 1}, {"isTopping", false}}};
        // The form sends its whole list of links. The server must put that list in place of the
        // old one and not add to it: after [1], neither group 3 nor topping 50 may remain.
        Fields fields = with(productFields("Sữa đậu nành"), "toppings", compact(second));
        fields.prepend({"id", QString::number(id)});
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
        QCOMPARE(entries(productById(id).value("toppings").toArray()), (QStringList{"Chọn trân châu:false"}));
        const QJsonArray offered = offeredWhenSold(id);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0]["id"].toInteger(), 1);
        // The groups it left still serve the seeded products they had.
        QCOMPARE(offeredWhenSold(1).size(), 1);

        // An empty list is an instruction as well: it removes the last link. `fields` still
        // carries the product's id from the first update.
        fields = with(fields, "toppings", "[]");
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
        QVERIFY(productById(id).value("toppings").toArray().isEmpty());
        QVERIFY(offeredWhenSold(id).isEmpty());
        // With its links gone, the product's lines must stop telling the cashier that there are
        // toppings to choose.
        const Answer raw = call("GET", kSelling, {}, QUrlQuery("page=0&size=20&groupId=&sort=&keyword=sua dau nanh"));
        for (const QJsonValue &line : raw.json().value("data").toArray())
            QVERIFY(!line["haveTopping"].toBool());
    }

    void linksToNothingAreDropped_data()
    {
        QTest::addColumn<QByteArray>("toppings");
        QTest::newRow("no such group") << QByteArray("[{'id':99,'isTopping':false}]");
        // A group 1 does exist, but the flag says product, and product 1 is not sold as a topping.
        // The link must not fall back to the group.
        QTest::newRow("a product not sold as a topping") << QByteArray("[{'id':1,'isTopping':true}]");
        QTest::newRow("no such product") << QByteArray("[{'id':999,'isTopping':true}]");
        QTest::newRow("no id") << QByteArray("[{'isTopping':true}]");
    }

    void linksToNothingAreDropped()
    {
        QFETCH(QByteArray, toppings);
        // The rows use single quotes for easier reading and are turned into real JSON here. The
        // good link then goes in right behind the opening bracket, giving
        // [{"id":46,...},{"id":99,...}] for the first row.
        QString text = QString::fromUtf8(toppings).replace(QLatin1Char('\''), QLatin1Char('"'));
        // Beside a link that stands.
        text.insert(1, QStringLiteral(R"({"id":46,"isTopping":true},)"));
        // A link to nothing does not refuse the product: the create succeeds, the bad link is left
        // out and the good one beside it survives.
        const qint64 id = createdFrom(with(productFields("Bánh đúc"), "toppings", text));
        QVERIFY(id != 0);
        QCOMPARE(entries(productById(id).value("toppings").toArray()), (QStringList{"Trân châu trắng:true"}));
        const QJsonArray offered = offeredWhenSold(id);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0]["products"].toArray().size(), 1);
    }

    void aToppingIsNeverItsOwn()
    {
        // The product's id is known only after the create, so a link to itself can only be sent
        // with an update. It is made as a topping, since otherwise the link would be dropped for
        // another reason.
        const qint64 id
            = createdFrom(with(with(productFields("Thạch lá dứa"), "isTopping", "true"), "conversionUnits", "[]"));
        QVERIFY(id != 0);
        Fields fields = with(with(with(productFields("Thạch lá dứa"), "isTopping", "true"), "conversionUnits", "[]"),
            "toppings", compact(QJsonArray{QJsonObject{{"id", id}, {"isTopping", true}}}));
        fields.prepend({"id", QString::number(id)});
        // The update itself is accepted; only the link to itself is left out.
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
        QVERIFY(productById(id).value("toppings").toArray().isEmpty());
        QVERIFY(offeredWhenSold(id).isEmpty());
    }

    void aDeletedProductLeavesNoLinks()
    {
        // GIVEN a product linking the group "Topping thêm" and a topping product made after it
        const QJsonArray group{QJsonObject{{"id", 2}, {"isTopping", false}}};
        Fields fields = with(productFields("Chè khúc bạch"), "toppings", compact(group));
        const qint64 id = createdFrom(fields);
        QVERIFY(id != 0);
        // Toppings are made without further units, because the product above already holds the
        // standard form's barcode for "Thùng".
        const auto toppingForm = [](const QString &name) {
            return with(with(productFields(name), "isTopping", "true"), "conversionUnits", "[]");
        };
        const qint64 topping = createdFrom(toppingForm(QStringLiteral("Hạt é")));
        QVERIFY(topping != 0);
        QJsonArray both = group;
        both.append(QJsonObject{{"id", topping}, {"isTopping", true}});
        fields = with(fields, "toppings", compact(both));
        fields.prepend({"id", QString::number(id)});
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
        // Both links stand before anything is deleted: one block for the group and one for the
        // single topping.
        QCOMPARE(offeredWhenSold(id).size(), 2);

        // WHEN the topping is deleted THEN the product loses it, even to a later product that
        // takes its freed id
        QVERIFY(call("PUT", kPrefix + "delete/" + QString::number(topping)).json().value("status").toBool());
        QVERIFY(offerable(QUrlQuery("keyword=hat e")).isEmpty());
        const qint64 again = createdFrom(toppingForm(QStringLiteral("Hạt chia")));
        // The check after this one depends on it. Only if the new product really has the old
        // topping's id can a link left behind show up as "Hạt chia" on the first product.
        QCOMPARE(again, topping);
        QCOMPARE(entries(productById(id).value("toppings").toArray()), (QStringList{"Topping thêm:false"}));
        QCOMPARE(offeredWhenSold(id).size(), 1);

        // WHEN the product is deleted THEN the group no longer links it: the product that takes
        // its freed id starts bare
        QVERIFY(call("PUT", kPrefix + "delete/" + QString::number(again)).json().value("status").toBool());
        // Both products are gone now, so the next create can take the first one's id. Its barcode
        // is free again too, which lets created() use the standard form.
        QVERIFY(call("PUT", kPrefix + "delete/" + QString::number(id)).json().value("status").toBool());
        const qint64 next = created(QStringLiteral("Chè đậu đỏ"));
        // As above, the id must be the same one, or the checks for leftover links would look at a
        // product that never had any.
        QCOMPARE(next, id);
        QVERIFY(offeredWhenSold(next).isEmpty());
        QVERIFY(productById(next).value("toppings").toArray().isEmpty());
    }

    void conversionUnitsComeBackAsSent()
    {
        // GIVEN two further units: a divide rate with decimals, its own area, not sold directly;
        // and a rate sent as text, as a server reads it too
        const QJsonArray units{QJsonObject{{"id", QJsonValue::Null}, {"unitName", "Bao"}, {"convertRate", 2.5},
                                   {"formula", 1}, {"purchasePrice", 1000}, {"barcode", "8930000000055"},
                                   {"salePrice", 600000}, {"directSale", false}, {"description", "1 Bao = 2.5 Kg "},
                                   {"productUnitId", QJsonValue::Null}, {"onHand", 3}, {"processingArea", 1}},
            QJsonObject{{"id", QJsonValue::Null}, {"unitName", "Thùng"}, {"convertRate", "24"}, {"formula", 0},
                {"purchasePrice", 0}, {"barcode", ""}, {"salePrice", 480000}, {"directSale", true},
                {"description", "1 Thùng = 24 Kg "}, {"productUnitId", 8}, {"onHand", QJsonValue::Null},
                {"processingArea", QJsonValue::Null}}};
        Fields fields = with(productFields("Gạo ST25"), "conversionUnits", compact(units));
        // The main unit becomes "Kg" so that the descriptions of the two further units fit it.
        fields = with(fields, "unit", "Kg");
        const qint64 id = createdFrom(fields);
        QVERIFY(id != 0);

        const QJsonArray read = productById(id).value("conversionUnits").toArray();
        // The main unit from the form's fields plus the two from the list, in the order sent.
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0]["unitName"].toString(), QStringLiteral("Kg"));
        QVERIFY(read[0]["isPrimary"].toBool());
        const QJsonObject bao = read[1].toObject();
        QCOMPARE(bao.value("unitName").toString(), QStringLiteral("Bao"));
        QCOMPARE(bao.value("convertRate").toDouble(), 2.5);
        QCOMPARE(bao.value("formula").toInt(), 1);
        QCOMPARE(bao.value("purchasePrice").toDouble(), 1000.0);
        QCOMPARE(bao.value("salePrice").toDouble(), 600000.0);
        QCOMPARE(bao.value("barcode").toString(), QStringLiteral("8930000000055"));
        QCOMPARE(bao.value("directSale").toBool(), false);
        QCOMPARE(bao.value("description").toString(), QStringLiteral("1 Bao = 2.5 Kg "));
        QCOMPARE(bao.value("onHand").toDouble(), 3.0);
        QVERIFY(!bao.value("isPrimary").toBool());
        // Sent as the bare id 1, read back as an object that also has the area's name.
        QCOMPARE(bao.value("processingArea").toObject(), (QJsonObject{{"id", 1}, {"name", "Bếp"}}));
        const QJsonObject thung = read[2].toObject();
        // The rate was sent as the text "24" and must be stored as a number.
        QCOMPARE(thung.value("convertRate").toDouble(), 24.0);
        QCOMPARE(thung.value("productUnitId").toInteger(), 8);
        QCOMPARE(thung.value("barcode").toString(), QString());
        // A unit without its own area takes the product's.
        QCOMPARE(thung.value("processingArea").toObject(), (QJsonObject{{"id", 2}, {"name", "Quầy bar"}}));

        // AND its barcode is taken, while the unit without one takes none
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("barcode"), QStringLiteral("8930000000055"));
        QCOMPARE(call("GET", kPrefix + "check-bar-code", {}, q).json().value("status").toBool(), false);

        // AND sent back unchanged on an update, every unit keeps its row and its fields
        QJsonArray again;
        // Starts at 1 because the main unit is not part of the list a form sends.
        for (int i = 1; i < read.size(); ++i) {
            QJsonObject u = read[i].toObject();
            u.remove("isPrimary");
            // Turns the area from the object that is read into the id that is sent. For "Thùng",
            // which had taken over the product's area, 2 is now sent outright and must read the
            // same.
            u.insert("processingArea", u.value("processingArea")["id"]);
            again.append(u);
        }
        Fields update = with(fields, "conversionUnits", compact(again));
        update.prepend({"id", QString::number(id)});
        QVERIFY(send("PUT", kPrefix + "update1", {update, {}}).json().value("status").toBool());
        // The arrays are compared whole, row ids included, so a unit that was made anew or lost a
        // field fails here even if its name and price are right.
        QCOMPARE(productById(id).value("conversionUnits").toArray(), read);
    }

    void conversionUnitRefusals_data()
    {
        QTest::addColumn<QString>("key");
        // A JSON value and not a string, so that a row can send a number or a text under the same
        // key.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("reason");
        QTest::newRow("rate 0") << "convertRate" << QJsonValue(0) << 200 << "Tỷ lệ quy đổi";
        QTest::newRow("negative rate") << "convertRate" << QJsonValue(-2) << 200 << "Tỷ lệ quy đổi";
        // Text that is no number makes the form unreadable and gives 400 without a reason to
        // check. The rates 0 and -2 can be read, so they are refused by rule with 200 and a
        // message.
        QTest::newRow("rate no number") << "convertRate" << QJsonValue("hai") << 400 << QString();
        QTest::newRow("no such area") << "processingArea" << QJsonValue(99) << 200 << "Khu vực chế biến";
    }

    void conversionUnitRefusals()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(int, httpStatus);
        QFETCH(QString, reason);
        // Only the keys needed for a unit are given. insert() then overwrites the good rate, or
        // adds the area the unit did not have.
        QJsonObject unit{{"unitName", "Thùng"}, {"convertRate", 24}, {"salePrice", 480000}};
        unit.insert(key, value);
        const Answer a = send("POST", kPrefix + "create1",
            {with(productFields("Nước mía"), "conversionUnits", compact(QJsonArray{unit})), {}});
        QCOMPARE(a.status, httpStatus);
        if (httpStatus == 200) {
            QCOMPARE(a.json().value("status").toBool(), false);
            QVERIFY2(a.json().value("reason").toString().contains(reason), a.body.constData());
        }
        // Holds for both kinds of refusal: one bad unit stops the whole product, its main unit
        // included.
        QVERIFY(sellingLines(QStringLiteral("nuoc mia")).isEmpty());
    }

    void productInAnAreaTheStoreHasNot()
    {
        const Answer a
            = send("POST", kPrefix + "create1", {with(productFields("Nước sâm"), "processingArea", "99"), {}});
        QCOMPARE(a.json().value("status").toBool(), false);
        QVERIFY(a.json().value("reason").toString().contains(QStringLiteral("Khu vực chế biến")));
        QVERIFY(sellingLines(QStringLiteral("nuoc sam")).isEmpty());
        // No area is no area.
        QVERIFY(createdFrom(with(productFields("Nước sâm"), "processingArea", "")) != 0);
        // isNull() is true for a null that is there but not for a missing key, so the product must
        // state that it has no area. If it were not found, the object would be empty and the check
        // would fail.
        QVERIFY(productById(sellingLines(QStringLiteral("nuoc sam")).value(0).productId.value_or(0))
                    .value("processingArea")
                    .isNull());
    }

    void storesWhatItIsSent()
    {
        const Form form{productFields("Cà phê trứng"), {}};
        send("POST", kPrefix + "create1", form);
        // The backend keeps the requests it received. This test looks at the request itself, so
        // the answer to the create is not used.
        const auto received = m_backend.requestsTo(kPrefix + "create1");
        QCOMPARE(received.size(), 1);
        QVERIFY(received[0].header("Content-Type").startsWith("multipart/form-data"));
        // The name stands in the body as plain UTF-8, not percent-encoded or otherwise escaped.
        QVERIFY(received[0].body.contains("Cà phê trứng"));
        QCOMPARE(valueOf(form.fields, "name"), QStringLiteral("Cà phê trứng"));
    }
};

// Runs the tests under a QCoreApplication: the network code needs its event loop, but no display
// is needed. As the class with Q_OBJECT is declared in a .cpp, the generated .moc has to be
// included below it.
QTEST_GUILESS_MAIN(TestBackendProductWrites)
#include "tst_backend_productwrites.moc"
