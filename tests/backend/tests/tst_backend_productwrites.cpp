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
const QString kPrefix = QStringLiteral("/api/client/page/product/");
const QString kSelling = QStringLiteral("/api/client/page/product/get-with-paging");
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;

using Fields = QList<QPair<QString, QString>>;

/// A product form as the application sends it: its text fields in order, then the picture.
struct Form
{
    Fields fields;
    QByteArray picture; ///< sent as "images" when not empty
    QString pictureName = QStringLiteral("ca-phe.jpg");
};

Fields productFields(const QString &name, const QString &barcode = {}, const QString &code2 = {})
{
    const QByteArray units = QJsonDocument(
        QJsonArray{QJsonObject{{"id", QJsonValue::Null}, {"unitName", "Thùng"}, {"convertRate", 24}, {"formula", 0},
            {"purchasePrice", 0}, {"barcode", "8930000000024"}, {"salePrice", 480000}, {"directSale", true},
            {"description", "1 Thùng = 24 Lon "}, {"productUnitId", QJsonValue::Null}, {"onHand", QJsonValue::Null},
            {"processingArea", QJsonValue::Null}}})
                                 .toJson(QJsonDocument::Compact);
    return {{"comId", "101"}, {"code2", code2}, {"name", name}, {"unit", "Lon"}, {"unitId", "13"},
        {"purchasePrice", "12000.0"}, {"salePrice", "21000.0"}, {"vatRate", "8"}, {"barcode", barcode},
        {"description", "Lon 330ml"}, {"groups", "3"}, {"groups", "5"}, {"conversionUnits", QString::fromUtf8(units)},
        {"inventoryTracking", "false"}, {"isTopping", "false"}, {"toppings", "[]"}, {"processingArea", "2"}};
}

