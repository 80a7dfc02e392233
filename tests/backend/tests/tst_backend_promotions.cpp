// The promotions of the stand-in as a server keeps them: create, page, by-id, update and delete
// with the server's refusals, the stored form that the selling side reads (get-for-bill and the
// voucher check offer a promotion saved here at once, its percent tier taken as a percent), and
// the product page of the promotion picker.
#include "backendclient.h"
#include "script.h"
#include "standinbackend.h"
#include "voucherendpoints.h"

#include "models/voucher.h"
#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::backend;

namespace {
// Sends promotion and product requests over HTTP to one StandInBackend and checks both the answers
// and what is stored afterwards. The server is shared by the whole class, but init resets it and
// makes a newly logged-in client before each test, so ids and counts can be compared with fixed
// numbers. Tests usually take the valid promotion of weekendSale, change a field or two and pass
// it through the small request helpers. The server's clock is fixed, which decides whether a
// promotion has started.
const QString kBase = QStringLiteral("/api/client/page/voucher/");
const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging2");
constexpr qint64 kCafe = 101;

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

// Missing messages give an empty string instead of an error, so an answer that was accepted by
// mistake simply fails the comparison with the expected code.
QString firstCode(const QJsonObject &answer)
{
    return answer.value(QLatin1String("message")).toArray().first().toObject().value(QLatin1String("code")).toString();
}

// Keeps the order of the answer, so comparing the result checks the sorting as well as the
// selection.
QStringList codes(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("code")).toString();
    return out;
}

// A promotion as the form sends it: a percent tier of 15 from 100.000 to 500.000, an amount
// tier of 50.000 from 500.000 up, valid for March 2024 on weekends.
QJsonObject weekendSale(const QString &code = QStringLiteral("KM20"))
{
    // The code is put into the JSON text as it is, in place of the single @, so it must not hold a
    // quote or a backslash. The fields have the form's types, not the stored ones: the percent is
    // a text, discountType is 0 for a percent and 1 for an amount, and the dates have no time. The
    // end lies in 2099, so with the fixed clock the promotion is running.
    return QJsonDocument::fromJson(
        J("{'id':null,'code':'@','name':'Giảm giá cuối tuần','startTime':'2024-03-01','endTime':'2099-03-31',"
          "'applyType':'','status':1,'type':100,'voucherValue':null,'conditions':["
          "{'type':100,'desc':'','discountPercent':'15','discountValue':15,'discountType':0,'minValue':100000,"
          "'maxValue':500000,'buyQuantity':null,'getQuantity':null,'getProductProductUnitId':[],"
          "'getProductGroupId':[],'buyProductProductUnitId':[],'buyProductGroupId':[],'conditionGetContent':null,"
          "'conditionBuyContent':null,'conditionGetType':0,'conditionBuyType':0},"
          "{'type':100,'desc':'','discountPercent':'0','discountValue':50000,'discountType':1,'minValue':500001,"
          "'maxValue':null,'buyQuantity':null,'getQuantity':null,'getProductProductUnitId':[],"
          "'getProductGroupId':[],'buyProductProductUnitId':[],'buyProductGroupId':[],'conditionGetContent':null,"
          "'conditionBuyContent':null,'conditionGetType':0,'conditionBuyType':0}],'historyUsage':null,"
          "'extTimeConditions':[{'type':'days_of_the_week','values':['SAT','SUN'],'birthday':null,'priority':null,"
          "'desc':null},{'type':'days','values':[],'birthday':true,'priority':null,'desc':null}],"
          "'differentExtConditions':{'autoApplyVoucher':true,'isFixedQuantity':true},'comId':101}")
            .replace("@", code.toUtf8()))
        .object();
}
} // namespace

