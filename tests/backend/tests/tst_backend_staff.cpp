// The staff endpoints of the stand-in: the members of the token's store with their stores and
// roles, the keyword and paging, one member, the create, update and delete with the caller's
// rights checked on every write, and the owner's stores with the roles each offers.
#include "backendclient.h"
#include "employeeendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Sends requests over HTTP to a server running inside the test process and checks the JSON that
// comes back. Before each test, and before each data row, the server is reset and a new client
// logs in as the owner of store 101, so writes never carry over. The store in the token decides
// which members the list shows, so a test changes store or user by giving the same client another
// token. Writes are judged by reading the members again through the list or by id, not only by the
// answer to the write.
const QString kList = EmployeeEndpoints::listPath;
// Ends in a slash because the member's id is appended as the last part of the path; kDelete works
// the same way.
const QString kById = QStringLiteral("/api/client/page/employee/by-id/");
const QString kCreate = EmployeeEndpoints::createPath;
const QString kUpdate = EmployeeEndpoints::updatePath;
const QString kDelete = QStringLiteral("/api/client/page/employee/delete/");
const QString kCompanies = EmployeeEndpoints::companiesPath;

// Keeps the order of the records, so comparing the result also checks the server's sorting. A
// record without a name adds an empty string instead of being skipped, and so still shows up as a
// difference.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

// Items are appended in the given order and a repeated key is sent twice, not replaced.
QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A missing reason reads as an empty string, so comparing it with an expected text fails instead
// of passing unnoticed.
QString reason(const QJsonObject &answer)
{
    return answer.value("reason").toString();
}

// The argument becomes both the user name and the phone number, so a caller picks the case through
// it: "" for a missing user name, an existing login for a taken one. The role ids belong to one
// store each: 2 and 3 go with store 101 and 5 with store 102, although 2 and 5 have the same role
// name.
QJsonObject newMember(const QString &phone)
{
    return QJsonObject{{"comId", 101}, {"name", "Hoàng Văn Nam"}, {"username", phone}, {"email", "nam@giobien.vn"},
        {"phoneNumber", phone},
        {"companies",
            QJsonArray{QJsonObject{{"comId", 101}, {"companyName", "Cà phê Gió Biển"}, {"isParent", false},
                           {"roleIds", QJsonArray{2, 3}},
                           {"roles",
                               QJsonArray{QJsonObject{{"roleId", 2}, {"roleName", "Thu ngân"}},
                                   QJsonObject{{"roleId", 3}, {"roleName", "Phục vụ"}}}}},
                QJsonObject{{"comId", 102}, {"companyName", "Cửa hàng xăng dầu Bãi Cháy"}, {"isParent", false},
                    {"roleIds", QJsonArray{5}},
                    {"roles", QJsonArray{QJsonObject{{"roleId", 5}, {"roleName", "Thu ngân"}}}}}}}};
}
} // namespace

