// A member's login and his roles: a member made through the staff endpoints logs in with his
// phone number and the default password and holds the codes of his roles in the store he enters;
// a role changed in the role editor changes those codes at his next login; the seeded accounts
// keep their own codes until one of their roles is changed; the owner keeps all of his.
#include "accountseed.h"
#include "backendclient.h"
#include "employeeendpoints.h"
#include "roleendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kAuth = QStringLiteral("/api/client/common/authenticate");
// Ends in a slash because the member's id is appended to it as the last part of the path.
const QString kDelete = QStringLiteral("/api/client/page/employee/delete/");
const QString kRoleList = RoleEndpoints::listPath;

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

// An entry that is not a string becomes an empty text instead of being dropped, so a wrongly typed
// code still shows up in a comparison.
QStringList texts(const QJsonArray &list)
{
    QStringList out;
    for (const QJsonValue &v : list)
        out << v.toString();
    return out;
}

QJsonArray ids(const QList<qint64> &list)
{
    QJsonArray out;
    for (qint64 id : list)
        out.append(id);
    return out;
}

/// A member of the café holding `cafeRoles` there and, when given, `fuelRoles` in the fuel station.
QJsonObject newMember(const QString &phone, const QList<qint64> &cafeRoles, const QList<qint64> &fuelRoles = {})
{
    // The choice of roles travels in "roleIds"; "roles" is sent empty. The café comes first and
    // stays in the list even when `cafeRoles` is empty.
    QJsonArray companies{QJsonObject{{"comId", 101}, {"companyName", "Cà phê Gió Biển"}, {"isParent", false},
        {"roleIds", ids(cafeRoles)}, {"roles", QJsonArray()}}};
    // Without fuel roles the second store is left out altogether, not sent with an empty role
    // list. The member then has one store, and a login that names no store can enter it directly.
    if (!fuelRoles.isEmpty()) {
        companies.append(QJsonObject{{"comId", 102}, {"companyName", "Cửa hàng xăng dầu Bãi Cháy"}, {"isParent", false},
            {"roleIds", ids(fuelRoles)}, {"roles", QJsonArray()}});
    }
    // The phone number is sent as the username too, and the tests log the member in with it.
    return QJsonObject{{"comId", 101}, {"name", "Vũ Thị Lan"}, {"username", phone}, {"email", ""},
        {"phoneNumber", phone}, {"companies", companies}};
}

// Without `id` the body carries a JSON null, as a role to be created; with `id` it names the role
// to be changed. `permissions` is the whole list the role is to hold, so a change has to repeat
// the ids that stay.
QJsonObject role(const QString &code, const QList<qint64> &permissions, std::optional<qint64> id = std::nullopt)
{
    return QJsonObject{{"code", code}, {"id", id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null)},
        {"name", QStringLiteral("Vai trò ") + code}, {"comId", 101}, {"permissions", ids(permissions)}};
}
} // namespace

