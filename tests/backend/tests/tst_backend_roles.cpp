// The role endpoints of the stand-in: the built-in and the store's roles, the keyword and paging,
// one role, the permission tree made of the permission codes, and the create, update and delete
// with the caller's rights checked on every write.
#include "backendclient.h"
#include "employeeendpoints.h"
#include "roleendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kList = RoleEndpoints::listPath;
// Ends in a slash because the role id is appended to it, as with kDelete below.
const QString kById = QStringLiteral("/api/client/page/role/by-id/");
const QString kCreate = RoleEndpoints::createPath;
const QString kUpdate = RoleEndpoints::updatePath;
const QString kDelete = QStringLiteral("/api/client/page/role/delete/");

// The names in the order of the records, so that comparisons cover the sorting too.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

// Items are appended in the order given. A repeated key would be sent twice rather than replaced.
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

// A complete create body for store 101. The id is null because a new role has none yet; update
// tests overwrite it with a real one. The name is fixed to "Kế toán", which is what the tests
// later search for to find the role they made.
QJsonObject newRole(const QString &code, const QJsonArray &permissions = {2701, 2702})
{
    return QJsonObject{{"code", code}, {"id", QJsonValue(QJsonValue::Null)}, {"name", "Kế toán"}, {"comId", 101},
        {"permissions", permissions}};
}

// Gives an empty string when the answer has no messages, so a missing message fails the comparison
// instead of crashing the test.
QString firstMessage(const QJsonObject &answer)
{
    return answer.value("message").toArray().first().toObject().value("message").toString();
}
} // namespace

// The server starts once for the class, but its data and the client are renewed before each test
// or data row. The client starts out logged in as minhkhoa for store 101; a test that switches the
// token affects the helpers roles() and roleNamed() until it switches back.
class TestBackendRoles : public QObject
{
    Q_OBJECT

    StandInBackend server;
    std::unique_ptr<BackendClient> client;