class TestBackendStaff : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Replaced in init(), which also drops whatever token the previous test had switched to.
    std::unique_ptr<BackendClient> client;

    // Lists the store of the client's current token, by default the first ten members. An answer
    // without "data" reads as an empty list.
    QJsonArray members(const QUrlQuery &q = query({{"page", "0"}, {"size", "10"}}))
    {
        return client->get(kList, q).json().value(QStringLiteral("data")).toArray();
    }
    // Asks for up to 50 members so that one added at the end is not cut off by the page. If no
    // name matches, the empty object makes the caller's field checks fail.
    QJsonObject memberNamed(const QString &name)
    {
        for (const QJsonValue &v : members(query({{"page", "0"}, {"size", "50"}}))) {
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Runs before every data row too. If the reset fails, QVERIFY leaves here and the test itself
    // is not run.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void theListHoldsTheStoresMembersWithTheirRoles()
    {
        const QJsonObject answer = client->get(kList, query({{"page", "0"}, {"size", "10"}})).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(answer.value("data").toArray()),
            (QStringList{"Trần Minh Khoa", "Nguyễn Thị Thu Hà", "Lê Văn Tùng", "Đỗ Thị Mai"}));
        QCOMPARE(answer.value("count").toInteger(), 4);
        const QJsonObject owner = answer.value("data").toArray().first().toObject();
        // Pins the shape of a record: a field added or dropped fails here even if the values
        // checked below are right.
        QCOMPARE(owner.keys().size(), 10);
        const QJsonArray stores = owner.value("companies").toArray();
        QCOMPARE(stores.size(), 2);
        QCOMPARE(stores.at(0).toObject().value("companyName").toString(), QStringLiteral("Cà phê Gió Biển"));
        QCOMPARE(stores.at(1).toObject().value("roles").toArray().first().toObject(),
            (QJsonObject{{"roleId", 4}, {"roleName", "Quản lý"}}));
        // Another store lists its own members.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        // The owner appears in both lists because he belongs to both stores; the other members of
        // store 101 are gone once the token names store 102.
        QCOMPARE(names(members()), (QStringList{"Trần Minh Khoa", "Phạm Quốc Bảo"}));
    }

    void theKeywordAndPaging_data()
    {
        QTest::addColumn<QUrlQuery>("q");
        QTest::addColumn<QStringList>("expected");
        // The keyword has neither the accent nor the capital of the name it must find.
        QTest::newRow("without tone marks")
            << query({{"page", "0"}, {"size", "10"}, {"keyword", "tung"}}) << QStringList{"Lê Văn Tùng"};
        QTest::newRow("by phone") << query({{"page", "0"}, {"size", "10"}, {"keyword", "0912000002"}})
                                  << QStringList{"Nguyễn Thị Thu Hà"};
        QTest::newRow("nothing found") << query({{"page", "0"}, {"size", "10"}, {"keyword", "không ai"}})
                                       << QStringList{};
        // Pages count from 0: page 1 of size 2 skips the first two of the four members and returns
        // the third and fourth.
        QTest::newRow("second page of two")
            << query({{"page", "1"}, {"size", "2"}}) << QStringList{"Lê Văn Tùng", "Đỗ Thị Mai"};
        // Page 5 of size 2 would start at the eleventh of four members. That is answered with an
        // empty list and a true status, not with a refusal.
        QTest::newRow("past the last page") << query({{"page", "5"}, {"size", "2"}}) << QStringList{};
    }
    void theKeywordAndPaging()
    {
        QFETCH(QUrlQuery, q);
        QFETCH(QStringList, expected);
        const QJsonObject answer = client->get(kList, q).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(answer.value("data").toArray()), expected);
    }

    void oneMemberAndAnUnknownId()
    {
        const QJsonObject answer = client->get(kById + QStringLiteral("3")).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("data").toObject().value("username").toString(), QStringLiteral("phucvu.giobien"));
        // An unknown id is refused in the body, with a false status and a reason.
        const QJsonObject unknown = client->get(kById + QStringLiteral("999")).json();
        QVERIFY(!unknown.value("status").toBool());
        QCOMPARE(reason(unknown), QStringLiteral("Không tìm thấy nhân viên"));
    }

    void aCreatedMemberIsListedWithHisStoresAndRoles()
    {
        const QJsonObject answer = client->post(kCreate, body(newMember("0912345678"))).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(reason(answer)));
        // Read back through the list of store 101, which shows that the member was stored and not
        // merely accepted.
        const QJsonObject made = memberNamed(QStringLiteral("Hoàng Văn Nam"));
        QCOMPARE(made.value("username").toString(), QStringLiteral("0912345678"));
        const QJsonArray stores = made.value("companies").toArray();
        QCOMPARE(stores.size(), 2);
        // The roles come back with ids and names in the order they were sent.
        QCOMPARE(stores.at(0).toObject().value("roles").toArray(),
            (QJsonArray{QJsonObject{{"roleId", 2}, {"roleName", "Thu ngân"}},
                QJsonObject{{"roleId", 3}, {"roleName", "Phục vụ"}}}));
        // The list is that of store 101, yet the record also carries the member's other store.
        QCOMPARE(stores.at(1).toObject().value("comId").toInteger(), 102);
    }

    void anEditKeepsTheUserName()
    {
        // Sends a different user name on purpose. The store entry has only role ids, without store
        // or role names, and that is enough for an update.
        QJsonObject edit{{"id", 2}, {"comId", 101}, {"name", "Nguyễn Thu Hà"}, {"username", "doi.ten"},
            {"companies", QJsonArray{QJsonObject{{"comId", 101}, {"roleIds", QJsonArray{1}}}}}, {"email", ""},
            {"phoneNumber", "0912000002"}};
        const QJsonObject answer = client->put(kUpdate, body(edit)).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(reason(answer)));
        const QJsonObject after = client->get(kById + QStringLiteral("2")).json().value("data").toObject();
        QCOMPARE(after.value("name").toString(), QStringLiteral("Nguyễn Thu Hà"));
        // The new user name is dropped without an error: the update succeeds and the old login
        // stays.
        QCOMPARE(after.value("username").toString(), QStringLiteral("thungan.giobien"));
        QCOMPARE(after.value("companies").toArray().first().toObject().value("roles").toArray().size(), 1);
    }

    void refusalsChangeNothing_data()
    {
        // Each row gives the login, the HTTP method, the path, the body and the exact reason
        // expected. QTest stores a plain string literal as a QString, so the literals fit these
        // columns.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("expected");
        const QString noRight = EmployeeEndpoints::noRight;
        QJsonObject blank = newMember("0912345678");
        // Two spaces instead of an empty string, so the name has to be trimmed before it is
        // checked.
        blank.insert("name", "  ");
        QJsonObject foreignRole = newMember("0912345678");
        // Role 4 exists, but in the owner's other store; here it is claimed for store 101.
        foreignRole.insert("companies", QJsonArray{QJsonObject{{"comId", 101}, {"roleIds", QJsonArray{4}}}});
        QJsonObject foreignStore = newMember("0912345678");
        foreignStore.insert("companies", QJsonArray{QJsonObject{{"comId", 999}, {"roleIds", QJsonArray{1}}}});
        const QJsonObject edit{{"id", 3}, {"comId", 101}, {"name", "Tùng"}, {"companies", QJsonArray{}}, {"email", ""},
            {"phoneNumber", ""}};
        // The cashier's login lacks "0101", "0103" and "0104".
        QTest::newRow("create without the right") << "thungan.giobien"
                                                  << "POST" << kCreate << newMember("0912345678") << noRight;
        QTest::newRow("update without the right") << "thungan.giobien"
                                                  << "PUT" << kUpdate << edit << noRight;
        QTest::newRow("delete without the right") << "thungan.giobien"
                                                  << "PUT" << kDelete + QStringLiteral("3") << QJsonObject() << noRight;
        QTest::newRow("a blank name") << "minhkhoa"
                                      << "POST" << kCreate << blank
                                      << QStringLiteral("Tên nhân viên không được để trống");
        // This login belongs to a member of store 102 who is not in the list of store 101, so user
        // names must be unique across stores.
        QTest::newRow("a taken user name")
            << "minhkhoa"
            << "POST" << kCreate << newMember("thungan.baichay") << QStringLiteral("Tên đăng nhập đã tồn tại");
        QTest::newRow("no user name") << "minhkhoa"
                                      << "POST" << kCreate << newMember("")
                                      << QStringLiteral("Tên đăng nhập không được để trống");
        QTest::newRow("another store's role")
            << "minhkhoa"
            << "POST" << kCreate << foreignRole << QStringLiteral("Chức vụ 4 không thuộc cửa hàng này");
        QTest::newRow("a store the owner lacks")
            << "minhkhoa"
            << "POST" << kCreate << foreignStore << QStringLiteral("Cửa hàng 999 không tồn tại");
        // Id 1 is the owner who is logged in for this row.
        QTest::newRow("deleting oneself")
            << "minhkhoa"
            << "PUT" << kDelete + QStringLiteral("1") << QJsonObject() << QStringLiteral("Không thể xóa chính mình");
        QTest::newRow("deleting an unknown member")
            << "minhkhoa"
            << "PUT" << kDelete + QStringLiteral("999") << QJsonObject() << QStringLiteral("Không tìm thấy nhân viên");
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, expected);
        // Taken with the owner's token from init(), before the row's user logs in.
        const QJsonArray before = members();
        client->setToken(server.login(user, 101));
        // The delete rows carry an empty object, which is sent as no body at all, not as "{}".
        const QByteArray payload = sent.isEmpty() ? QByteArray() : body(sent);
        // Any method other than "POST" goes out as PUT, so a row for another method needs a change
        // here.
        const QJsonObject answer
            = (method == QLatin1String("POST") ? client->post(path, payload) : client->put(path, payload)).json();
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(reason(answer), expected);
        // Back to the owner, so that both lists are seen through the same user and store and can
        // differ only by what the request changed.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
        QCOMPARE(members(), before);
    }

    void aDeletedMemberLeavesTheList()
    {
        // Deleting is a PUT with the id in the path and no body.
        const QJsonObject answer = client->put(kDelete + QStringLiteral("3"), QByteArray()).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(reason(answer)));
        QCOMPARE(names(members()), (QStringList{"Trần Minh Khoa", "Nguyễn Thị Thu Hà", "Đỗ Thị Mai"}));
    }

    void theOwnersStoresWithTheirRoles()
    {
        const QJsonObject answer = client->get(kCompanies, query({{"page", "0"}, {"size", "20"}})).json();
        QVERIFY(answer.value("status").toBool());
        const QJsonArray stores = answer.value("data").toArray();
        QCOMPARE(names(stores), (QStringList{"Cà phê Gió Biển", "Cửa hàng xăng dầu Bãi Cháy"}));
        QCOMPARE(stores.at(0).toObject().value("roles").toArray().size(), 3);
        QCOMPARE(stores.at(1).toObject().value("roles").toArray().last().toObject(),
            (QJsonObject{{"roleId", 5}, {"roleName", "Thu ngân"}}));
        // The keyword without tone marks finds the store, as it does in the member list.
        const QJsonObject found
            = client->get(kCompanies, query({{"page", "0"}, {"size", "20"}, {"keyword", "bai chay"}})).json();
        QCOMPARE(names(found.value("data").toArray()), (QStringList{"Cửa hàng xăng dầu Bãi Cháy"}));
        // With one store per page, page 1 is the second store.
        const QJsonObject second = client->get(kCompanies, query({{"page", "1"}, {"size", "1"}})).json();
        QCOMPARE(names(second.value("data").toArray()), (QStringList{"Cửa hàng xăng dầu Bãi Cháy"}));
    }
};

// The moc file included below is generated from this source, because a class with Q_OBJECT stands
// in a .cpp file.
QTEST_GUILESS_MAIN(TestBackendStaff)
#include "tst_backend_staff.moc"
