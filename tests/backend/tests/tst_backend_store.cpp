// The store endpoints: configuration and its update, owner information, device code by name,
// unread count, the cash shifts; and the consistency of the demo seed.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTest>

using namespace qorv::backend;

namespace {
// Talks to the in-process server over HTTP, and in places reads or changes the server's own data
// directly to prepare a case or check a result. Before each test and data row the data is reset
// and the server's clock is set to 2024-05-07 09:00, which makes the age of the seeded shift
// predictable. Each test creates its own client and, where the endpoint needs one, takes a token
// for a user and a store. The last test sends no request: it checks that the seed's stores,
// groups, products and customers refer to each other correctly.
const QString kConfigs = QStringLiteral("/api/client/page/config/get-company-configs/");
const QString kUpdate = QStringLiteral("/api/client/page/config/update-invoice-config");
const QString kOwnerInfo = QStringLiteral("/api/client/common/get-owner-info/");
const QString kDevice = QStringLiteral("/api/client/common/get-device-code/by-name");
const QString kCheckOpen = QStringLiteral("/api/client/page/shift/check-open");
const QString kShiftById = QStringLiteral("/api/client/page/shift/by-id/");
const QString kOpen = QStringLiteral("/api/client/page/shift/open");
const QString kClose = QStringLiteral("/api/client/page/shift/close");

// Reads the file from the Qt resources, not through the server. A file that cannot be opened and
// text that is not a JSON array both give an empty array, so a caller must check for emptiness or
// its loops pass without testing anything.
QJsonArray readSeed(const QString &name)
{
    QFile f(QStringLiteral(":/backend/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}
} // namespace

class TestBackendStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_backend.reset());
        // The server is started by the first test only and keeps listening, so later tests reset
        // its data but reuse the same address.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        m_now = QDateTime(QDate(2024, 5, 7), QTime(9, 0));
        // The function reads m_now whenever the server asks for the time, so a test moves the
        // clock just by assigning m_now.
        m_backend.setTimeSource([this] { return m_now; });
    }