    // Lists the roles visible to whoever the client is logged in as at the moment. The size of 50
    // is well above the five roles of store 101, so one page holds them all.
    QJsonArray roles()
    {
        return client->get(kList, query({{"page", "0"}, {"size", "50"}}))
            .json()
            .value(QStringLiteral("data"))
            .toArray();
    }
    // Takes the first role with the name, fetching the list anew on each call. An empty object
    // means there is none, which the delete test uses as its proof.
    QJsonObject roleNamed(const QString &name)
    {
        for (const QJsonValue &v : roles()) {
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        }
        return {};
    }

private Q_SLOTS:
    // start() gives a value that is zero on failure, so a server that cannot listen stops the run
    // here.
    void initTestCase() { QVERIFY(server.start()); }
    // The token is fetched after the reset, so it belongs to the renewed data. A new client also
    // drops any token the previous test had switched to.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    // The built-in roles come first and carry comId 0; the store's own follow. The names alone are
    // close to each other: "Thu ngân mặc định" is built in and "Thu ngân" is the store's.
    void theListHoldsTheBuiltInRolesThenTheStores()
    {
        const QJsonObject answer = client->get(kList, query({{"page", "0"}, {"size", "20"}})).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(answer.value("data").toArray()),
            (QStringList{"Quản trị viên", "Thu ngân mặc định", "Quản lý", "Thu ngân", "Phục vụ"}));
        QCOMPARE(answer.value("count").toInteger(), 5);
        const QJsonObject builtIn = answer.value("data").toArray().first().toObject();
        QCOMPARE(builtIn.value("comId").toInteger(), 0);
        // QJsonObject returns its keys sorted, hence the alphabetical list. The comparison is
        // exact, so a field added to the answer fails it as well as one left out.
        QCOMPARE(builtIn.keys(), (QStringList{"code", "comId", "id", "name", "permissions"}));
        // Index 3 is the store's own cashier role; the built-in one stands at index 1.
        const QJsonObject cashier = answer.value("data").toArray().at(3).toObject();
        QCOMPARE(cashier.value("code").toString(), QStringLiteral("TN"));
        QCOMPARE(cashier.value("permissions").toArray(), (QJsonArray{701, 702, 2402, 2701}));
        // Another store lists the built-in roles and its own.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        // roles() follows the new token. Store 102 has no "Phục vụ", so the list is one shorter
        // than that of store 101.
        QCOMPARE(names(roles()), (QStringList{"Quản trị viên", "Thu ngân mặc định", "Quản lý", "Thu ngân"}));
    }

    void theKeywordAndPaging_data()
    {
        QTest::addColumn<QUrlQuery>("q");
        QTest::addColumn<QStringList>("expected");
        // The keyword has no tone marks but must match "Phục vụ", so both sides have to be
        // compared without them and without regard to case.
        QTest::newRow("without tone marks")
            << query({{"page", "0"}, {"size", "10"}, {"keyword", "phuc vu"}}) << QStringList{"Phục vụ"};
        // "QL" does not occur in the name "Quản lý", so this row can match through the role's code
        // alone.
        QTest::newRow("by code") << query({{"page", "0"}, {"size", "10"}, {"keyword", "QL"}}) << QStringList{"Quản lý"};
        QTest::newRow("nothing found") << query({{"page", "0"}, {"size", "10"}, {"keyword", "bảo vệ"}})
                                       << QStringList{};
        // Page 1 of size 2 skips the two built-in roles and holds the third and fourth of the
        // five.
        QTest::newRow("second page of two")
            << query({{"page", "1"}, {"size", "2"}}) << QStringList{"Quản lý", "Thu ngân"};
        // Page 5 of size 2 would begin at index 10, beyond the five roles. That is a successful
        // answer with an empty list, not an error.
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

    void oneRoleAndAnotherStoresOrAnUnknownOne()
    {
        const QJsonObject answer = client->get(kById + QStringLiteral("3")).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("data").toObject().value("code").toString(), QStringLiteral("PV"));
        QCOMPARE(answer.value("data").toObject().value("permissions").toArray(), (QJsonArray{701, 702, 1301}));
        // A built-in role can be read from any of the stores tried here, since it belongs to none:
        // its comId is 0.
        QCOMPARE(
            client->get(kById + QStringLiteral("1001")).json().value("data").toObject().value("comId").toInteger(), 0);
        // Store 102's role is not store 101's.
        QVERIFY(!client->get(kById + QStringLiteral("4")).json().value("status").toBool());
        // An id that exists nowhere is refused in the same way as another store's role.
        QVERIFY(!client->get(kById + QStringLiteral("999")).json().value("status").toBool());
    }

    // One group per area in the order of the codes, each child the code of its area; "17" is a
    // group without children; every code is in the tree once.
    void theTreeIsMadeOfThePermissionCodes()
    {
        const QJsonObject answer = client->get(RoleEndpoints::treePath).json();
        QVERIFY(answer.value("status").toBool());
        const QJsonArray groups = answer.value("data").toArray();
        QCOMPARE(groups.size(), 29);
        const QJsonObject staff = groups.first().toObject();
        QCOMPARE(staff.value("id").toInteger(), 1);
        QCOMPARE(staff.value("text").toString(), QStringLiteral("Nhân viên"));
        // A count of 8 fields makes the check fail when a field is added to or dropped from a
        // group.
        QCOMPARE(staff.keys().size(), 8);
        const QJsonArray children = staff.value("children").toArray();
        QCOMPARE(children.size(), 4);
        QCOMPARE(children.at(0).toObject().value("id").toInteger(), 101);
        // The id is a number and the value is the code as text with its leading zero: 101 against
        // "0101". The parentId of 1 leads back to the group.
        QCOMPARE(children.at(0).toObject().value("value").toString(), QStringLiteral("0101"));
        QCOMPARE(children.at(0).toObject().value("parentId").toInteger(), 1);
        QCOMPARE(children.at(3).toObject().value("text").toString(), QStringLiteral("Xóa nhân viên"));
        // Gathers the codes in tree order. A group with children adds just its children's codes,
        // and one without adds its own, since there the group itself is the permission.
        QJsonObject single;
        QStringList codes;
        for (const QJsonValue &g : groups) {
            const QJsonArray kids = g.toObject().value("children").toArray();
            if (kids.isEmpty()) {
                single = g.toObject();
                codes << g.toObject().value("value").toString();
            }
            for (const QJsonValue &c : kids)
                codes << c.toObject().value("value").toString();
        }
        QCOMPARE(single.value("id").toInteger(), 17);
        // The comparison covers order and number as well as content, so a code that is missing,
        // repeated or out of place in the tree fails it.
        QCOMPARE(codes, server.store().permissionCodes());
    }

    void aCreatedRoleIsListedAndOfferedToStaff()
    {
        // The code has spaces around it and 2701 is sent twice. The stored role must have the code
        // "KT" and the list 27, 2701, 2702, 2703, with the repeat dropped.
        const QJsonObject answer = client->post(kCreate, body(newRole(" KT ", {27, 2701, 2702, 2703, 2701}))).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        QCOMPARE(firstMessage(answer), QStringLiteral("Thêm mới vai trò thành công"));
        const QJsonObject made = roleNamed(QStringLiteral("Kế toán"));
        QCOMPARE(made.value("code").toString(), QStringLiteral("KT"));
        QCOMPARE(made.value("comId").toInteger(), 101);
        QCOMPARE(made.value("permissions").toArray(), (QJsonArray{27, 2701, 2702, 2703}));
        // The staff side offers it in the store.
        const QJsonArray stores = client->get(EmployeeEndpoints::companiesPath, query({{"page", "0"}, {"size", "10"}}))
                                      .json()
                                      .value("data")
                                      .toArray();
        // The staff endpoint lists stores with their roles inside, and names a role by "roleName"
        // instead of "name". The new role is expected at the end of the first store's list.
        const QJsonArray offered = stores.first().toObject().value("roles").toArray();
        QCOMPARE(offered.last().toObject().value("roleName").toString(), QStringLiteral("Kế toán"));
    }

    // Role 3 starts with the code PV and the permissions 701, 702 and 1301. The update replaces
    // the list instead of adding to it, so 701 and 702 must be gone afterwards.
    void anUpdateChangesTheRole()
    {
        QJsonObject change = newRole(QStringLiteral("PV2"), {13, 1301, 1302, 1303});
        change.insert("id", 3);
        change.insert("name", QStringLiteral("Phục vụ bàn"));
        const QJsonObject answer = client->put(kUpdate, body(change)).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        const QJsonObject role = client->get(kById + QStringLiteral("3")).json().value("data").toObject();
        QCOMPARE(role.value("name").toString(), QStringLiteral("Phục vụ bàn"));
        QCOMPARE(role.value("code").toString(), QStringLiteral("PV2"));
        QCOMPARE(role.value("permissions").toArray(), (QJsonArray{13, 1301, 1302, 1303}));
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("reason");
        // The code TN is already taken by the store's cashier role, yet the row using this body
        // expects the missing right as the reason. The caller's right must therefore be checked
        // before the contents.
        QJsonObject update = newRole(QStringLiteral("TN"));
        update.insert("id", 3);
        QJsonObject builtIn = newRole(QStringLiteral("ADM"));
        builtIn.insert("id", 1001);
        // The body names store 102 while the caller is logged in to 101, so the server has to
        // compare it with the login instead of accepting it.
        QJsonObject otherStore = newRole(QStringLiteral("X"));
        otherStore.insert("comId", 102);
        QJsonObject blankName = newRole(QStringLiteral("X"));
        blankName.insert("name", QStringLiteral("  "));
        QTest::newRow("create without the right")
            << QByteArray("POST") << kCreate << newRole("KT") << "thungan.giobien" << RoleEndpoints::noRight;
        QTest::newRow("update without the right")
            << QByteArray("PUT") << kUpdate << update << "thungan.giobien" << RoleEndpoints::noRight;
        // This user is logged in to store 102, while role 3 belongs to 101. The missing right must
        // be reported ahead of the wrong store. The empty object stands for a request without a
        // body.
        QTest::newRow("delete without the right")
            << QByteArray("PUT") << kDelete + "3" << QJsonObject() << "thungan.baichay" << RoleEndpoints::noRight;
        QTest::newRow("a blank code") << QByteArray("POST") << kCreate << newRole("  ") << "minhkhoa"
                                      << "Mã vai trò không được để trống";
        QTest::newRow("a blank name") << QByteArray("POST") << kCreate << blankName << "minhkhoa"
                                      << "Tên vai trò không được để trống";
        // The store's role has the code "QL"; the lower-case "ql" must count as the same code.
        QTest::newRow("a code in use") << QByteArray("POST") << kCreate << newRole("ql") << "minhkhoa"
                                       << "Mã vai trò đã tồn tại";
        // 2701 is a valid permission and 2801 is not. One unknown code refuses the whole role, and
        // the message names that code.
        QTest::newRow("an unknown permission")
            << QByteArray("POST") << kCreate << newRole("KT", {2701, 2801}) << "minhkhoa"
            << "Quyền 2801 không tồn tại";
        QTest::newRow("another store") << QByteArray("POST") << kCreate << otherStore << "minhkhoa"
                                       << "Cửa hàng không hợp lệ";
        QTest::newRow("a built-in role changed") << QByteArray("PUT") << kUpdate << builtIn << "minhkhoa"
                                                 << "Không thể sửa vai trò mặc định";
        QTest::newRow("a built-in role deleted") << QByteArray("PUT") << kDelete + "1001" << QJsonObject() << "minhkhoa"
                                                 << "Không thể xóa vai trò mặc định";
        // Role 2 is assigned to a member of staff, so it cannot be deleted. A role nobody holds is
        // deleted in aRoleNoOneHoldsIsDeleted().
        QTest::newRow("a role a member holds") << QByteArray("PUT") << kDelete + "2" << QJsonObject() << "minhkhoa"
                                               << "Vai trò đang được gán cho nhân viên, không thể xóa";
        QTest::newRow("an unknown role") << QByteArray("PUT") << kDelete + "999" << QJsonObject() << "minhkhoa"
                                         << "Không tìm thấy vai trò";
    }
    void refusedWrites()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, user);
        QFETCH(QString, reason);
        // Taken while the client is still logged in as the owner of store 101, before the token
        // changes to the row's user.
        const QJsonArray before = roles();
        // thungan.baichay logs in to store 102, the other users to store 101.
        client->setToken(server.login(user, user == QStringLiteral("thungan.baichay") ? 102 : 101));
        // An empty object is sent as no body at all, not as "{}", which is how the delete requests
        // go out.
        const QJsonObject answer = client->send(method, path, sent.isEmpty() ? QByteArray() : body(sent)).json();
        QVERIFY(!answer.value("status").toBool());
        // The same text has to appear both in "reason" and in the first message, as a client may
        // read either.
        QCOMPARE(answer.value("reason").toString(), reason);
        QCOMPARE(firstMessage(answer), reason);
        // Back to the owner of store 101 before comparing. For the row that used store 102,
        // roles() would otherwise list that store and differ even though nothing was written.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
        QCOMPARE(roles(), before);
    }

    void aRoleNoOneHoldsIsDeleted()
    {
        QVERIFY(client->post(kCreate, body(newRole(QStringLiteral("KT")))).json().value("status").toBool());
        // The id is looked up through the list by the fixed name that newRole() gives.
        const qint64 id = roleNamed(QStringLiteral("Kế toán")).value("id").toInteger();
        // A role that was not found would give 0 here, and the test stops before sending a delete
        // for a role that does not exist.
        QVERIFY(id > 0);
        const QJsonObject answer = client->put(kDelete + QString::number(id), {}).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        QCOMPARE(firstMessage(answer), QStringLiteral("Xóa vai trò thành công"));
        QVERIFY(roleNamed(QStringLiteral("Kế toán")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackendRoles)
#include "tst_backend_roles.moc"