QString valueOf(const Fields &fields, const QString &name)
{
    for (const auto &f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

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

class TestBackendProductWrites : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    /// Sends `form` with Qt's own multipart writer, so the server reads more than our encoder.
    Answer send(const QByteArray &method, const QString &path, const Form &form, qint64 company = kCafe)
    {
        BackendClient client(m_backend.baseUrl());
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &[name, value] : form.fields) {
            QHttpPart part;
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        if (!form.picture.isEmpty()) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"images\"; filename=\"%1\"").arg(form.pictureName));
            part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
            part.setBody(form.picture);
            multi->append(part);
        }
        QNetworkRequest request(QUrl(m_backend.baseUrl() + path));
        request.setRawHeader("Authorization", "Bearer " + token(company).toUtf8());
        QNetworkReply *reply = client.nam().sendCustomRequest(request, method, multi);
        multi->setParent(reply);
        return BackendClient::wait(reply);
    }

    QString token(qint64 company) { return m_backend.login(QStringLiteral("minhkhoa"), company); }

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
        const Answer a = call("GET", kSelling, {},
            QUrlQuery(QStringLiteral("page=0&size=20&groupId=&sort=&keyword=%1&isDefault=false").arg(keyword)));
        QString error;
        auto lines = qorv::rec::listFromJson<qorv::OrderProductMB>(a.json().value("data"), &error);
        if (!lines) {
            qWarning() << error;
            return {};
        }
        return *lines;
    }

    qint64 created(const QString &name)
    {
        const Answer a = send("POST", kPrefix + "create1", {productFields(name), {}});
        if (!a.json().value("status").toBool())
            return 0;
        return a.json().value("data").toObject().value("id").toInteger();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    void createdProductIsSold()
    {
        // GIVEN a product of two units sent as a multipart create
        const Answer a
            = send("POST", kPrefix + "create1", {productFields("Bia Sài Gòn", "8930000000017", "BIA01"), {}});
        QCOMPARE(a.status, 200);
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());

        // THEN the selling grid lists both units with their prices, codes and barcodes
        const auto lines = sellingLines(QStringLiteral("bia sai gon"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].productName, QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(lines[0].unit.value_or(QString()), QStringLiteral("Lon"));
        QCOMPARE(lines[0].salePrice, 21000.0);
        QCOMPARE(lines[0].productCode, QStringLiteral("BIA01"));
        QCOMPARE(lines[1].unit.value_or(QString()), QStringLiteral("Thùng"));
        QCOMPARE(lines[1].salePrice, 480000.0);
        QCOMPARE(lines[1].productCode, QStringLiteral("BIA01-2"));
        QCOMPARE(lines[0].productId, lines[1].productId);

        // AND the product by id carries both units, the main one first, its groups and area
        const qint64 id = a.json().value("data").toObject().value("id").toInteger();
        const QJsonObject p = call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("data").toObject();
        QCOMPARE(p.value("name").toString(), QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(p.value("code").toString(), QStringLiteral("BIA01"));
        QCOMPARE(p.value("purchasePrice").toDouble(), 12000.0);
        QCOMPARE(p.value("vatRate").toInt(), 8);
        QVERIFY(!p.contains("discountVatRate"));
        const QJsonArray units = p.value("conversionUnits").toArray();
        QCOMPARE(units.size(), 2);
        QVERIFY(units[0]["isPrimary"].toBool());
        QCOMPARE(units[1]["unitName"].toString(), QStringLiteral("Thùng"));
        QCOMPARE(units[1]["convertRate"].toDouble(), 24.0);
        QCOMPARE(units[1]["description"].toString(), QStringLiteral("1 Thùng = 24 Lon "));
        QCOMPARE(units[1]["barcode"].toString(), QStringLiteral("8930000000024"));
        QStringList groups;
        for (const QJsonValue &g : p.value("groups").toArray())
            groups << QString::number(g["id"].toInteger());
        QCOMPARE(groups, (QStringList{"3", "5"}));
        QCOMPARE(p.value("processingArea").toObject().value("id").toInteger(), 2);
    }

    void pictureIsServed()
    {
        const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0 not really a picture \xff\xd9", 30);
        const Answer a = send("POST", kPrefix + "create1", {productFields("Chè bưởi"), jpeg});
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());
        const QString url = a.json().value("data").toObject().value("imageUrl").toString();
        QVERIFY(url.startsWith(QStringLiteral("http://")));
        QVERIFY(url.contains(ProductWriteEndpoints::imagePath));

        QNetworkAccessManager nam;
        const Answer picture = BackendClient::wait(nam.get(QNetworkRequest(QUrl(url))));
        QCOMPARE(picture.status, 200);
        QCOMPARE(picture.body, jpeg);
        // The selling line shows the same picture.
        const auto lines = sellingLines(QStringLiteral("che buoi"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].imageUrl, url);
    }

    void update()
    {
        const qint64 id = created(QStringLiteral("Nước suối"));
        QVERIFY(id != 0);
        const QJsonObject before
            = call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("data").toObject();
        const QJsonArray units = before.value("conversionUnits").toArray();
        QCOMPARE(units.size(), 2);

        // The further unit keeps its row: it is sent back with its id and a new price.
        QJsonObject further = units[1].toObject();
        further.insert("salePrice", 500000);
        further.insert("processingArea", QJsonValue::Null);
        further.remove("isPrimary");
        Fields fields = productFields(QStringLiteral("Nước suối Lavie"));
        fields = with(fields, "conversionUnits",
            QString::fromUtf8(QJsonDocument(QJsonArray{further}).toJson(QJsonDocument::Compact)));
        fields = with(fields, "salePrice", "23000.0");
        fields = with(fields, "discountVatRate", "2");
        fields.prepend({"id", QString::number(id)});
        const Answer a = send("PUT", kPrefix + "update1", {fields, {}});
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());

        const QJsonObject after = a.json().value("data").toObject();
        QCOMPARE(after.value("id").toInteger(), id);
        QCOMPARE(after.value("name").toString(), QStringLiteral("Nước suối Lavie"));
        QCOMPARE(after.value("salePrice").toDouble(), 23000.0);
        QCOMPARE(after.value("discountVatRate").toInt(), 2);
        const QJsonArray afterUnits = after.value("conversionUnits").toArray();
        QCOMPARE(afterUnits.size(), 2);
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
        fields = with(fields, "comId", "102");
        fields.prepend({"id", QString::number(id)});
        const Answer a = send("PUT", kPrefix + "update1", {fields, {}}, kFuel);
        QCOMPARE(a.json().value("status").toBool(), false);
        QCOMPARE(sellingLines(QStringLiteral("sam bi dao")).size(), 2);
    }

    void remove()
    {
        const qint64 id = created(QStringLiteral("Kẹo bạc hà"));
        const Answer a = call("PUT", kPrefix + "delete/" + QString::number(id));
        QVERIFY2(a.json().value("status").toBool(), a.body.constData());
        QVERIFY(!a.json().value("reason").toString().isEmpty());
        QVERIFY(sellingLines(QStringLiteral("keo bac ha")).isEmpty());
        QCOMPARE(call("GET", kPrefix + "by-id/" + QString::number(id)).json().value("status").toBool(), false);
        QCOMPARE(call("PUT", kPrefix + "delete/" + QString::number(id)).json().value("status").toBool(), false);
    }

    void productInAnUnpaidBillIsNotDeleted_data()
    {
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
        m_backend.seedBill(kCafe, {{"status", billStatus}, {"products", QJsonArray{QJsonObject{{"productId", id}}}}});
        const Answer a = call("PUT", kPrefix + "delete/" + QString::number(id));
        QCOMPARE(a.json().value("status").toBool(), deleted);
        if (!deleted)
            QVERIFY(a.json().value("reason").toString().contains(QStringLiteral("chưa thanh toán")));
        QCOMPARE(sellingLines(QStringLiteral("xoi gac")).isEmpty(), deleted);
    }

    void barcodeLookup_data()
    {
        QTest::addColumn<QString>("stored");  // the barcode of a product made first; empty: none
        QTest::addColumn<QString>("segment"); // as the path carries it
        QTest::addColumn<bool>("found");
        QTest::newRow("a seeded unit's digits") << ""
                                                << "8935049500308" << true;
        QTest::newRow("letters and a blank") << "SP AB-12"
                                             << "SP%20AB-12" << true;
        QTest::newRow("a slash stays in its segment") << "AB/12"
                                                      << "AB%2F12" << true;
        QTest::newRow("dot dot reaches no other path") << ""
                                                       << "..%2Fdelete%2F1" << false;
        QTest::newRow("unused") << ""
                                << "8930000009999" << false;
    }

    void barcodeLookup()
    {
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
        QTest::addColumn<bool>("free");
        QTest::newRow("a seeded unit's") << "8938505970021" << false;
        QTest::newRow("a created further unit's") << "8930000000024" << false;
        QTest::newRow("unused") << "8930000009999" << true;
        QTest::newRow("empty is free") << "" << true;
        QTest::newRow("blank is free") << "   " << true;
    }

    void checkBarcode()
    {
        QFETCH(QString, barcode);
        QFETCH(bool, free);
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
        QTest::newRow("the further unit's barcode on the main unit") << "barcode"
                                                                     << "8930000000024"
                                                                     << "Mã vạch";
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
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), false);
        QVERIFY2(a.json().value("reason").toString().contains(reason), a.body.constData());
        QVERIFY(sellingLines(QStringLiteral("banh bao")).isEmpty());
    }

    void duplicateBarcodeOfAnotherCreatedProduct()
    {
        QVERIFY(created(QStringLiteral("Bánh quy")) != 0);
        const Answer a = send("POST", kPrefix + "create1", {productFields("Bánh quy bơ"), {}});
        QCOMPARE(a.json().value("status").toBool(), false);
        // Its own barcodes again on its own update are no conflict.
        const qint64 id = sellingLines(QStringLiteral("banh quy")).value(0).productId.value_or(0);
        Fields fields = productFields(QStringLiteral("Bánh quy"));
        fields.prepend({"id", QString::number(id)});
        QVERIFY(send("PUT", kPrefix + "update1", {fields, {}}).json().value("status").toBool());
    }

    void notAForm()
    {
        const Answer a = call("POST", kPrefix + "create1", J("{'name':'Bánh'}"));
        QCOMPARE(a.status, 400);
    }

    void units()
    {
        const QJsonObject all = call("GET", kPrefix + "get-all-product-unit").json();
        QVERIFY(all.value("status").toBool());
        const int before = all.value("data").toArray().size();
        QVERIFY(before > 0);

        const Answer made = call("POST", kPrefix + "create-product-unit", J("{'name':'Thùng','description':'24 lon'}"));
        QVERIFY2(made.json().value("status").toBool(), made.body.constData());
        QCOMPARE(made.json().value("data").toObject().value("name").toString(), QStringLiteral("Thùng"));
        QCOMPARE(call("GET", kPrefix + "get-all-product-unit").json().value("data").toArray().size(), before + 1);

        QCOMPARE(call("POST", kPrefix + "create-product-unit", J("{'name':'thùng'}")).json().value("status").toBool(),
            false);
        QCOMPARE(
            call("POST", kPrefix + "create-product-unit", J("{'name':'  '}")).json().value("status").toBool(), false);
        // Another store's catalogue does not see it.
        const QJsonArray fuel = call("GET", kPrefix + "get-all-product-unit", {}, {}, kFuel).json()["data"].toArray();
        for (const QJsonValue &u : fuel)
            QVERIFY(u["name"].toString() != QStringLiteral("Thùng"));
    }

    void unitsAsTheApplicationSendsThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("reason");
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
        if (!status) {
            QCOMPARE(answer.value("reason").toString(), reason);
            return;
        }
        const QJsonObject unit = answer.value("data").toObject();
        QVERIFY(unit.value("id").toInteger() > 0);
        QCOMPARE(unit.value("comId").toInteger(), kCafe);
        QCOMPARE(unit.value("name").toString(), unit.value("name").toString().trimmed());
        // The same name again, whatever its case, is refused by name.
        const QString again
            = QStringLiteral("{'comId':%1,'unitName':'%2'}").arg(kCafe).arg(unit.value("name").toString().toUpper());
        const QJsonObject twice = call("POST", kPrefix + "create-product-unit", J(again.toUtf8().constData())).json();
        QCOMPARE(twice.value("status").toBool(), false);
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
        const qint64 mainRow = units[0]["id"].toInteger();
        const qint64 furtherRow = units[1]["id"].toInteger();
        const QString path = kPrefix + "delete-product-conversion-unit";

        const auto body = [](qint64 comId, qint64 row) {
            return QJsonDocument(QJsonObject{{"comId", comId}, {"id", row}}).toJson(QJsonDocument::Compact);
        };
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
        QCOMPARE(sellingLines(QStringLiteral("nuoc cam")).size(), 1);
    }

    void storesWhatItIsSent()
    {
        const Form form{productFields("Cà phê trứng"), {}};
        send("POST", kPrefix + "create1", form);
        const auto received = m_backend.requestsTo(kPrefix + "create1");
        QCOMPARE(received.size(), 1);
        QVERIFY(received[0].header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(received[0].body.contains("Cà phê trứng"));
        QCOMPARE(valueOf(form.fields, "name"), QStringLiteral("Cà phê trứng"));
    }
};

QTEST_GUILESS_MAIN(TestBackendProductWrites)
#include "tst_backend_productwrites.moc"
