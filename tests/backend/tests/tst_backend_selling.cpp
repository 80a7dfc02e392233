// What selling asks beside the bills: the voucher check, the reservation update, the customers
// (the walk-in customer past the first page, member cards, by id), the group pages, the café's
// processing areas and kitchen display; and every new endpoint taking the scripted faults.
#include "backendclient.h"
#include "billbodies.h"
#include "standinbackend.h"
#include "testjson.h"

#include "models/areaordermodel.h"
#include "order/models/customerresponse.h"
#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kCheckValid = QStringLiteral("/api/client/page/voucher/check-valid");
const QString kReservation = QStringLiteral("/api/client/page/reservation/update");
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");
const QString kCustomer = QStringLiteral("/api/client/page/customer/by-id/");
const QString kGroups = QStringLiteral("/api/client/page/product-group/get-with-paging");
const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging");
const QString kDisplay = QStringLiteral("/api/client/page/config/get-display_config");
const QString kCreate = QStringLiteral("/api/client/page/bill/create");
// Store ids. They go into the login and come back as comId in the records, so the two stores' data
// can be told apart in the checks.
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;
// The scripted failures beside the transport faults.
constexpr int kRefused = -1;
// Both values are negative because they share the int column of the fault table with Fault values
// cast to int. A new scripted failure needs a number that no Fault has.
constexpr int kServerError = -2;

// Collects one field of each record as text. toVariant() lets numbers and strings pass alike, and
// a record without the key adds an empty string, so the list keeps the length and order of the
// records. theWalkInCustomerIsFoundByItsCode relies on that when it uses an index from this list
// on the records.
QStringList values(const QJsonArray &records, const char *key)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String(key)).toVariant().toString();
    return out;
}

// The walk-in lookup as the application first sent it: the store's first page of customers.
QUrlQuery customerQuery(const QString &extra)
{
    // The defaults hold only as long as extra does not name the same key. For example
    // "size=50&type=" leaves page=0, sort and keyword as they are, turns size into 50 and blanks
    // the type.
    QUrlQuery q(QStringLiteral("page=0&size=10&sort=&keyword=&type=1"));
    for (const auto &[key, value] : QUrlQuery(extra).queryItems(QUrl::FullyDecoded)) {
        // Removing the key first makes this a replacement. addQueryItem alone would append a
        // second "type" beside the default one and leave the choice between them to the back end.
        q.removeAllQueryItems(key);
        q.addQueryItem(key, value);
    }
    return q;
}
} // namespace

