// The staff records: what a member, his stores and roles and the owner's store page read from
// the back-end's JSON (defaults, dates that do not parse), and the exact bodies of a create and
// an edit, keys in order, the edit without a user name.
#include "model/companyrequestpaging.h"
#include "model/companyrespone.h"
#include "model/staffrequest.h"
#include "model/staffresponse.h"

#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonDocument>
#include <QTest>

using namespace qorv;
using namespace qorv::employee;

namespace {
// Reads one record from JSON text. When the reading fails, the reason is printed and a default
// record comes back, so the caller's comparisons fail with a message in the log instead of the
// test crashing on an empty optional. Text that is not JSON at all is read as an empty object.
template<class T> T read(const QByteArray &json)
{
    QString error;
    const std::optional<T> out = rec::fromJson<T>(QJsonDocument::fromJson(json).object(), &error);
    if (!out)
        qWarning("%s", qPrintable(error));
    return out.value_or(T());
}
} // namespace

class TestStaffRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMemberWithoutStoresOrDates()
    {
        const auto staff = read<StaffResponse>(J("{'id':7,'name':'An','companies':null,'createTime':''}"));
        // The id and name prove that the record was read: a null list and an empty date do not
        // make the whole reading fail.
        QCOMPARE(staff.id, 7);
        QCOMPARE(staff.name, QStringLiteral("An"));
        QVERIFY(staff.companies.isEmpty());
        QVERIFY(!staff.createTime.isValid());
        // `updateTime` is absent from the JSON while `createTime` is an empty string; both end as
        // an invalid date.
        QVERIFY(!staff.updateTime.isValid());
        QCOMPARE(staff.username, QString());
        QCOMPARE(staff.creator, 0);
        QCOMPARE(StaffResponse::empty(), StaffResponse());
    }

    void theDates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QDateTime>("expected");
        // Neither text carries an offset, so the expected value is built in local time: 08:30
        // stays 08:30 with either separator.
        QTest::newRow("with T") << J("{'createTime':'2024-03-05T08:30:00'}")
                                << QDateTime(QDate(2024, 3, 5), QTime(8, 30));
        QTest::newRow("with a space") << J("{'createTime':'2024-03-05 08:30:00'}")
                                      << QDateTime(QDate(2024, 3, 5), QTime(8, 30));
        // Text that does not parse gives the same invalid date as a missing key.
        QTest::newRow("not a date") << J("{'createTime':'hôm qua','name':'Bình'}") << QDateTime();
        QTest::newRow("absent") << J("{'name':'Bình'}") << QDateTime();
    }
    void theDates()
    {
        QFETCH(QByteArray, json);
        QFETCH(QDateTime, expected);
        const auto staff = read<StaffResponse>(json);
        QCOMPARE(staff.createTime, expected);
    }

    void storesAndRoles()
    {
        const auto staff = read<StaffResponse>(J("{'id':2,'companies':[{'comId':101,'companyName':'Gió Biển',"
                                                 "'isParent':true,'roles':[{'roleId':2,'roleName':'Thu ngân'}]},"
                                                 "{'comId':102}]}"));
        QCOMPARE(staff.companies.size(), 2);
        // The parentheses around the expected list are needed: the preprocessor would otherwise
        // split the macro's arguments at the comma inside the braces.
        QCOMPARE(staff.companies.at(0).roles, (QList<RoleStaff>{{2, QStringLiteral("Thu ngân")}}));
        QVERIFY(staff.companies.at(0).isParent);
        // The second store has nothing but its id, and its roles default to an empty list.
        QVERIFY(staff.companies.at(1).roles.isEmpty());
        const auto page = read<CompanyRespone>(J("{'id':101,'name':'Gió Biển','roles':[{'roleId':1}]}"));
        // A role without a name is kept, with an empty name.
        QCOMPARE(page.roles.first().roleName, QString());
        QVERIFY(!page.isParent);
    }

    void aStoreAsABodyCarriesItsRolesTwice()
    {
        // The role ids are deliberately out of order, 3, 1, 2, so that a sorted result would be
        // noticed.
        const StaffCompany store{101, QStringLiteral("Gió Biển"), false,
            {{3, QStringLiteral("Phục vụ")}, {1, QStringLiteral("Quản lý")}, {2, QStringLiteral("Thu ngân")}}};
        const Companies body = store.toCompaniesRespone();
        // `roleIds` and `roles` run in parallel: index 1 is role 1 in both.
        QCOMPARE(body.roleIds, (QList<qint64>{3, 1, 2}));
        QCOMPARE(body.roles.size(), 3);
        QCOMPARE(body.roles.at(1), (CompaniesRoles{1, QStringLiteral("Quản lý")}));
        // A store without roles gives two empty lists.
        const Companies none = StaffCompany{102, QStringLiteral("Bãi Cháy"), false, {}}.toCompaniesRespone();
        QVERIFY(none.roleIds.isEmpty());
        QVERIFY(none.roles.isEmpty());
    }

    void theCreateAndEditBodies()
    {
        const Companies store = StaffCompany{101, QStringLiteral("Gió Biển"), false, {{2, QStringLiteral("Thu ngân")}}}
                                    .toCompaniesRespone();
        // The values go by position: the first phone number is the user name, the second the phone
        // number. The empty string between them is the e-mail address, which is still sent, as ''.
        const CreateStaffRequest create{
            101, QStringLiteral("Nam"), QStringLiteral("0912345678"), QString(), QStringLiteral("0912345678"), {store}};
        QCOMPARE(create.toJson(),
            J("{'comId':101,'name':'Nam','username':'0912345678','email':'','phoneNumber':'0912345678',"
              "'companies':[{'comId':101,'companyName':'Gió Biển','isParent':false,'roleIds':[2],"
              "'roles':[{'roleId':2,'roleName':'Thu ngân'}]}]}"));
        // The order differs from the create's: the id leads, and the stores stand before the
        // e-mail address. The empty store list is sent as [] and not left out.
        const EditStaffRequest edit{
            9, 101, QStringLiteral("Nam"), {}, QStringLiteral("nam@x.vn"), QStringLiteral("0912345678")};
        QCOMPARE(edit.toJson(),
            J("{'id':9,'comId':101,'name':'Nam','companies':[],'email':'nam@x.vn','phoneNumber':'0912345678'}"));
        QVERIFY(!edit.toJson().contains("username"));
    }

    void theStorePageQuery()
    {
        // Page, size and keyword by position; the keyword goes into the query unchanged.
        const CompanyRequest request{2, 20, QStringLiteral("bai")};
        QCOMPARE(request.toJson(), J("{'page':2,'size':20,'keyword':'bai'}"));
    }
};

// Plain values need no application object or event loop, hence the appless main.
QTEST_APPLESS_MAIN(TestStaffRecords)
#include "tst_staffrecords.moc"
