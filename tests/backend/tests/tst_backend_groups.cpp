// The product groups and topping groups of the stand-in as a server keeps them: the pages with
// their counts, one group with its products, the create, update and delete with the refusals of
// the back-end (blank or repeated name, another store, unknown group or product), and what the
// selling side sees after a change.
#include "backendclient.h"
#include "productendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Both prefixes end in a slash, since the tests append the operation directly, such as create or
// by-id/ with an id.
const QString kGroups = QStringLiteral("/api/client/page/product-group/");
const QString kToppings = QStringLiteral("/api/client/page/topping-group/");
// The store init() logs in to. Requests naming another store, or records belonging to one, must be
// refused.
constexpr qint64 kCafe = 101;

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Appends the pairs in the order given. A pair with an empty value is still added, which
// toppingPage() uses to send a blank keyword.
QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

// Keeps the order of the records, so comparing with a list checks their sorting too. A record
// without a name gives an empty string and is not dropped, so the length also stays true.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

// A refusal carries its code in the first entry of the message array. An answer without such an
// entry gives an empty string, so a comparison with an expected code fails without a crash.
QString firstCode(const QJsonObject &answer)
{
    return answer.value(QLatin1String("message")).toArray().first().toObject().value(QLatin1String("code")).toString();
}
} // namespace

// The server starts once for the whole run; init() then resets its data and logs a new client in
// to store 101. The tests read results over HTTP and also look straight into the server's
// collections, where they can catch a write that an answer would not show. Seeded are 6 product
// groups and 3 topping groups in store 101, and 3 product groups and no topping group in store
// 102.
class TestBackendGroups : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew in init(), so a test may change its token, as anotherStoreSeesItsOwnOnly() does,
    // without affecting the next one.
    std::unique_ptr<BackendClient> client;

    // Returns the whole answer and not just its data, so the same helper serves the refusals that
    // firstCode() reads.
    QJsonObject group(qint64 id) { return client->get(kGroups + QStringLiteral("by-id/%1").arg(id)).json(); }
    QJsonObject toppingGroup(qint64 id) { return client->get(kToppings + QStringLiteral("by-id/%1").arg(id)).json(); }
    // Returns just the rows of the page. Without an argument no paging is sent and the server's
    // own defaults apply.
    QJsonArray toppingRows(const QUrlQuery &q = {})
    {
        return client->get(kToppings + QStringLiteral("get-with-paging"), q).json().value("data").toArray();
    }