class TestBackendSelling : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client(qint64 company = kCafe)
    {
        // Each call makes a new client with its own login. The token ties it to one user in one
        // store, so a test that needs both stores asks for two clients instead of switching one.
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(
            company == kFuel ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien"), company));
        return c;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so a row
    // never sees the bills, reservations or scripts of the row before.
    void init()
    {
        QVERIFY(m_backend.reset());
        // The server is started once and keeps listening across the rows; only its data is put
        // back.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        // The clock is pinned because the voucher dates are judged against it. Setting it here for
        // each row also undoes the February clock of aVoucherEndsOnTheBackEndsClock.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 30)); });
    }

    // Only the refused vouchers are expected back, so an empty list means that all the ids asked
    // about may be used. The messages stand in the same order as the refused ids.
    void theVoucherCheck_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("refused"); ///< the ids answered, in order
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("no voucher") << kCafe << J("{'customerId':1,'ids':[]}") << QList<qint64>{} << QStringList{};
        QTest::newRow("active and in date")
            << kCafe << J("{'customerId':1,'ids':[1,2]}") << QList<qint64>{} << QStringList{};
        QTest::newRow("expired") << kCafe << J("{'customerId':2,'ids':[1,3]}") << QList<qint64>{3}
                                 << QStringList{"Khuyến mãi Tết Giáp Thìn đã hết hạn"};
        QTest::newRow("stopped") << kCafe << J("{'customerId':1,'ids':[4]}") << QList<qint64>{4}
                                 << QStringList{"Giảm 20.000 cho khách thân thiết đã ngừng áp dụng"};
        QTest::newRow("not begun") << kCafe << J("{'customerId':1,'ids':[5]}") << QList<qint64>{5}
                                   << QStringList{"Tặng bánh cho hoá đơn từ 500.000 chưa đến thời gian áp dụng"};
        // Voucher 6 belongs to the fuel store, as the last row shows. In the café it gets the same
        // message as the unknown 99, so the answer does not tell that it exists elsewhere.
        QTest::newRow("unknown, and another store's")
            << kCafe << J("{'customerId':1,'ids':[99,6]}") << QList<qint64>{99, 6}
            << QStringList{"Khuyến mại không tồn tại", "Khuyến mại không tồn tại"};
        // The ids 3, 1, 3 give a single entry for 3: the repeat is dropped and the valid 1 is not
        // mentioned.
        QTest::newRow("a repeat is answered once") << kCafe << J("{'customerId':1,'ids':[3,1,3]}") << QList<qint64>{3}
                                                   << QStringList{"Khuyến mãi Tết Giáp Thìn đã hết hạn"};
        // The refusals follow the order of the request, 5 before 3, and not the order of the ids.
        // The row also shows that a null customerId is accepted.
        QTest::newRow("several in the order asked")
            << kCafe << J("{'customerId':null,'ids':[5,3]}") << QList<qint64>{5, 3}
            << QStringList{"Tặng bánh cho hoá đơn từ 500.000 chưa đến thời gian áp dụng",
                   "Khuyến mãi Tết Giáp Thìn đã hết hạn"};
        QTest::newRow("the fuel store's own")
            << kFuel << J("{'customerId':6,'ids':[6]}") << QList<qint64>{} << QStringList{};
    }

    // A check that refuses vouchers is still a successful call: HTTP 200 with status true. The
    // refusals are found in data, so a caller that looks at status alone would take an expired
    // voucher for a good one.
    void theVoucherCheck()
    {
        QFETCH(qint64, company);
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, refused);
        QFETCH(QStringList, messages);
        const Answer a = client(company)->post(kCheckValid, body);
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        const QJsonArray errors = o.value("data").toArray();
        // The count is the number of refusals, not of the ids asked about.
        QCOMPARE(o.value("count").toInt(), errors.size());
        QList<qint64> ids;
        for (const QJsonValue &e : errors) {
            ids << e.toObject().value("id").toInteger();
            // QJsonObject::keys() returns the keys sorted, so the expected list must be
            // alphabetical. Comparing the whole list also fails on an extra field, not just on a
            // missing one.
            QCOMPARE(e.toObject().keys(), (QStringList{"errorMessage", "id", "name"}));
        }
        // A list comparison, so the order matters as well as the content.
        QCOMPARE(ids, refused);
        QCOMPARE(values(errors, "errorMessage"), messages);
    }

    void aVoucherEndsOnTheBackEndsClock()
    {
        // The Tết voucher was good in February.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 2, 10), QTime(12, 0)); });
        // The same voucher 3 is refused as expired under the clock that init() sets in May. With
        // the clock in February the list of refusals is empty, which shows that the date comes
        // from the time source.
        const QJsonObject o = client()->post(kCheckValid, J("{'customerId':1,'ids':[3]}")).json();
        QCOMPARE(o.value("data").toArray().size(), 0);
    }

    // These bodies have the wrong shape and get HTTP 400. An unknown voucher id, by contrast, is a
    // well-formed question and is answered with 200 in theVoucherCheck.
    void aVoucherCheckOfTheWrongKindIsABadRequest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ids as text") << J("{'customerId':1,'ids':'1,2'}");
        QTest::newRow("an id as a word") << J("{'customerId':1,'ids':['một']}");
        QTest::newRow("no body") << QByteArray();
    }

    void aVoucherCheckOfTheWrongKindIsABadRequest()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(client()->post(kCheckValid, body).status, 400);
    }

    void theReservationUpdateKeepsWhatIsSent()
    {
        // GIVEN the save's update: the place taken, every other field null
        const QByteArray body = J("{'id':31,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,"
                                  "'orderTime':null,'status':2,'arrivalTime':null,'peopleCount':null,'note':null}");
        // The success answer has no data key at all, so a caller must not expect the updated
        // reservation in it.
        const Answer a = client()->put(kReservation, body);
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        QVERIFY(!o.contains("data"));

        // THEN the status changed and the booking kept its details
        const std::optional<QJsonObject> reservation
            = m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 31);
        // Only status was sent with a value. The null customerName and peopleCount mean "leave as
        // it is": had they been written, the name and the 4 guests would be gone.
        QCOMPARE(reservation->value("status").toInt(), 2);
        QCOMPARE(reservation->value("customerName").toString(), QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(reservation->value("peopleCount").toInt(), 4);
        // The neighbouring reservation still has status 1, so the update reached the one id it
        // named and no other.
        QCOMPARE(m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 32)->value("status").toInt(), 1);

        // AND a change of the details is kept too
        QVERIFY(client()
                    ->put(kReservation, J("{'id':32,'comId':101,'peopleCount':6,'note':'Thêm 4 người'}"))
                    .json()
                    .value("status")
                    .toBool());
        // Read from the collection and not from the answer, since the update returns no data. The
        // body left status out altogether, which the back end accepts as well as null.
        const QJsonObject second = *m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 32);
        QCOMPARE(second.value("peopleCount").toInt(), 6);
        QCOMPARE(second.value("note").toString(), QStringLiteral("Thêm 4 người"));
    }

    // There are two kinds of refusal here. A well-formed request that may not be done gets HTTP
    // 200 with status false and a code; a body with a missing id or a value of the wrong kind gets
    // HTTP 400, and the code column is then unused.
    void theReservationUpdateIsRefused_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown") << kCafe << J("{'id':99,'comId':101,'status':2}") << 200 << "RESERVATION_NOT_FOUND";
        QTest::newRow("another store's") << kFuel << J("{'id':31,'comId':102,'status':2}") << 200
                                         << "RESERVATION_NOT_FOUND";
        // The reservation exists in the café, but the body's comId names store 102 while the login
        // is for 101. The mismatch is answered with its own code instead of the one for an unknown
        // reservation.
        QTest::newRow("naming another store")
            << kCafe << J("{'id':31,'comId':102,'status':2}") << 200 << "COMPANY_NOT_FOUND";
        QTest::newRow("no id") << kCafe << J("{'comId':101,'status':2}") << 400 << QString();
        QTest::newRow("a status as a word") << kCafe << J("{'id':31,'status':'xong'}") << 400 << QString();
    }

    void theReservationUpdateIsRefused()
    {
        QFETCH(qint64, company);
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, code);
        const Answer a = client(company)->put(kReservation, body);
        QCOMPARE(a.status, http);
        if (http == 200) {
            QCOMPARE(a.json().value("status").toBool(), false);
            QCOMPARE(a.json().value("message").toArray().first().toObject().value("code").toString(), code);
        }
        // Whatever the refusal, reservation 31 must still have status 1. It is read from the café
        // in the fuel store's row too, because that is the store that owns it.
        QCOMPARE(m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 31)->value("status").toInt(), 1);
    }

    // The two stores cover both cases of the lookup: a walk-in customer that the first page
    // happens to contain, and one that needs the keyword query.
    void theWalkInCustomerIsFoundByItsCode_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<bool>("onTheFirstPage");
        QTest::newRow("café: first") << kCafe << true;
        QTest::newRow("fuel store: past the first page") << kFuel << false;
    }

    void theWalkInCustomerIsFoundByItsCode()
    {
        QFETCH(qint64, company);
        QFETCH(bool, onTheFirstPage);
        // The first page comes from the default query, size=10 and type=1. The café returns 7
        // records, fewer than the page can hold, while the fuel store fills all 10 places.
        const QJsonArray first = client(company)->get(kCustomers, customerQuery({})).json().value("data").toArray();
        // The fuel store's first page is full, and the walk-in customer is not on it.
        QCOMPARE(first.size(), company == kFuel ? 10 : 7);
        QCOMPARE(values(first, "code").contains("KH1"), onTheFirstPage);

        // A keyword query finds it; "KH1" is also part of longer codes, so the exact code decides.
        const QJsonObject o = client(company)->get(kCustomers, customerQuery("keyword=KH1")).json();
        // The codes keep the order of the records, so an index found here also fits the data array
        // below.
        const QStringList codes = values(o.value("data").toArray(), "code");
        QVERIFY(codes.contains("KH1"));
        // KH1 comes last of the four hits, so taking the first hit would bill KH10 instead. This
        // pins the order that makes the exact comparison necessary.
        if (company == kFuel)
            QCOMPARE(codes, (QStringList{"KH10", "KH11", "KH12", "KH1"}));
        // indexOf() compares whole strings, so KH10 does not match KH1. The check above that the
        // list contains KH1 keeps the index from being -1.
        const QJsonObject walkIn = o.value("data").toArray().at(codes.indexOf("KH1")).toObject();
        QCOMPARE(walkIn.value("name").toString(), QStringLiteral("Khách lẻ"));
        QCOMPARE(walkIn.value("comId").toInteger(), company);
    }

    void customersReadAsSellingHoldsThem_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::newRow("café") << kCafe;
        QTest::newRow("fuel store") << kFuel;
    }

    void customersReadAsSellingHoldsThem()
    {
        QFETCH(qint64, company);
        // The larger page and the blank type replace the defaults size=10 and type=1, so the loop
        // also meets customers that the default query would leave out.
        const QJsonObject o = client(company)->get(kCustomers, customerQuery("size=50&type=")).json();
        int withCard = 0;
        for (const QJsonValue &v : o.value("data").toArray()) {
            QString error;
            const auto customer = qorv::rec::fromJson<qorv::CustomerResponse>(v.toObject(), &error);
            QVERIFY2(customer, qPrintable(error));
            QCOMPARE(customer->comId, company);
            QVERIFY(customer->active);
            if (customer->cardInformation) {
                ++withCard;
                // The balance is sent twice, on the customer and on the card, and both must agree
                // because a reader may use either.
                QCOMPARE(customer->cardInformation->point, customer->pointBalance);
                // One card kind of the café has no exchange rate (its points cannot be exchanged).
                if (company == kCafe && customer->code == QStringLiteral("KH7"))
                    QCOMPARE(customer->cardInformation->redeemValue, qint64(0));
                else
                    QVERIFY(customer->cardInformation->redeemValue > 0);
            }
        }
        // The card checks run only for customers that have a card. This lower limit keeps the test
        // from passing without having checked any.
        QVERIFY(withCard >= 2);
    }

    // Each row changes only what it names and keeps the other defaults of customerQuery. The tax
    // code row blanks the type as well, while the phone and name rows still search with type=1.
    void customerQueries_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("tax code") << kFuel << "keyword=5701112223&type=" << QStringList{"KH6"};
        QTest::newRow("phone") << kFuel << "keyword=0936444555" << QStringList{"KH7"};
        // The keyword has capitals and no accents, so the match must fold both before it compares.
        QTest::newRow("name without case or accents") << kFuel << "keyword=TAXI HA LONG" << QStringList{"KH9"};
        QTest::newRow("only the customer-and-suppliers") << kFuel << "type=2" << QStringList{"KH2"};
        QTest::newRow("the café's card holders by name") << kCafe << "keyword=pham van duc" << QStringList{"KH3"};
    }

    void customerQueries()
    {
        QFETCH(qint64, company);
        QFETCH(QString, query);
        QFETCH(QStringList, codes);
        const QJsonObject o = client(company)->get(kCustomers, customerQuery(query)).json();
        QCOMPARE(values(o.value("data").toArray(), "code"), codes);
        // The count equals the number of records here because each expected result fits on one
        // page. In groupPages the two differ.
        QCOMPARE(o.value("count").toInt(), codes.size());
    }

    // Compares known values of one customer after reading it through CustomerResponse, including
    // the optional card, which this customer must have.
    void aCustomerById()
    {
        const QJsonObject o = client()->get(kCustomer + QStringLiteral("2")).json();
        QVERIFY(o.value("status").toBool());
        QString error;
        const auto customer = qorv::rec::fromJson<qorv::CustomerResponse>(o.value("data").toObject(), &error);
        QVERIFY2(customer, qPrintable(error));
        QCOMPARE(customer->name, QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(customer->pointBalance, qint64(120));
        QCOMPARE(customer->moneyBalance, 150000.0);
        QCOMPARE(customer->cardInformation->cardName, QStringLiteral("Thẻ Vàng"));

        // another store's customer and an unknown one are not found
        for (const QString &id : {QStringLiteral("8"), QStringLiteral("999")}) {
            // Both cases answer alike, status false with NOT_FOUND, so the caller cannot tell a
            // foreign customer from one that does not exist.
            const QJsonObject missing = client()->get(kCustomer + id).json();
            QCOMPARE(missing.value("status").toBool(), false);
            QCOMPARE(missing.value("message").toArray().first().toObject().value("code").toString(),
                QStringLiteral("NOT_FOUND"));
        }
    }

    // The count column is the total of matching groups before paging, so it can be larger than the
    // list of names.
    void groupPages_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("every group of the café")
            << kCafe << "page=0&size=20&sort=&keyword=" << 6
            << QStringList{"Cà phê", "Trà & Trà sữa", "Sinh tố - Nước ép", "Bánh ngọt", "Đồ ăn nhẹ", "Topping"};
        QTest::newRow("keyword without accents") << kCafe << "keyword=tra" << 1 << QStringList{"Trà & Trà sữa"};
        QTest::newRow("keyword with capitals") << kCafe << "keyword=BÁNH" << 1 << QStringList{"Bánh ngọt"};
        // Pages count from 0. With size 4, page 1 skips four of the six groups and returns the
        // last two, while the count stays 6.
        QTest::newRow("a page") << kCafe << "page=1&size=4" << 6 << QStringList{"Đồ ăn nhẹ", "Topping"};
        // The order is that of the Vietnamese alphabet, where "Đ" follows "D". Sorted by character
        // code, "Đ" would come after "T" and the third name would be "Sinh tố - Nước ép".
        QTest::newRow("by name") << kCafe << "sort=name,asc&size=3" << 6
                                 << QStringList{"Bánh ngọt", "Cà phê", "Đồ ăn nhẹ"};
        QTest::newRow("the fuel store's") << kFuel << "keyword=dau" << 2 << QStringList{"Dầu diesel", "Dầu nhớt"};
        // No match is a normal answer: status true, count 0 and an empty list.
        QTest::newRow("another store's group") << kCafe << "keyword=xang" << 0 << QStringList{};
    }

    void groupPages()
    {
        QFETCH(qint64, company);
        QFETCH(QString, query);
        QFETCH(int, count);
        QFETCH(QStringList, names);
        const QJsonObject o = client(company)->get(kGroups, QUrlQuery(query)).json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(o.value("count").toInt(), count);
        QCOMPARE(values(o.value("data").toArray(), "name"), names);
    }

    void theCafesDishesGoToTheKitchenOrTheBar()
    {
        // A page of 100 is asked for so that the products checked below arrive in one answer.
        const QJsonArray lines = client()
                                     ->get(kProducts, QUrlQuery(QStringLiteral("page=0&size=100&isDefault=false")))
                                     .json()
                                     .value("data")
                                     .toArray();
        QHash<QString, QString> areaByCode;
        for (const QJsonValue &v : lines) {
            // A product without a processing area gives an empty object here, and so an empty name
            // in the map. That is what the checks for the topping and the beans expect.
            const QJsonObject area = v.toObject().value("processingArea").toObject();
            areaByCode.insert(v.toObject().value("productCode").toString(), area.value("name").toString());
        }
        QCOMPARE(areaByCode.value("CF01"), QStringLiteral("Quầy bar"));
        QCOMPARE(areaByCode.value("TS05"), QStringLiteral("Quầy bar"));
        QCOMPARE(areaByCode.value("ST06"), QStringLiteral("Quầy bar"));
        QCOMPARE(areaByCode.value("BN01"), QStringLiteral("Bếp"));
        QCOMPARE(areaByCode.value("AN05"), QStringLiteral("Bếp"));
        QCOMPARE(areaByCode.value("TP01"), QString()); // a topping goes with its drink
        QCOMPARE(areaByCode.value("HC01"), QString()); // beans are sold over the counter

        const QJsonArray fuel = client(kFuel)->get(kProducts).json().value("data").toArray();
        // Without this check an empty answer would let the loop pass with nothing examined.
        QVERIFY(!fuel.isEmpty());
        // In the fuel store the key must be absent, not merely empty.
        for (const QJsonValue &v : fuel)
            QVERIFY(!v.toObject().contains("processingArea"));
    }

    void theCafesTables()
    {
        const QJsonObject o = client()->get(QStringLiteral("/api/client/page/area/by-id/1001")).json();
        QVERIFY(o.value("status").toBool());
        QString error;
        const auto area = qorv::rec::fromJson<qorv::AreaOrderModel>(o.value("data"), &error);
        QVERIFY2(area, qPrintable(error));
        QCOMPARE(area->name, QStringLiteral("Tầng 1"));
        QStringList names;
        for (const auto &table : area->units)
            names << table.areaUnitName.value_or(QString());
        // Checking the four names first also protects the indexing below: QCOMPARE leaves the
        // function when it fails, so units[0] and units[1] are read only when they exist.
        QCOMPARE(names, (QStringList{"Bàn 1", "Bàn 2", "Bàn 3", "Bàn 4"}));
        // Bàn 2 is booked: a bill there takes the reservation's place.
        QCOMPARE(area->units[1].reservationId, std::optional<qint64>(31));
        QVERIFY(!area->units[0].reservationId);
        // The fuel store sees none of them.
        QCOMPARE(
            client(kFuel)->get(QStringLiteral("/api/client/page/area-unit/by-id/1102")).json().value("status").toBool(),
            false);
    }

    void theKitchenDisplayIsOnInTheCafeOnly_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("café") << kCafe << true;
        QTest::newRow("fuel store") << kFuel << false;
    }

    void theKitchenDisplayIsOnInTheCafeOnly()
    {
        QFETCH(qint64, company);
        QFETCH(bool, kitchen);
        const QJsonObject record = client(company)->get(kDisplay).json().value("data").toObject();
        // The value field is a string that itself holds a JSON array, so it has to be parsed a
        // second time after the answer.
        const QJsonArray entries = QJsonDocument::fromJson(record.value("value").toString().toUtf8()).array();
        // Remembers that the KITCHEN entry was met at all. The fuel store must have the entry with
        // active false; a missing entry is not accepted as "off".
        bool found = false;
        for (const QJsonValue &v : entries) {
            if (v.toObject().value("code").toString() == QLatin1String("KITCHEN")) {
                found = true;
                QCOMPARE(v.toObject().value("active").toBool(), kitchen);
            }
        }
        QVERIFY(found);
    }

    // Crosses each endpoint with each failure, 10 by 7, giving 70 rows. A new endpoint needs one
    // line in the list, with changes set by whether handling it alters a bill or a reservation,
    // not by its HTTP method: the voucher check is a POST and changes nothing.
    void everyNewEndpointTakesTheScripts_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");    ///< kRefused, kServerError or a Fault
        QTest::addColumn<bool>("changes"); ///< the endpoint changes state (checked after HandleThenDrop)

        struct Endpoint
        {
            // These fields become the method, path, body and changes columns; the name only goes
            // into the row's title.
            const char *name;
            QByteArray method;
            QString path;
            QByteArray body;
            bool changes;
        };
        // Built here because the create request needs no earlier state. The update row leaves its
        // body empty instead: the saved bill it sends does not exist yet, since this function runs
        // before init() and the seeding.
        const QJsonObject bill = newCafeBill(QStringLiteral("TAX-S"), {cafeLine(21, 1, 1)});
        const QList<Endpoint> endpoints{
            {"bill create", "POST", kCreate, billText(bill), true},
            {"bill update", "POST", QStringLiteral("/api/client/page/bill/update"), {}, true},
            {"bill by id", "GET", QStringLiteral("/api/client/page/bill/by-id/1"), {}, false},
            {"bill list", "GET", QStringLiteral("/api/client/page/bill/get-with-paging"), {}, false},
            {"bill done", "PUT", QStringLiteral("/api/client/page/bill/done-by-id"), J("{'billId':1}"), true},
            {"bill cancel", "PUT", QStringLiteral("/api/client/page/bill/cancel-by-id"), J("{'billId':1}"), true},
            {"voucher check", "POST", kCheckValid, J("{'customerId':1,'ids':[3]}"), false},
            {"reservation update", "PUT", kReservation, J("{'id':31,'status':2}"), true},
            {"customer by id", "GET", kCustomer + QStringLiteral("2"), {}, false},
            {"group page", "GET", kGroups, {}, false},
        };
        // The transport faults are cast to int to fit the same column as kRefused and
        // kServerError; the test casts them back.
        const QList<QPair<const char *, int>> faults{
            {"refused", kRefused},
            {"HTTP 500", kServerError},
            {"no answer until the time-out", int(Fault::NeverAnswer)},
            {"dropped", int(Fault::DropConnection)},
            {"malformed", int(Fault::MalformedJson)},
            {"cut", int(Fault::CutBody)},
            {"handled, then dropped", int(Fault::HandleThenDrop)},
        };
        for (const Endpoint &e : endpoints) {
            // Gives titles such as "bill create, dropped", so a failing row names both its
            // endpoint and its fault.
            for (const auto &[faultName, fault] : faults)
                QTest::addRow("%s, %s", e.name, faultName) << e.method << e.path << e.body << fault << e.changes;
        }
    }

    // Sends one request under one scripted failure, then checks two things apart from each other:
    // what the client sees, and whether the back end's state moved.
    void everyNewEndpointTakesTheScripts()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(bool, changes);

        // A saved bill 1 for the endpoints that need one; the update sends it back as it is.
        const QJsonObject saved = m_backend.seedBill(kCafe, QJsonObject{{"products", QJsonArray{cafeLine(21, 1, 1)}}});
        // Of the rows only "bill update" has no body and is not a GET, so this fills in that one.
        if (body.isEmpty() && method != "GET")
            body = billText(saved);
        // The bill and the reservation are copied before the request is sent, as the reference for
        // the comparison at the end.
        const QJsonObject seededBill = *m_backend.bill(1);
        const QJsonObject reservation = *m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 31);

        // The script is bound to this method and path and holds for each such request, not just
        // the first.
        Script script = Script::on(method, path).always();
        if (fault == kRefused)
            script.json(J("{'message':[{'code':'SYSTEM_BUSY','message':'Hệ thống bận'}],'reason':'Hệ thống bận',"
                          "'status':false}"));
        else if (fault == kServerError)
            script.status(500).json(J("{'timestamp':'2024-05-06T09:30:00.000Z','status':500,"
                                      "'error':'Internal Server Error','message':'boom','path':'/'}"));
        else
            script.fault(Fault(fault));
        m_backend.addScript(script);

        auto c = client();
        c->setTransferTimeout(200); // what gives up on an answer that never comes
        const Answer a = c->send(method, path, body);
        // The two scripted failures arrive as complete answers with a body or an HTTP status to
        // look at. The default branch covers the transport faults, where the answer itself is
        // missing or damaged.
        switch (fault) {
        case kRefused:
            QCOMPARE(a.status, 200);
            QCOMPARE(a.json().value("status").toBool(), false);
            QCOMPARE(a.json().value("reason").toString(), QStringLiteral("Hệ thống bận"));
            break;
        case kServerError: QCOMPARE(a.status, 500); break;
        default:
            // A malformed body arrives completely, so the client reports 200 and only the parsing
            // fails. The other faults break the transfer and show up as a network error.
            if (Fault(fault) == Fault::MalformedJson) {
                QCOMPARE(a.status, 200);
                QVERIFY(!a.isJson());
            } else {
                QVERIFY(a.error != QNetworkReply::NoError);
                QVERIFY(!a.isJson() || a.body.isEmpty());
            }
        }

        // Only a handled request changes the state; a refused, failed or dropped one does not.
        const bool handled = Fault(fault) == Fault::HandleThenDrop || Fault(fault) == Fault::MalformedJson
            || Fault(fault) == Fault::CutBody;
        // Three signs of a change are needed: a created bill shows in the number of bills, done,
        // cancel and update show in bill 1, and the reservation update shows in record 31.
        const bool changed = *m_backend.bill(1) != seededBill || m_backend.bills().size() != 1
            || *m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 31) != reservation;
        // Both must hold. "bill done, cut" is handled and changes the bill although the client got
        // an error, so an error does not prove that nothing was saved. "bill done, refused" leaves
        // it alone, and so does "voucher check, cut", which only reads.
        QCOMPARE(changed, handled && changes);
    }

private:
    StandInBackend m_backend;
};

// The guiless main creates a QCoreApplication, whose event handling the network classes need,
// without requiring a display. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestBackendSelling)
#include "tst_backend_selling.moc"