    void companyConfigs_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<int>("businessType");
        QTest::addColumn<bool>("kitchenActive");
        // The casts are needed because QTest requires the exact type of the column, and a plain
        // 101 is an int.
        QTest::newRow("café") << qint64(101) << 2 << true;
        QTest::newRow("fuel station") << qint64(102) << 4 << false;
    }

    void companyConfigs()
    {
        QFETCH(qint64, company);
        QFETCH(int, businessType);
        QFETCH(bool, kitchenActive);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), company));
        const QJsonObject o = client.get(kConfigs + QString::number(company)).json();
        QVERIFY(o.value("status").toBool());
        const QJsonObject config = o.value("data").toObject();
        QCOMPARE(config.size(), 17);
        QCOMPARE(config.value("comId").toInteger(), company);
        QCOMPARE(config.value("businessType").toInt(), businessType);
        // Checks for the key and not its value, since the field may be null.
        QVERIFY(config.contains("refId"));

        // The display configuration travels as JSON text: a list of entries of seven keys.
        const QJsonArray entries = QJsonDocument::fromJson(config.value("displayConfig").toString().toUtf8()).array();
        // Text that does not parse would give an empty array, which fails here before the loop
        // below could pass without looking at an entry.
        QVERIFY(entries.size() > 20);
        QHash<QString, QJsonObject> byCode;
        for (const QJsonValue &e : entries) {
            QCOMPARE(e.toObject().size(), 7);
            byCode.insert(e.toObject().value("code").toString(), e.toObject());
        }
        // Must come before the check of KITCHEN: a missing code would give an empty object whose
        // "active" reads as false, which is just what the fuel station row expects.
        for (const char *code : {"HOME", "BILL", "KITCHEN", "INVOICE_CONFIG", "BILL_ORDER", "INVOICE"})
            QVERIFY2(byCode.contains(QLatin1String(code)), code);
        QCOMPARE(byCode.value("KITCHEN").value("active").toBool(), kitchenActive);
        QVERIFY(byCode.value("BILL").value("active").toBool());
    }

    void configOfAnotherUsersStoreIsRefused()
    {
        // This cashier's token is for store 101, while the request names store 102 in the path.
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), 101));
        const QJsonObject o = client.get(kConfigs + QStringLiteral("102")).json();
        QCOMPARE(o.value("status").toBool(), false);
        // A refusal carries a reason and no "data" key at all, not an empty configuration.
        QVERIFY(!o.contains("data"));
        QVERIFY(!o.value("reason").toString().isEmpty());
    }

    void updateInvoiceConfig()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 102));
        // The whole configuration is read, changed in three fields and sent back, so the update
        // also receives the fields that must stay as they were.
        QJsonObject config = client.get(kConfigs + QStringLiteral("102")).json().value("data").toObject();
        config["invoicePattern"] = QStringLiteral("1C24MBC");
        // Zero here and null below are real values to store; a server that took them for "not
        // given" would fail the checks on typeDiscount and refId.
        config["typeDiscount"] = 0;
        config["refId"] = QJsonValue::Null;
        const Answer saved = client.put(kUpdate, QJsonDocument(config).toJson(QJsonDocument::Compact));
        // The HTTP status and the status in the body are separate: a refused update may also come
        // with 200, as the refusal rows show.
        QCOMPARE(saved.status, 200);
        QVERIFY(saved.json().value("status").toBool());

        const QJsonObject after = client.get(kConfigs + QStringLiteral("102")).json().value("data").toObject();
        QCOMPARE(after.value("invoicePattern").toString(), QStringLiteral("1C24MBC"));
        QCOMPARE(after.value("typeDiscount").toInt(), 0);
        // True only if the key is present with null; a missing key reads as undefined, and
        // isNull() is false for that.
        QVERIFY(after.value("refId").isNull());
        QCOMPARE(after.value("taxCode").toString(), QStringLiteral("8888000001-002"));
    }

    void updateInvoiceConfigRefusals_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        // A body that cannot be used, with a wrong type or no store, gets HTTP 400. One that is
        // well formed but not allowed for this user gets 200 with a false status.
        QTest::newRow("wrong kind") << QStringLiteral("minhkhoa") << J("{'comId':101,'invoiceType':'một'}") << 400;
        QTest::newRow("no store") << QStringLiteral("minhkhoa") << J("{'invoiceType':1}") << 400;
        QTest::newRow("not the user's store")
            << QStringLiteral("thungan.giobien") << J("{'comId':102,'invoiceType':1}") << 200;
    }

    void updateInvoiceConfigRefusals()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(user, 101));
        const Answer a = client.put(kUpdate, body);
        QCOMPARE(a.status, httpStatus);
        QCOMPARE(a.json().value("status").toBool(), false);
        // Reads the server's own store instead of asking an endpoint, so the check does not depend
        // on which stores the row's user may see.
        for (qint64 id : {101, 102})
            QCOMPARE(m_backend.store().company(id)->config.value("invoiceType").toInt(), 1);
    }

    void ownerInfo()
    {
        // No token is set: owner information is answered without a login, and so is the device
        // code lookup.
        BackendClient client(m_backend.baseUrl());
        const QJsonObject o = client.get(kOwnerInfo + QStringLiteral("101")).json();
        QVERIFY(o.value("status").toBool());
        const QJsonObject info = o.value("data").toObject();
        QCOMPARE(info.size(), 13);
        QCOMPARE(info.value("comId").toInt(), 101);
        QCOMPARE(info.value("taxRegisterCode").toString(), QStringLiteral("M1-24-GB001"));
        QCOMPARE(info.value("roundScaleQuantity").toInt(), 2);
        QCOMPARE(info.value("patterns").toArray().size(), 2);
        // QJsonObject returns its keys sorted, so the expected list is in alphabetical order
        // whatever the order on the wire.
        QCOMPARE(info.value("patterns").toArray().first().toObject().keys(),
            (QStringList{"pattern", "startDate", "status"}));

        const QJsonObject unknown = client.get(kOwnerInfo + QStringLiteral("999")).json();
        QCOMPARE(unknown.value("status").toBool(), false);
    }

    void deviceCodeByName_data()
    {
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code"); // 0: no data
        QTest::newRow("registered") << QStringLiteral("8888000001-001") << QStringLiteral("Quầy thu ngân 2") << 2;
        // The same device name as in the row above, but under the other store's tax code: a name
        // counts only together with its tax code.
        QTest::newRow("other store's tax code")
            << QStringLiteral("8888000001-002") << QStringLiteral("Quầy thu ngân 2") << 0;
        QTest::newRow("unknown name") << QStringLiteral("8888000001-001") << QStringLiteral("Máy mới") << 0;
        // The parameter is sent with an empty value, which is a search without a result and not a
        // missing parameter.
        QTest::newRow("no tax code") << QString() << QStringLiteral("Quầy thu ngân 1") << 0;
    }

    void deviceCodeByName()
    {
        QFETCH(QString, taxCode);
        QFETCH(QString, name);
        QFETCH(int, code);
        BackendClient client(m_backend.baseUrl());
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("taxCode"), taxCode);
        query.addQueryItem(QStringLiteral("name"), name);
        const QJsonObject o = client.get(kDevice, query).json();
        QVERIFY(o.value("status").toBool());
        // A device that is not found is still a success; the only sign of it is that the "data"
        // key is absent.
        QCOMPARE(o.contains("data"), code != 0);
        if (code != 0) {
            const QJsonObject data = o.value("data").toObject();
            QVERIFY(data.value("deviceCode").isDouble()); // a whole number on the wire
            QCOMPARE(data.value("deviceCode").toInt(), code);
            QCOMPARE(data.value("name").toString(), name);
            QCOMPARE(data.value("taxCode").toString(), taxCode);
        }
    }

    void deviceCodeNeedsBothParameters()
    {
        BackendClient client(m_backend.baseUrl());
        // Here the name is left out entirely, which is a bad request, unlike an empty value.
        QCOMPARE(client.get(kDevice, QUrlQuery(QStringLiteral("taxCode=8888000001-001"))).status, 400);
    }

    void unreadCountOfTheTokensStore()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 102));
        QCOMPARE(
            client.get(QStringLiteral("/api/client/page/notification/count-unread")).json().value("data").toInt(), 1);
        // Changed directly in the server's data after the first request. The second request with
        // the same token must see it, so the count cannot be fixed at login, and 120 must come
        // back without a cap.
        m_backend.store().company(102)->unreadNotifications = 120;
        QCOMPARE(
            client.get(QStringLiteral("/api/client/page/notification/count-unread")).json().value("data").toInt(), 120);
    }

    void overdueShiftIsClosedThenANewOneOpened()
    {
        // GIVEN the fuel cashier with the seeded shift, open since 2024-05-06 06:00
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), 102));
        QJsonObject check = client.get(kCheckOpen).json();
        QVERIFY(check.value("status").toBool());
        // Open since 06:00 the day before and now 09:00, the shift is 27 hours old and past the
        // limit of 24. While it is open, no other shift may be opened.
        QCOMPARE(check.value("data").toObject().value("overtimeShiftId").toInt(), 2);
        QCOMPARE(check.value("data").toObject().value("canOpenShift").toBool(), false);

        const QJsonObject shift = client.get(kShiftById + QStringLiteral("2")).json().value("data").toObject();
        QCOMPARE(shift.value("status").toInt(), 1);
        QCOMPARE(shift.value("expectedCash").toDouble(), 21350000.0);
        QVERIFY(shift.value("endTime").isNull());

        // WHEN it is closed with 50 000 less than expected
        const QJsonObject closed
            = client
                  .post(kClose,
                      J("{'id':2,'money':21300000.0,'comId':102,'description':'Kết ca trễ','expectedCash':21350000.0}"))
                  .json();
        QVERIFY(closed.value("status").toBool());
        QCOMPARE(closed.value("reason").toString(), QStringLiteral("Kết ca thành công"));
        const QJsonObject after = closed.value("data").toObject();
        QCOMPARE(after.value("status").toInt(), 0);
        QCOMPARE(after.value("closingCash").toDouble(), 21300000.0);
        // Closing cash minus expected cash: 21 300 000 - 21 350 000 = -50 000, so a shortage is
        // negative.
        QCOMPARE(after.value("cashVariance").toDouble(), -50000.0);
        // The request has no end time; this is the server's clock as set in init().
        QCOMPARE(after.value("endTime").toString(), QStringLiteral("2024-05-07 09:00:00"));

        // THEN a shift may be opened, and none is overdue
        check = client.get(kCheckOpen).json();
        QCOMPARE(check.value("data").toObject().value("canOpenShift").toBool(), true);
        // The key has to be there with null, because a missing one would not pass isNull().
        QVERIFY(check.value("data").toObject().value("overtimeShiftId").isNull());

        const QJsonObject opened = client.post(kOpen, J("{'money':2000000.0,'comId':102,'description':null}")).json();
        QVERIFY(opened.value("status").toBool());
        const int newId = opened.value("data").toObject().value("id").toInt();
        // The seed already uses the ids 1 and 2, so a new shift must get a higher one.
        QVERIFY(newId > 2);
        // The body names no employee; the server takes the name from the user of the token.
        QCOMPARE(opened.value("data").toObject().value("employeeName").toString(), QStringLiteral("Phạm Quốc Bảo"));
        QCOMPARE(client.get(kCheckOpen).json().value("data").toObject().value("canOpenShift").toBool(), false);
        // A fresh shift blocks a second one but is not overdue yet, so the two fields must be
        // worked out separately.
        QVERIFY(client.get(kCheckOpen).json().value("data").toObject().value("overtimeShiftId").isNull());

        // and the new shift becomes overdue after 24 hours
        m_now = m_now.addSecs(25 * 3600);
        QCOMPARE(client.get(kCheckOpen).json().value("data").toObject().value("overtimeShiftId").toInt(), newId);
    }

    void shiftRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("code");
        // The seeded shift 2 is still open for this cashier, as init() has restored it.
        QTest::newRow("second open shift")
            << kOpen << J("{'money':1000000.0,'comId':102}") << 200 << QStringLiteral("SHIFT_IS_OPEN");
        QTest::newRow("close a finished shift") << kClose << J("{'id':1,'money':1.0,'comId':102,'expectedCash':0.0}")
                                                << 200 << QStringLiteral("SHIFT_CLOSED");
        QTest::newRow("close an unknown shift")
            << kClose << J("{'id':77,'money':1.0,'comId':102}") << 200 << QStringLiteral("SHIFT_NOT_FOUND");
        // The cashier's token is for store 102, but the body asks for store 101; the body's store
        // must not override the user's rights.
        QTest::newRow("another store") << kOpen << J("{'money':1000000.0,'comId':101}") << 200
                                       << QStringLiteral("COMPANY_NOT_FOUND");
        // The code stays empty because the test looks at codes only for answers with HTTP 200.
        QTest::newRow("money not a number") << kOpen << J("{'money':'nhiều','comId':102}") << 400 << QString();
    }

    void shiftRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QString, code);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), 102));
        const Answer a = client.post(path, body);
        QCOMPARE(a.status, httpStatus);
        if (httpStatus == 200) {
            QCOMPARE(a.json().value("status").toBool(), false);
            // The code of a refusal is in the first entry of the "message" list.
            QCOMPARE(a.json().value("message").toArray().first().toObject().value("code").toString(), code);
        }
        // Counted in the server's own collection: the two seeded shifts and nothing added by a
        // refused request.
        QCOMPARE(m_backend.collection(QStringLiteral("shift"))->records().size(), 2);
    }

    void shiftsAreTheStoresOwn()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        // The owner belongs to both stores, yet a token for store 101 does not reach a shift of
        // store 102.
        QCOMPARE(client.get(kShiftById + QStringLiteral("2")).json().value("status").toBool(), false);
        // The owner has no shift in the café: one may be opened.
        QCOMPARE(client.get(kCheckOpen).json().value("data").toObject().value("canOpenShift").toBool(), true);
    }

    void seedIsConsistent()
    {
        QVERIFY(m_backend.seedError().isEmpty());
        DemoStore &store = m_backend.store();
        QCOMPARE(store.companies().size(), 2);
        QCOMPARE(store.permissionCodes().size(), 121);
        QCOMPARE(store.company(102)->businessType(), 4);
        QVERIFY(store.company(101)->businessType() != 4);
        // The order of the ids is compared as well, not only which stores the user has.
        QCOMPARE(store.user(QStringLiteral("minhkhoa"))->companyIds, (QList<qint64>{101, 102}));
        QCOMPARE(store.user(QStringLiteral("thungan.giobien"))->password, QStringLiteral("Kant@907"));

        // Product units and customers fit the stores; a product's groups are its store's, and a
        // group's product count is the number of products (not units) in it.
        QHash<qint64, qint64> groupStore;
        // A product sold in several units has one record per unit with the same productId. The set
        // keeps it once, so a product with two units adds 1 to its group's count.
        QHash<qint64, QSet<qint64>> productsPerGroup;
        for (const QJsonObject &g : m_backend.collection(QStringLiteral("product_group"))->records()) {
            groupStore.insert(g.value("id").toInteger(), g.value("comId").toInteger());
            QVERIFY(store.company(g.value("comId").toInteger()));
        }
        for (const char *file : {"products.json", "customers.json"}) {
            const QJsonArray records = readSeed(QLatin1String(file));
            QVERIFY2(!records.isEmpty(), file);
            // Declared inside the loop over the files, so ids must be unique within a file but may
            // repeat between products and customers.
            QSet<qint64> ids;
            for (const QJsonValue &v : records) {
                const QJsonObject r = v.toObject();
                // A missing id reads as 0, so a second record without an id fails here as a
                // duplicate.
                QVERIFY2(!ids.contains(r.value("id").toInteger()), file);
                ids.insert(r.value("id").toInteger());
                QVERIFY2(store.company(r.value("comId").toInteger()), file);
                for (const QJsonValue &groupId : r.value("groupIds").toArray()) {
                    const qint64 group = groupId.toInteger();
                    // A group that does not exist reads as store 0, which cannot equal the
                    // record's comId, already shown to be a real store. One comparison thus
                    // catches both an unknown group and a group of another store.
                    QCOMPARE(groupStore.value(group), r.value("comId").toInteger());
                    productsPerGroup[group].insert(r.value("productId").toInteger());
                }
            }
        }
        // Goes through the groups and not through the hash, so that a group without products is
        // checked too: its productCount has to be 0.
        for (const QJsonObject &g : m_backend.collection(QStringLiteral("product_group"))->records())
            QCOMPARE(productsPerGroup.value(g.value("id").toInteger()).size(), g.value("productCount").toInt());
    }

private:
    StandInBackend m_backend;
    QDateTime m_now;
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBackendStore)
#include "tst_backend_store.moc"