class TestBackendPromotions : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew in init, because it needs the address of the started server and a token from a
    // fresh login.
    std::unique_ptr<BackendClient> client;

    // Only the JSON body is handed back. Tests that expect HTTP status 400 for a malformed body
    // therefore post through the client directly.
    QJsonObject create(const QJsonObject &promotion) { return client->post(kBase + "create", body(promotion)).json(); }
    QJsonObject update(const QJsonObject &promotion) { return client->put(kBase + "update", body(promotion)).json(); }
    QJsonObject byId(qint64 id) { return client->get(kBase + QStringLiteral("by-id/%1").arg(id)).json(); }
    QJsonObject page(const QList<QPair<QString, QString>> &items)
    {
        return client->get(kBase + "get-with-paging", query(items)).json();
    }
    // Gives 0 when the promotion is refused, as the answer then has no id; callers check for a
    // value above 0. The warning prints the refusal, which that check alone would not show.
    qint64 createdId(const QJsonObject &promotion)
    {
        const QJsonObject answer = create(promotion);
        if (!answer.value("status").toBool())
            qWarning() << "refused:" << answer;
        return answer.value("data").toObject().value("id").toInteger();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        // A Saturday, so it fits the SAT and SUN condition of weekendSale. It also lies between
        // the start on 1 March and the start on 10 March that notYetStartedIsNotOffered uses.
        server.setTimeSource([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 0)); });
    }
    void init()
    {
        // Brings back the seed before each test, so KM20 can be created again and again without
        // meeting the copy of an earlier test.
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }

    // Sends the form's shape and reads the record back through by-id, so the checks see what was
    // stored and not an echo of the request.
    void createStoresTheSellingForm()
    {
        const QJsonObject answer = create(weekendSale());
        QVERIFY(answer.value("status").toBool());
        const qint64 id = answer.value("data").toObject().value("id").toInteger();
        // The seed has 14 promotions of the café, as pages counts them, and at least one of the
        // fuel store, so a new id comes after 15.
        QVERIFY(id > 15);

        const QJsonObject stored = byId(id).value("data").toObject();
        QCOMPARE(stored.value("code").toString(), QStringLiteral("KM20"));
        QCOMPARE(stored.value("comId").toInteger(), kCafe);
        // A bare date is widened to a full time: the start to the first second of its day, the end
        // to the last, so that the final day counts in full.
        QCOMPARE(stored.value("startTime").toString(), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(stored.value("endTime").toString(), QStringLiteral("2099-03-31 23:59:59"));
        QCOMPARE(stored.value("historyUsage").toArray().size(), 0);
        const QJsonArray tiers = stored.value("conditions").toArray();
        QCOMPARE(tiers.size(), 2);
        // The percent tier: a number, a truth value, and no amount beside it.
        QCOMPARE(tiers[0].toObject().value("discountPercent"), QJsonValue(15));
        QCOMPARE(tiers[0].toObject().value("discountType"), QJsonValue(true));
        // The form sent 15 both as percent and as value. The value must become 0 here, or a reader
        // that adds up amounts would also take off 15 money units.
        QCOMPARE(tiers[0].toObject().value("discountValue"), QJsonValue(0));
        // The amount tier is the mirror image: the text '0' becomes the number 0, the type 1
        // becomes false, and the 50000 stays.
        QCOMPARE(tiers[1].toObject().value("discountPercent"), QJsonValue(0));
        QCOMPARE(tiers[1].toObject().value("discountType"), QJsonValue(false));
        QCOMPARE(tiers[1].toObject().value("discountValue"), QJsonValue(50000));
        // Null is kept and not turned into 0, since a tier without an upper limit must stay open.
        QCOMPARE(tiers[1].toObject().value("maxValue"), QJsonValue(QJsonValue::Null));
        QCOMPARE(stored.value("extTimeConditions").toArray().first().toObject().value("values"),
            QJsonValue(QJsonArray{"SAT", "SUN"}));
    }

    void sellingSideReadsIt()
    {
        const qint64 id = createdId(weekendSale());
        QVERIFY(id > 0);

        // Offered to a bill, read as the order models read a voucher.
        const QJsonObject offered
            = client->get(kBase + "get-for-bill", query({{"customerId", "1"}, {"keyword", "cuoi tuan"}})).json();
        QVERIFY(offered.value("status").toBool());
        const QJsonArray rows = offered.value("data").toArray();
        // The keyword has no accents but still finds "cuối tuần" in the name. One row means that
        // no seeded promotion matches it.
        QCOMPARE(rows.size(), 1);
        QString error;
        const auto voucher = rec::fromJson<Voucher>(rows.first(), &error);
        // Checked before the voucher is dereferenced below; the reader's error text becomes the
        // failure message.
        QVERIFY2(voucher, qPrintable(error));
        QCOMPARE(voucher->id, id);
        QCOMPARE(voucher->conditions.size(), 2);
        QCOMPARE(voucher->conditions[0].discountPercent, 15);
        QCOMPARE(voucher->conditions[0].discountValue, 0); // the bill takes 15 %, not 15 money units
        QCOMPARE(voucher->conditions[1].discountValue, 50000);
        // The conditions may be absent, so their presence is tested before the flag is read.
        QVERIFY(voucher->differentExtConditions && voucher->differentExtConditions->autoApplyVoucher == true);

        // And it passes the voucher check of a save.
        const QJsonObject check
            = client->post(kBase + "check-valid", body(QJsonObject{{"customerId", 1}, {"ids", QJsonArray{id}}})).json();
        // The answer lists the vouchers that fail, so an empty list means that the voucher may be
        // used.
        QCOMPARE(check.value("data").toArray().size(), 0);
    }

    void notYetStartedIsNotOffered()
    {
        QJsonObject later = weekendSale();
        // One day after the server's fixed date of 9 March, while all other fields stay valid, so
        // the start alone keeps it from being offered.
        later.insert("startTime", "2024-03-10");
        const qint64 id = createdId(later);
        QVERIFY(id > 0);
        const QJsonArray rows
            = client->get(kBase + "get-for-bill", query({{"keyword", "KM20"}})).json()["data"].toArray();
        QCOMPARE(rows.size(), 0);
        const QJsonArray errors
            = client->post(kBase + "check-valid", body(QJsonObject{{"ids", QJsonArray{id}}})).json()["data"].toArray();
        // The check must refuse by itself, with one error for the one id, because a bill can name
        // a voucher that was never offered to it.
        QCOMPARE(errors.size(), 1);
    }

    void pages()
    {
        QVERIFY(createdId(weekendSale(QStringLiteral("KM20"))) > 0);
        QVERIFY(createdId(weekendSale(QStringLiteral("KM21"))) > 0);
        // Promotions only, newest first; the seed's café promotions follow.
        const QJsonObject first = page({{"type", "2"}, {"page", "0"}, {"size", "3"}, {"comId", "101"}});
        QVERIFY(first.value("status").toBool());
        // Three rows of the eleven that match. KM21 was created last and comes first.
        QCOMPARE(codes(first.value("data").toArray()), (QStringList{"KM21", "KM20", "KM12"}));
        const qint64 promotions = first.value("count").toInteger();
        QCOMPARE(promotions, 11); // 2 new, 9 of the seed's café promotions (100, 102, 200)
        // Pages count from 0, so page 1 of size 3 starts at the fourth row, right after KM12.
        const QJsonObject second = page({{"type", "2"}, {"page", "1"}, {"size", "3"}});
        QCOMPARE(codes(second.value("data").toArray()), (QStringList{"KM11", "KM10", "KM09"}));
        // Simple vouchers only.
        const QJsonArray simple = page({{"type", "1"}, {"page", "0"}, {"size", "20"}}).value("data").toArray();
        for (const QJsonValue &v : simple)
            QCOMPARE(v.toObject().value("type").toInt(), 300);
        // The loop above would also pass on an empty list; the size shows that it had rows to
        // check.
        QCOMPARE(simple.size(), 5);
        // The keyword on code and name without case or accents; another store's are never listed.
        QCOMPARE(codes(page({{"type", "2"}, {"size", "20"}, {"keyword", "cuoi TUAN"}}).value("data").toArray()),
            (QStringList{"KM21", "KM20"}));
        const QJsonObject every = page({{"size", "50"}});
        // Without a type both kinds are listed: 11 promotions and 5 simple vouchers make 16.
        QCOMPARE(every.value("count").toInt(), 16);
        for (const QJsonValue &v : every.value("data").toArray())
            QCOMPARE(v.toObject().value("comId").toInteger(), kCafe);
        // The helper returns the body, so this 400 is the number in its "status" field, where a
        // good answer has a truth value.
        QCOMPARE(page({{"type", "x"}}).value("status").toInt(), 400);
    }

    // Each row replaces one field of an otherwise valid promotion, so the expected code can come
    // only from that field.
    void refusals_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("blank code") << "code" << QJsonValue("  ") << "CODE_REQUIRED";
        QTest::newRow("no name") << "name" << QJsonValue(QJsonValue::Null) << "NAME_REQUIRED";
        QTest::newRow("no kind") << "type" << QJsonValue(QJsonValue::Null) << "TYPE_INVALID";
        QTest::newRow("another kind") << "type" << QJsonValue(101) << "TYPE_INVALID";
        QTest::newRow("no start") << "startTime" << QJsonValue(QJsonValue::Null) << "TIME_INVALID";
        // 29 February 2024 is the day before the start of 1 March.
        QTest::newRow("an end before the start") << "endTime" << QJsonValue("2024-02-29") << "TIME_INVALID";
        // A date with the day first is refused and not reinterpreted.
        QTest::newRow("an unreadable end") << "endTime" << QJsonValue("31/03/2024") << "TIME_INVALID";
        QTest::newRow("another store") << "comId" << QJsonValue(102) << "COMPANY_NOT_FOUND";
        // Spaces around the code and its case are ignored when looking for a repeat, so " km07 "
        // meets the seed's KM07.
        QTest::newRow("a code the seed has, other case") << "code" << QJsonValue(" km07 ") << "VOUCHER_CODE_EXISTED";
    }

    void refusals()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, code);
        QJsonObject promotion = weekendSale();
        promotion.insert(key, value);
        // Counted in the server's own collection, not through a page request, so the comparison at
        // the end would notice a record stored despite the refusal.
        const int before = int(server.collection(VoucherEndpoints::voucherCollection)->records().size());
        const QJsonObject answer = create(promotion);
        QCOMPARE(answer.value("status").toBool(), false);
        QCOMPARE(firstCode(answer), code);
        QVERIFY(!answer.value("reason").toString().isEmpty());
        QCOMPARE(int(server.collection(VoucherEndpoints::voucherCollection)->records().size()), before);
    }

    // These bodies have values of the wrong JSON type or form. They end in HTTP status 400, unlike
    // the refusals above, which are read from the "status" and "message" of the answer.
    void malformedBodies_data()
    {
        QTest::addColumn<QByteArray>("json");
        // A percent sent as text is fine when it reads as a number, as '15' does in weekendSale;
        // 'abc' does not.
        QTest::newRow("a percent that is no number") << J(
            "{'code':'X','name':'X','type':100,'startTime':'2024-03-01','conditions':[{'discountPercent':'abc'}]}");
        // Only 0 and 1 stand for a truth value here, so 2 is rejected and not taken as true.
        QTest::newRow("a kind of 2") << J(
            "{'code':'X','name':'X','type':100,'startTime':'2024-03-01','conditions':[{'discountType':2}]}");
        QTest::newRow("a time value that is a number")
            << J("{'code':'X','name':'X','type':100,'startTime':'2024-03-01','extTimeConditions':[{'values':[1]}]}");
        QTest::newRow("tiers that are no list") << J("{'code':'X','name':'X','type':100,'conditions':{}}");
        QTest::newRow("an id that is a text") << J("{'id':'x','code':'X','name':'X','type':100}");
    }

    void malformedBodies()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(client->post(kBase + "create", json).status, 400);
    }

    void codeFreeAgainAfterDelete()
    {
        const qint64 id = createdId(weekendSale());
        // The first promotion is still active, so the same code is refused. This shows that it is
        // the delete below that frees it.
        QCOMPARE(firstCode(create(weekendSale())), QStringLiteral("VOUCHER_CODE_EXISTED"));
        QVERIFY(client->put(kBase + QStringLiteral("delete/%1").arg(id), {}).json().value("status").toBool());
        // The new record gets a higher id: the deleted one keeps its own, which is never handed
        // out again here.
        QVERIFY(createdId(weekendSale()) > id);
    }

    void updateKeepsWhatTheServerOwns()
    {
        // The seed's KM07 is offered to members 2 and 3 only; an update from the form keeps that.
        QJsonObject km07 = weekendSale(QStringLiteral("KM07"));
        // Turns the form's null id into that of an existing record, which an update needs to find
        // its target.
        km07.insert("id", 7);
        // The spaces at both ends are there to show that the name is trimmed before it is stored.
        km07.insert("name", QStringLiteral("  Giảm theo tổng tiền (mới)  "));
        km07.insert("historyUsage", QJsonValue(QJsonValue::Null));
        const QJsonObject answer = update(km07);
        QVERIFY(answer.value("status").toBool());
        const QJsonObject stored = byId(7).value("data").toObject();
        QCOMPARE(stored.value("name").toString(), QStringLiteral("Giảm theo tổng tiền (mới)"));
        // The form sends no customerIds, so the list can only come from the old record. An update
        // that replaced the whole record would lose it and offer the promotion to everyone.
        QCOMPARE(stored.value("customerIds"), QJsonValue(QJsonArray{2, 3}));
        QCOMPARE(stored.value("conditions").toArray().size(), 2);
        QCOMPARE(stored.value("startTime").toString(), QStringLiteral("2024-03-01 00:00:00"));
        // Not offered to another customer, still to a member.
        QCOMPARE(client->get(kBase + "get-for-bill", query({{"customerId", "1"}, {"keyword", "KM07"}}))
                     .json()["data"]
                     .toArray()
                     .size(),
            0);
        QCOMPARE(client->get(kBase + "get-for-bill", query({{"customerId", "2"}, {"keyword", "KM07"}}))
                     .json()["data"]
                     .toArray()
                     .size(),
            1);
    }

    // Each case is one reason to refuse an update, followed by the one that looks like a repeated
    // code and must pass.
    void updateRefusals()
    {
        QJsonObject unknown = weekendSale(QStringLiteral("KM99"));
        unknown.insert("id", 999);
        QCOMPARE(firstCode(update(unknown)), QStringLiteral("NOT_FOUND"));
        QJsonObject fuel = weekendSale(QStringLiteral("KM99"));
        fuel.insert("id", 6); // the fuel store's
        // The answer is the same as for an id that does not exist, so it does not reveal that
        // another store has this record.
        QCOMPARE(firstCode(update(fuel)), QStringLiteral("NOT_FOUND"));
        QJsonObject taken = weekendSale(QStringLiteral("KM08"));
        taken.insert("id", 7);
        // KM08 belongs to promotion 8, so promotion 7 cannot take it.
        QCOMPARE(firstCode(update(taken)), QStringLiteral("VOUCHER_CODE_EXISTED"));
        // Its own code is no repeat.
        QJsonObject own = weekendSale(QStringLiteral("km07"));
        // The code differs from the stored KM07 only in case, so the search for repeats finds
        // record 7 itself and has to leave it out.
        own.insert("id", 7);
        QVERIFY(update(own).value("status").toBool());
        QJsonObject noId = weekendSale();
        // weekendSale has a null id, which is valid for create but makes an update malformed: HTTP
        // status 400, not a refusal with a code.
        QCOMPARE(client->put(kBase + "update", body(noId)).status, 400);
    }

    void deleteMarksItDeleted()
    {
        const qint64 id = createdId(weekendSale());
        const QString path = kBase + QStringLiteral("delete/%1").arg(id);
        const auto answer = client->put(path, {});
        QVERIFY(answer.json().value("status").toBool());
        // The id travels in the path alone; the server's record of the request confirms that the
        // body was empty.
        QCOMPARE(server.requestsTo(path).last().body, QByteArray());
        // The record is kept with status -1 instead of being removed, so by-id can still read it.
        QCOMPARE(byId(id).value("data").toObject().value("status").toInt(), -1);
        // Listed with its status (the list leaves it out), no longer sold.
        QCOMPARE(
            page({{"type", "2"}, {"size", "1"}}).value("data").toArray().first().toObject().value("status").toInt(),
            -1);
        QCOMPARE(client->get(kBase + "get-for-bill", query({{"keyword", "KM20"}})).json()["data"].toArray().size(), 0);
        // A deleted promotion counts as missing for changes: a second delete and an update are
        // both refused, although by-id still finds it.
        QCOMPARE(firstCode(client->put(path, {}).json()), QStringLiteral("NOT_FOUND"));
        QJsonObject again = weekendSale();
        again.insert("id", id);
        QCOMPARE(firstCode(update(again)), QStringLiteral("NOT_FOUND"));
        QCOMPARE(firstCode(client->put(kBase + "delete/6", {}).json()), QStringLiteral("NOT_FOUND")); // another store's
    }

    // Record 6 is the fuel store's and record 8 the café's. The second lookup shows that the
    // refusal depends on the store and not on by-id itself.
    void byIdOfAnotherStoreIsNotFound()
    {
        QCOMPARE(byId(6).value("status").toBool(), false);
        QCOMPARE(firstCode(byId(6)), QStringLiteral("NOT_FOUND"));
        QCOMPARE(byId(8).value("data").toObject().value("code").toString(), QStringLiteral("KM08"));
    }

    void scriptedFailure()
    {
        // The scripted answer takes the place of the real handling of create, so the failure
        // reaches the client and the promotion is not saved.
        server.addScript(Script::on("POST", kBase + "create")
                             .json(QJsonObject{{"status", false}, {"reason", QStringLiteral("Lỗi máy chủ")}}));
        const QJsonObject answer = create(weekendSale());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Lỗi máy chủ"));
        QCOMPARE(page({{"keyword", "KM20"}}).value("count").toInt(), 0); // nothing stored
    }

    void productPage()
    {
        const auto products = [&](const QJsonObject &request) { return client->post(kProducts, body(request)).json(); };
        // Page 0 of 20, every sellable product of the store (the default products left out).
        const QJsonObject all = products(QJsonObject{{"ids", QJsonArray()}, {"groupIds", QJsonArray()}, {"page", 0},
            {"size", 20}, {"keyword", ""}, {"isDefault", false}, {"comId", 101}});
        QVERIFY(all.value("status").toBool());
        // The count covers all pages, while the data holds just the 20 rows of the one requested.
        QCOMPARE(all.value("count").toInt(), 58);
        QCOMPARE(all.value("data").toArray().size(), 20);
        const QJsonObject line = all.value("data").toArray().first().toObject();
        QCOMPARE(line.value("productProductUnitId").toInteger(), 11);
        QVERIFY(line.contains("groups") && line.contains("salePrice") && line.contains("productName"));
        // By group, by product unit, by keyword.
        const QJsonObject cakes = products(QJsonObject{{"groupIds", QJsonArray{4}}, {"size", 20}});
        // The groups narrow the count too, not only the rows, so a picker can work out its pages
        // from it.
        QCOMPARE(cakes.value("count").toInt(), 8);
        const QJsonArray two = products(QJsonObject{{"ids", QJsonArray{22, 381, 999}}}).value("data").toArray();
        // Unit 999 does not exist and is left out without an error, so three ids give two rows.
        QCOMPARE(two.size(), 2);
        // The search ignores case and accents here as well, and the expected product has to come
        // first.
        QCOMPARE(products(QJsonObject{{"keyword", "ca phe SUA"}})
                     .value("data")
                     .toArray()
                     .first()
                     .toObject()
                     .value("productName")
                     .toString(),
            QStringLiteral("Cà phê sữa đá"));
        // The flag selects one set or the other: true gives the 3 default products, which are not
        // among the 58 counted above.
        QCOMPARE(products(QJsonObject{{"isDefault", true}}).value("count").toInt(), 3);
        // A page past the end is empty.
        QCOMPARE(products(QJsonObject{{"page", 9}, {"size", 20}}).value("data").toArray().size(), 0);
        // An id that is a text and a flag that is no truth value are malformed requests, not
        // filters that match nothing.
        QCOMPARE(client->post(kProducts, J("{'ids':['x']}")).status, 400);
        QCOMPARE(client->post(kProducts, J("{'isDefault':'yes'}")).status, 400);
    }

    void groupsCarryTheirProducts()
    {
        const QJsonObject page
            = client->get(QStringLiteral("/api/client/page/product-group/get-with-paging"), query({{"size", "10"}}))
                  .json();
        // The second group of the page, which the next check pins to id 2 before its products are
        // compared.
        const QJsonObject tea = page.value("data").toArray().at(1).toObject();
        QCOMPARE(tea.value("id").toInt(), 2);
        // The list and the count are separate fields of the answer and must agree.
        QCOMPARE(tea.value("productIds").toArray().size(), tea.value("productCount").toInt());
        const QJsonObject byIds = client
                                      ->post(QStringLiteral("/api/client/page/product-group/get-by-ids"),
                                          body(QJsonObject{{"ids", QJsonArray{4}}, {"comId", 101}}))
                                      .json();
        const QJsonObject cakes = byIds.value("data").toArray().first().toObject();
        QCOMPARE(cakes.value("comId").toInteger(), kCafe);
        // Product 38 is one of the cakes, so asking for a group by id returns its products as the
        // paged list does.
        QVERIFY(cakes.value("productIds").toArray().contains(QJsonValue(38)));
    }
};

// Runs the tests with a QCoreApplication and no window system. The .moc file has to be included
// after the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that
// way.
QTEST_GUILESS_MAIN(TestBackendPromotions)
#include "tst_backend_promotions.moc"