private Q_SLOTS:
    // A start() result of 0 means failure, and a failure here keeps the tests from running at all.
    void initTestCase() { QVERIFY(server.start()); }
    // The login comes after the reset, so the token is issued by the same fresh state the test
    // then works on.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }

    // The product count of a group must be worked out from the products at the time of asking. A
    // number stored with the group would go stale once a product is moved behind its back, as
    // happens below.
    void groupPageCountsTheProductsOfNow()
    {
        const QJsonObject page
            = client->get(kGroups + QStringLiteral("get-with-paging"), query({{"page", "0"}, {"size", "10"}})).json();
        QVERIFY(page.value("status").toBool());
        // count is the number of groups in the store, not the size of the page.
        QCOMPARE(page.value("count").toInt(), 6);
        const QJsonObject coffee = page.value("data").toArray().first().toObject();
        QCOMPARE(coffee.value("name").toString(), QStringLiteral("Cà phê"));
        QCOMPARE(coffee.value("productCount").toInt(), 12);

        // A product leaves "Cà phê" for another group: the count follows.
        Collection &products = *server.collection(ProductEndpoints::productCollection);
        // The collection holds units, and productId ties a unit to its product. The loop does not
        // stop at the first match, so a product with several units is moved as a whole.
        for (const QJsonObject &unit : products.records(kCafe)) {
            if (unit.value("productId").toInteger() == 1)
                products.update(kCafe, QJsonObject{{"id", unit.value("id")}, {"groupIds", QJsonArray{4}}}, {});
        }
        // Product 1 has left, so "Cà phê" goes from 12 to 11, and group 4, which took it in, now
        // counts 7.
        QCOMPARE(group(1).value("data").toObject().value("productCount").toInt(), 11);
        QCOMPARE(group(4).value("data").toObject().value("productCount").toInt(), 7);
    }

    // Each row is one request with the code expected in its refusal. The cases cover the name, the
    // store named in the body and the store owning the group, for create and for update.
    void groupWrites_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("code"); // empty: taken

        const QByteArray post("POST");
        const QByteArray put("PUT");
        const QString create = QStringLiteral("create");
        const QString update = QStringLiteral("update");
        // The spaces around the name and description are deliberate: groupWrites() expects both to
        // be stored trimmed.
        QTest::newRow("create") << post << create
                                << QJsonObject{{"comId", 101}, {"name", "  Nước ngọt "}, {"description", " Lon "}}
                                << QString();
        // A name of spaces and a missing name, as in the next row, must give the same code, so the
        // check works on the trimmed text.
        QTest::newRow("create, blank name")
            << post << create << QJsonObject{{"comId", 101}, {"name", "   "}, {"description", ""}} << "NAME_REQUIRED";
        QTest::newRow("create, no name") << post << create << QJsonObject{{"comId", 101}} << "NAME_REQUIRED";
        // "CA PHE" has to clash with the seeded "Cà phê", so names are compared with case and
        // accents folded away.
        QTest::newRow("create, a name the store has, without case or accents")
            << post << create << QJsonObject{{"comId", 101}, {"name", "CA PHE"}, {"description", ""}}
            << "PRODUCT_GROUP_NAME_EXISTED";
        // Names are unique within a store and not across stores, so this one is free in 101.
        QTest::newRow("create, a name only another store has")
            << post << create << QJsonObject{{"comId", 101}, {"name", "Xăng"}, {"description", ""}} << QString();
        // The store in the body must be the one the token was issued for, even where the name
        // itself would be accepted.
        QTest::newRow("create for another store")
            << post << create << QJsonObject{{"comId", 102}, {"name", "Nước ngọt"}, {"description", ""}}
            << "COMPANY_NOT_FOUND";
        QTest::newRow("update") << put << update
                                << QJsonObject{{"id", 4}, {"comId", 101}, {"name", "Bánh"}, {"description", "Mới"}}
                                << QString();
        // The group being updated must be left out of the name comparison, or a group could not be
        // saved without being renamed.
        QTest::newRow("update keeping its own name")
            << put << update << QJsonObject{{"id", 4}, {"comId", 101}, {"name", "bánh ngọt"}, {"description", ""}}
            << QString();
        QTest::newRow("update to another group's name")
            << put << update << QJsonObject{{"id", 4}, {"comId", 101}, {"name", "Topping"}, {"description", ""}}
            << "PRODUCT_GROUP_NAME_EXISTED";
        QTest::newRow("update, blank name")
            << put << update << QJsonObject{{"id", 4}, {"comId", 101}, {"name", ""}, {"description", ""}}
            << "NAME_REQUIRED";
        // The body names the right store but the group belongs to another. The answer is the same
        // as for an id that does not exist, unlike the row below, where the store itself is wrong.
        QTest::newRow("update another store's group")
            << put << update << QJsonObject{{"id", 7}, {"comId", 101}, {"name", "Xăng A"}, {"description", ""}}
            << "NOT_FOUND";
        QTest::newRow("update for another store")
            << put << update << QJsonObject{{"id", 4}, {"comId", 102}, {"name", "Bánh"}, {"description", ""}}
            << "COMPANY_NOT_FOUND";
    }

    void groupWrites()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, code);

        // records() is read without a store here, so the comparison also covers groups of other
        // stores and would show a write that landed in the wrong one.
        const QList<QJsonObject> before = server.collection(ProductEndpoints::groupCollection)->records();
        const QJsonObject answer = client->send(method, kGroups + path, body(sent)).json();
        // An empty code in the row means the request is to be accepted, so this one line checks
        // the status in both directions.
        QCOMPARE(answer.value("status").toBool(), code.isEmpty());
        const QList<QJsonObject> after = server.collection(ProductEndpoints::groupCollection)->records();
        if (!code.isEmpty()) {
            QCOMPARE(firstCode(answer), code);
            QCOMPARE(after, before); // nothing stored
            return;
        }
        const QJsonObject stored = answer.value("data").toObject();
        QCOMPARE(stored.value("name").toString(), sent.value("name").toString().trimmed());
        QCOMPARE(stored.value("description").toString(), sent.value("description").toString().trimmed());
        QCOMPARE(stored.value("comId").toInt(), 101);
        // The id comes from the answer, so create and update are read back in the same way, which
        // shows that the stored group matches what was reported.
        QCOMPARE(group(stored.value("id").toInteger()).value("data").toObject().value("name"), stored.value("name"));
        QVERIFY(!answer.value("reason").toString().isEmpty());
    }

    // Two refusals come first: a body naming another store, then a group that belongs to another
    // store. Only then is group 1 deleted for real, by a POST with the id in the body.
    void groupDeleteLeavesItsProductsInTheirOtherGroups()
    {
        // "Trà sữa cà phê" is filed under "Cà phê" and "Trà & Trà sữa".
        QCOMPARE(
            client->post(kGroups + "delete", body({{"id", 1}, {"comId", 102}})).json().value("status").toBool(), false);
        QCOMPARE(
            client->post(kGroups + "delete", body({{"id", 7}, {"comId", 101}})).json().value("status").toBool(), false);
        const QJsonObject deleted = client->post(kGroups + "delete", body({{"id", 1}, {"comId", 101}})).json();
        QVERIFY(deleted.value("status").toBool());
        QCOMPARE(deleted.value("reason").toString(), QStringLiteral("Xoá thành công"));
        QCOMPARE(firstCode(group(1)), QStringLiteral("NOT_FOUND"));
        // The group's id must be gone from the units as well, or products would point to a group
        // that no longer exists. The product name is printed on failure to show which one was
        // missed.
        for (const QJsonObject &unit : server.collection(ProductEndpoints::productCollection)->records(kCafe)) {
            const QJsonArray ids = unit.value("groupIds").toArray();
            QVERIFY2(!ids.contains(QJsonValue(1)), qPrintable(unit.value("productName").toString()));
        }
        // "Trà sữa cà phê" was also filed under group 2 and must stay there, so deleting one group
        // removes the link and not the product.
        QCOMPARE(group(2).value("data").toObject().value("productCount").toInt(), 11);
        // One of the six groups is gone.
        QCOMPARE(client->get(kGroups + "get-with-paging").json().value("count").toInt(), 5);
    }

    void toppingPage()
    {
        const QJsonArray rows = toppingRows(query({{"comId", "101"}, {"page", "0"}, {"size", "10"}, {"keyword", ""}}));
        QCOMPARE(names(rows), (QStringList{"Chọn trân châu", "Topping thêm", "Kem & shot"}));
        // The row is compared as a whole object, so a field that is missing, added or renamed
        // fails the test along with a wrong count.
        QCOMPARE(rows.at(1).toObject(),
            (QJsonObject{{"id", 2}, {"name", "Topping thêm"}, {"requiredOptional", false}, {"numberOption", 4},
                {"numberProductLink", 9}}));
        // The keyword is typed without accents and in lower case and still has to find "Chọn trân
        // châu".
        QCOMPARE(names(toppingRows(query({{"keyword", "tran chau"}}))), QStringList{"Chọn trân châu"});
        // Pages count from 0: with two rows a page, page 1 holds the third and last group.
        QCOMPARE(names(toppingRows(query({{"page", "1"}, {"size", "2"}}))), QStringList{"Kem & shot"});
        const QJsonObject other = client->get(kToppings + "get-with-paging", query({{"comId", "102"}})).json();
        QCOMPARE(firstCode(other), QStringLiteral("COMPANY_NOT_FOUND"));
        // A size that is no number is turned down with HTTP 400, while a wrong store above comes
        // back as an answer with a code.
        QCOMPARE(client->get(kToppings + "get-with-paging", query({{"size", "x"}})).status, 400);
    }

    // A topping group has two lists that are easy to mix up: products are the toppings it offers,
    // and productLinks are the products it is offered with.
    void toppingGroupWithItsProducts()
    {
        const QJsonObject data = toppingGroup(1).value("data").toObject();
        QCOMPARE(data.value("name").toString(), QStringLiteral("Chọn trân châu"));
        QCOMPARE(data.value("requiredOptional").toBool(), true);
        QCOMPARE(
            names(data.value("products").toArray()), (QStringList{"Trân châu đen", "Trân châu trắng", "Thạch cà phê"}));
        // Products as the product list gives them: their own ids, not their units'.
        QCOMPARE(data.value("products").toArray().first().toObject().value("id").toInt(), 45);
        // Group 1 is offered with five products, product 12 first. toppingWrites() relies on the
        // same five when it checks that an update keeps them.
        QCOMPARE(data.value("productLinks").toArray().size(), 5);
        QCOMPARE(data.value("productLinks").toArray().first().toObject().value("id").toInt(), 12);
        QCOMPARE(firstCode(toppingGroup(99)), QStringLiteral("NOT_FOUND"));
    }

    void toppingWrites_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("code"); // empty: taken
        // The names the group must list after an accepted write, in order. Refused rows leave it
        // empty, as toppingWrites() returns before reading it.
        QTest::addColumn<QStringList>("toppings");

        const QByteArray post("POST");
        const QByteArray put("PUT");
        const QString create = QStringLiteral("create");
        const QString update = QStringLiteral("update");
        // Product 52 is sent under the name "Shot", but the rows expect "Shot espresso": the
        // server has to go by the id and take the name from its own product.
        const QJsonArray two{QJsonObject{{"id", 48}, {"name", "Thạch đào"}}, QJsonObject{{"id", 52}, {"name", "Shot"}}};
        QTest::newRow("create") << post << create
                                << QJsonObject{{"comId", 101}, {"name", " Thạch "}, {"requiredOptional", false},
                                       {"products", two}}
                                << QString() << QStringList{"Thạch đào", "Shot espresso"};
        // A group without toppings is valid, even when a choice from it is required.
        QTest::newRow("create without products")
            << post << create
            << QJsonObject{{"comId", 101}, {"name", "Trống"}, {"requiredOptional", true}, {"products", QJsonArray()}}
            << QString() << QStringList();
        QTest::newRow("create, blank name")
            << post << create << QJsonObject{{"comId", 101}, {"name", " "}, {"products", two}} << "NAME_REQUIRED"
            << QStringList();
        QTest::newRow("create, a name the store has")
            << post << create << QJsonObject{{"comId", 101}, {"name", "topping THEM"}, {"products", two}}
            << "TOPPING_GROUP_NAME_EXISTED" << QStringList();
        QTest::newRow("create for another store")
            << post << create << QJsonObject{{"comId", 102}, {"name", "Thạch"}, {"products", two}}
            << "COMPANY_NOT_FOUND" << QStringList();
        // Product 1 exists in the store but is not marked as a topping, so it gets a code of its
        // own. The product of another store in the next row is reported as not found.
        QTest::newRow("create with a product that is no topping")
            << post << create
            << QJsonObject{{"comId", 101}, {"name", "Thạch"}, {"products", QJsonArray{QJsonObject{{"id", 1}}}}}
            << "PRODUCT_NOT_TOPPING" << QStringList();
        QTest::newRow("create with another store's product")
            << post << create
            << QJsonObject{{"comId", 101}, {"name", "Thạch"}, {"products", QJsonArray{QJsonObject{{"id", 61}}}}}
            << "NOT_FOUND" << QStringList();
        // The sent list replaces the old one and is not merged with it: the three seeded toppings
        // give way to these two.
        QTest::newRow("update") << put << update
                                << QJsonObject{{"comId", 101}, {"name", "Trân châu"}, {"requiredOptional", false},
                                       {"products", two}, {"id", 1}}
                                << QString() << QStringList{"Thạch đào", "Shot espresso"};
        // An empty list clears the toppings. The name is the group's own, which must not count as
        // repeated.
        QTest::newRow("update to no products") << put << update
                                               << QJsonObject{{"comId", 101}, {"name", "Chọn trân châu"},
                                                      {"requiredOptional", true}, {"products", QJsonArray()}, {"id", 1}}
                                               << QString() << QStringList();
        // The name differs from the seeded "Kem & shot" in case alone, and that is enough to be
        // refused.
        QTest::newRow("update to another group's name")
            << put << update << QJsonObject{{"comId", 101}, {"name", "Kem & Shot"}, {"products", two}, {"id", 1}}
            << "TOPPING_GROUP_NAME_EXISTED" << QStringList();
        QTest::newRow("update an unknown group")
            << put << update << QJsonObject{{"comId", 101}, {"name", "Mới"}, {"products", two}, {"id", 99}}
            << "NOT_FOUND" << QStringList();
    }

    void toppingWrites()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, code);
        QFETCH(QStringList, toppings);

        const QList<QJsonObject> before = server.collection(ProductEndpoints::toppingGroupCollection)->records();
        const QJsonObject answer = client->send(method, kToppings + path, body(sent)).json();
        QCOMPARE(answer.value("status").toBool(), code.isEmpty());
        if (!code.isEmpty()) {
            QCOMPARE(firstCode(answer), code);
            QCOMPARE(server.collection(ProductEndpoints::toppingGroupCollection)->records(), before);
            return;
        }
        QVERIFY(!answer.value("message").toArray().isEmpty());
        const QString name = sent.value("name").toString().trimmed();
        // A create sends no id, so this starts at 0 and the list below has to supply it by name.
        // If the new group is not listed, the id stays 0 and the check after the loop fails. For
        // an update the sent id is already right and the list gives the same one.
        qint64 id = sent.value("id").toInteger();
        // A page of 20 is ample for the three seeded groups and the one a row may add.
        for (const QJsonValue &row : toppingRows(query({{"size", "20"}}))) {
            if (row.toObject().value("name").toString() == name)
                id = row.toObject().value("id").toInteger();
        }
        QVERIFY(id > 0);
        const QJsonObject stored = toppingGroup(id).value("data").toObject();
        QCOMPARE(stored.value("name").toString(), name);
        QCOMPARE(stored.value("requiredOptional").toBool(), sent.value("requiredOptional").toBool());
        QCOMPARE(names(stored.value("products").toArray()), toppings);
        // The body of an update says nothing about the links, so group 1 must keep its five, while
        // a group just created has none.
        if (method == "PUT") // an update keeps the products offering the group
            QCOMPARE(stored.value("productLinks").toArray().size(), 5);
        else
            QCOMPARE(stored.value("productLinks").toArray().size(), 0);
    }

    // Product 12 is offered with three topping groups. After group 3 is deleted it must list the
    // other two in their old order, with no trace of the deleted one.
    void toppingDeleteTakesTheGroupOffItsProducts()
    {
        const QString toppingsOf12 = QStringLiteral("/api/client/page/product/get-product-topping/12");
        QCOMPARE(client->get(toppingsOf12).json().value("data").toArray().size(), 3);
        QCOMPARE(firstCode(client->put(kToppings + "delete/99", {}).json()), QStringLiteral("NOT_FOUND"));
        // Unlike the product groups, a topping group is deleted by a PUT with the id in the path
        // and an empty body.
        const QJsonObject deleted = client->put(kToppings + "delete/3", {}).json();
        QVERIFY(deleted.value("status").toBool());
        QCOMPARE(deleted.value("reason").toString(), QStringLiteral("Xoá thành công"));
        QCOMPARE(firstCode(toppingGroup(3)), QStringLiteral("NOT_FOUND"));
        QCOMPARE(names(client->get(toppingsOf12).json().value("data").toArray()),
            (QStringList{"Chọn trân châu", "Topping thêm"}));
    }

    void anotherStoreSeesItsOwnOnly()
    {
        // The same account logs in to store 102, and its token replaces the one from init() on the
        // shared client.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        QCOMPARE(toppingRows().size(), 0);
        // Group 1 exists, but in store 101. Reading it and deleting it both answer as if there
        // were no such id.
        QCOMPARE(firstCode(toppingGroup(1)), QStringLiteral("NOT_FOUND"));
        QCOMPARE(firstCode(client->put(kToppings + "delete/1", {}).json()), QStringLiteral("NOT_FOUND"));
        QCOMPARE(firstCode(group(1)), QStringLiteral("NOT_FOUND"));
        // The page counts the three groups of store 102 and none of the six of store 101.
        QCOMPARE(client->get(kGroups + "get-with-paging").json().value("count").toInt(), 3);
    }
};

// No window system is needed, but the HTTP requests do need the event loop of the application
// object this main creates.
QTEST_GUILESS_MAIN(TestBackendGroups)
#include "tst_backend_groups.moc"