class TestBackendMemberLogin : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew by init() with the owner's token for store 101. roleCoded(), makeRole() and
    // makeMember() send their requests through it, so they depend on init() having run.
    std::unique_ptr<BackendClient> owner;

    /// The login answer of `username` into `comId` (0: no store chosen).
    QJsonObject logIn(const QString &username, const QString &password, qint64 comId)
    {
        // Each login uses a client of its own that has no token, so the owner's client keeps its
        // token while members log in.
        BackendClient client(server.baseUrl());
        // The store goes out as text, 101 as "101", and 0 becomes a JSON null.
        const QJsonObject sent{{"username", username}, {"password", password},
            {"companyId", comId ? QJsonValue(QString::number(comId)) : QJsonValue(QJsonValue::Null)}};
        return client.post(kAuth, body(sent)).json();
    }
    // A refused login without a code list also ends as an empty list here, because Qt reads
    // missing JSON keys as empty values. A test that expects no codes therefore has to check
    // "status" itself.
    QStringList codesAtLogin(const QString &username, const QString &password, qint64 comId)
    {
        return texts(logIn(username, password, comId).value("data").toObject().value("permissionList").toArray());
    }
    /// The id of the café's role with `code`, 0 when there is none.
    qint64 roleCoded(const QString &code)
    {
        // Asks for a single page of 50 roles; a role that is not on it counts as not found.
        const QJsonArray list = owner->get(kRoleList, query({{"page", "0"}, {"size", "50"}}))
                                    .json()
                                    .value(QStringLiteral("data"))
                                    .toArray();
        for (const QJsonValue &v : list) {
            // The store is compared as well as the code, so a role of another store with the same
            // code is passed over. The first match wins.
            if (v.toObject().value("code").toString() == code && v.toObject().value("comId").toInteger() == 101)
                return v.toObject().value("id").toInteger();
        }
        return 0;
    }
    // Creates the role and then finds its id by looking the code up in the role list. Returns 0
    // when the creation is refused or the code is not listed, which is why callers check for a
    // positive id. The code should be new to the café, or the lookup may return an older role.
    qint64 makeRole(const QString &code, const QList<qint64> &permissions)
    {
        const QJsonObject answer = owner->post(RoleEndpoints::createPath, body(role(code, permissions))).json();
        if (!answer.value("status").toBool())
            return 0;
        return roleCoded(code);
    }
    bool makeMember(const QJsonObject &member)
    {
        return owner->post(EmployeeEndpoints::createPath, body(member)).json().value("status").toBool();
    }
    static QString defaultPassword() { return AccountSeed::demo().defaultPassword; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Qt Test runs this before every test function and every data row. The reset comes before the
    // login, and it lets the tests reuse the phone number 0977123456 and the role code TNT.
    void init()
    {
        QVERIFY(server.reset());
        owner = std::make_unique<BackendClient>(server.baseUrl());
        owner->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    // The role editor's ids: a child is its code as a number, a group with children grants
    // nothing by itself, the childless "17" is a code of its own.
    void aNewMembersCodesAreThoseOfHisRoles_data()
    {
        QTest::addColumn<QList<qint64>>("permissions");
        QTest::addColumn<QStringList>("codes");
        // Ten ids give nine codes: 7 is a group and adds none, and 701 becomes "0701", filled up
        // to four digits. 2701 is not in the list, so its code is missing although its two
        // neighbours are there.
        QTest::newRow("selling without the reports") << QList<qint64>{7, 701, 702, 703, 704, 705, 706, 707, 2702,
            2703} << QStringList{"0701", "0702", "0703", "0704", "0705", "0706", "0707", "2702", "2703"};
        QTest::newRow("a whole group") << QList<qint64>{27, 2701, 2702, 2703} << QStringList{"2701", "2702", "2703"};
        // Shows that a group's id is not expanded into its children: 27 without 2701 to 2703
        // yields no code.
        QTest::newRow("a group's id alone") << QList<qint64>{27} << QStringList{};
        // The ids go in as 17, 101 and come back as "0101", "17": the codes are ordered as text,
        // and 17 keeps its two digits.
        QTest::newRow("the childless group") << QList<qint64>{17, 101} << QStringList{"0101", "17"};
        QTest::newRow("nothing") << QList<qint64>{} << QStringList{};
    }
    void aNewMembersCodesAreThoseOfHisRoles()
    {
        QFETCH(QList<qint64>, permissions);
        QFETCH(QStringList, codes);
        const qint64 made = makeRole(QStringLiteral("TNT"), permissions);
        QVERIFY(made > 0);
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {made})));

        // No store is named. He belongs to the café alone, so the login enters it without asking,
        // as the companyId of 101 below confirms.
        const QJsonObject answer = logIn(QStringLiteral("0977123456"), defaultPassword(), 0);
        // Checked before the codes because two of the rows expect an empty list, which a refused
        // login would match as well.
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("companyId").toInteger(), 101);
        QCOMPARE(data.value("fullName").toString(), QStringLiteral("Vũ Thị Lan"));
        QVERIFY(!data.value("id_token").toString().isEmpty());
        QCOMPARE(texts(data.value("permissionList").toArray()), codes);
        // The answer carries the codes a second time as one text joined by commas, "0101,17" for
        // the childless group, and an empty text when there are none.
        QCOMPARE(data.value("permissions").toString(), codes.join(QLatin1Char(',')));
    }

    void theCodesAreThoseOfTheStoreHeEnters()
    {
        const qint64 made = makeRole(QStringLiteral("TNT"), {701, 702, 2702});
        QVERIFY(made > 0);
        // Role 5 is the fuel station's seeded cashier role: 701, 702, 2402.
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {made, 3}, {5})));
        // Two stores and none chosen: he is asked to choose, without a token.
        const QJsonObject choose = logIn(QStringLiteral("0977123456"), defaultPassword(), 0);
        QVERIFY(!choose.value("status").toBool());
        // The refusal still carries data: the two stores he can choose from.
        QCOMPARE(choose.value("data").toObject().value("companies").toArray().size(), 2);
        // The café: the new role and the seeded waiter role (701, 702, 1301) together.
        QCOMPARE(codesAtLogin(QStringLiteral("0977123456"), defaultPassword(), 101),
            (QStringList{"0701", "0702", "1301", "2702"}));
        // The same account in the other store: "1301" and "2702" from the café are gone, and
        // "2402" appears.
        QCOMPARE(
            codesAtLogin(QStringLiteral("0977123456"), defaultPassword(), 102), (QStringList{"0701", "0702", "2402"}));
        // Same account and store with a wrong password, so the logins above did not succeed on the
        // phone number alone.
        QVERIFY(!logIn(QStringLiteral("0977123456"), QStringLiteral("Sai@123"), 101).value("status").toBool());
    }

    void aChangedRoleReachesHimAtHisNextLogin()
    {
        const qint64 made = makeRole(QStringLiteral("TNT"), {701, 702});
        QVERIFY(made > 0);
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {made})));
        // Logging in before the change fixes the starting point, so the codes added below can come
        // from the role's update alone.
        QCOMPARE(codesAtLogin(QStringLiteral("0977123456"), defaultPassword(), 101), (QStringList{"0701", "0702"}));

        // Repeats 701 and 702 because the list replaces the old one. Of the six ids, 27 is a group
        // and adds nothing, which leaves five codes. Passing `made` makes this a change of that
        // role instead of a new one.
        QJsonObject change = role(QStringLiteral("TNT"), {701, 702, 27, 2701, 2702, 2703}, made);
        const QJsonObject answer = owner->put(RoleEndpoints::updatePath, body(change)).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        QCOMPARE(codesAtLogin(QStringLiteral("0977123456"), defaultPassword(), 101),
            (QStringList{"0701", "0702", "2701", "2702", "2703"}));
    }

    // The stand-in's own checks follow the same codes: a member whose role lacks "0101" cannot
    // add a member, one whose role holds "0101" and "0103" can.
    void theStandInsChecksFollowHisRoles()
    {
        const qint64 seller = makeRole(QStringLiteral("BH"), {701, 702});
        const qint64 manager = makeRole(QStringLiteral("QLNS"), {101, 102, 103});
        QVERIFY(seller > 0 && manager > 0);
        QVERIFY(makeMember(newMember(QStringLiteral("0977000001"), {seller})));
        QVERIFY(makeMember(newMember(QStringLiteral("0977000002"), {manager})));

        // One client serves both members in turn; setting the second token replaces the first.
        BackendClient member(server.baseUrl());
        member.setToken(logIn(QStringLiteral("0977000001"), defaultPassword(), 101)
                            .value("data")
                            .toObject()
                            .value("id_token")
                            .toString());
        const QJsonObject refused
            = member.post(EmployeeEndpoints::createPath, body(newMember(QStringLiteral("0977000003"), {seller})))
                  .json();
        QVERIFY(!refused.value("status").toBool());
        // The reason is compared too, so that a refusal for some other cause, such as a malformed
        // body, does not pass for a missing right.
        QCOMPARE(refused.value("reason").toString(), EmployeeEndpoints::noRight);

        member.setToken(logIn(QStringLiteral("0977000002"), defaultPassword(), 101)
                            .value("data")
                            .toObject()
                            .value("id_token")
                            .toString());
        // The same body as in the refused request, sent with the manager's token. The right is
        // thus the one thing that differs, and the success also shows that the refused attempt did
        // not take the phone number.
        const QJsonObject done
            = member.post(EmployeeEndpoints::createPath, body(newMember(QStringLiteral("0977000003"), {seller})))
                  .json();
        QVERIFY2(done.value("status").toBool(), qPrintable(done.value("reason").toString()));
    }

    void theSeededAccountsKeepTheirCodes_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint64>("comId");
        // The store is written as qint64(101) because Qt Test requires a row's values to have
        // exactly the type of their column; a plain 101 would be an int.
        QTest::newRow("the owner") << "minhkhoa"
                                   << "GioBien@2024" << qint64(101);
        QTest::newRow("the café's cashier") << "thungan.giobien"
                                            << "Kant@907" << qint64(101);
        QTest::newRow("the café's waiter") << "phucvu.giobien"
                                           << "PhucVu@2024" << qint64(101);
        QTest::newRow("the fuel station's cashier") << "thungan.baichay"
                                                    << "BaiChay@2024" << qint64(102);
    }
    void theSeededAccountsKeepTheirCodes()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(qint64, comId);
        // Copies the expected codes out before anything is changed, so they cannot move with the
        // store. The pointer is dereferenced at once, so each row's username has to be a seeded
        // account.
        const QStringList seeded = server.store().user(username)->permissions;
        // codesAtLogin() can return an empty list for a failed login; an empty expectation would
        // let that pass as equal.
        QVERIFY(!seeded.isEmpty());
        QCOMPARE(codesAtLogin(username, password, comId), seeded);
        // A role nobody holds changed, and a member made: the seeded accounts are as they were.
        QVERIFY(makeRole(QStringLiteral("KT"), {2701}) > 0);
        // Role 2 is the one the café's cashier holds, so this also shows that giving a role to
        // somebody else leaves its present holder's codes alone.
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {2})));
        QCOMPARE(codesAtLogin(username, password, comId), seeded);
    }

    // Once the role editor changes a role a seeded member holds, his codes are his roles'; the
    // owner, who holds a role too, keeps all of his.
    void aSeededMemberFollowsAChangedRole()
    {
        const QJsonObject cashier = role(QStringLiteral("TN"), {701, 702}, 2);
        QVERIFY(owner->put(RoleEndpoints::updatePath, body(cashier)).json().value("status").toBool());
        QCOMPARE(codesAtLogin(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), 101),
            (QStringList{"0701", "0702"}));

        // Role 1 is cut down to a single permission. If the owner followed his role as the cashier
        // does, his next login would give one code, not the 121 expected below.
        const QJsonObject manager = role(QStringLiteral("QL"), {2701}, 1);
        QVERIFY(owner->put(RoleEndpoints::updatePath, body(manager)).json().value("status").toBool());
        QCOMPARE(codesAtLogin(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101).size(), 121);
        // The waiter's role was not changed: his own codes.
        QCOMPARE(codesAtLogin(QStringLiteral("phucvu.giobien"), QStringLiteral("PhucVu@2024"), 101),
            server.store().user(QStringLiteral("phucvu.giobien"))->permissions);
    }

    void aDeletedMemberCannotLogIn()
    {
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {2})));
        // He logs in once before the deletion, which yields his id and proves that the account
        // worked; without that, the refusal at the end would show nothing.
        const QJsonObject entered = logIn(QStringLiteral("0977123456"), defaultPassword(), 101);
        QVERIFY(entered.value("status").toBool());
        const qint64 id = entered.value("data").toObject().value("id").toInteger();
        // A missing id would read as 0 and stop the test here, before it is put into the delete
        // path.
        QVERIFY(id > 5);
        QVERIFY(owner->put(kDelete + QString::number(id), {}).json().value("status").toBool());
        QVERIFY(!logIn(QStringLiteral("0977123456"), defaultPassword(), 101).value("status").toBool());
        // The account itself must be gone from the store, not just refused at login.
        QVERIFY(!server.store().user(QStringLiteral("0977123456")));
    }

    // His account follows his stores: a member moved from the café to the fuel station enters
    // the fuel station only.
    void hisAccountFollowsAnEdit()
    {
        QVERIFY(makeMember(newMember(QStringLiteral("0977123456"), {2})));
        const DemoUser *user = server.store().user(QStringLiteral("0977123456"));
        QVERIFY(user);
        // The id is copied before the edit, and the pointer into the store is not used after it.
        const qint64 id = user->id;
        // The companies list names 102 alone, and leaving 101 out is what takes him out of the
        // café; the outer comId stays 101. The phone number is sent unchanged, as it is what he
        // logs in with.
        const QJsonObject edit{{"id", id}, {"comId", 101}, {"name", "Vũ Lan"},
            {"companies", QJsonArray{QJsonObject{{"comId", 102}, {"roleIds", QJsonArray{5}}}}}, {"email", ""},
            {"phoneNumber", "0977123456"}};
        const QJsonObject answer = owner->put(EmployeeEndpoints::updatePath, body(edit)).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        QVERIFY(!logIn(QStringLiteral("0977123456"), defaultPassword(), 101).value("status").toBool());
        // With one store left, a login that names none enters it directly, so companyId has to be
        // 102.
        const QJsonObject data = logIn(QStringLiteral("0977123456"), defaultPassword(), 0).value("data").toObject();
        QCOMPARE(data.value("companyId").toInteger(), 102);
        QCOMPARE(data.value("fullName").toString(), QStringLiteral("Vũ Lan"));
        QCOMPARE(texts(data.value("permissionList").toArray()), (QStringList{"0701", "0702", "2402"}));
    }

    // The role picker's stores are the caller's own: another owner's store is not offered.
    void theCompanyPageListsTheCallersStores()
    {
        DemoCompany other = server.store().companies().first();
        other.id = 777;
        other.name = QStringLiteral("Tiệm bánh của người khác");
        server.store().companies().append(other);
        const auto names = [](const QJsonObject &answer) {
            QStringList out;
            for (const QJsonValue &v : answer.value("data").toArray())
                out << v.toObject().value("name").toString();
            return out;
        };
        const QUrlQuery page = query({{"page", "0"}, {"size", "20"}});
        // Names are compared in the order of the answer, so an extra store, a missing one or a
        // different order fails.
        QCOMPARE(names(owner->get(EmployeeEndpoints::companiesPath, page).json()),
            (QStringList{"Cà phê Gió Biển", "Cửa hàng xăng dầu Bãi Cháy"}));
        // A second client with a token for store 102: the same request now gives one store, so the
        // list depends on who asks.
        BackendClient cashier(server.baseUrl());
        cashier.setToken(server.login(QStringLiteral("thungan.baichay"), 102));
        QCOMPARE(names(cashier.get(EmployeeEndpoints::companiesPath, page).json()),
            (QStringList{"Cửa hàng xăng dầu Bãi Cháy"}));
    }
};

// Runs the tests under a QCoreApplication, which is enough for network requests and needs no
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_GUILESS_MAIN(TestBackendMemberLogin)
#include "tst_backend_memberlogin.moc"
