// The role records on the wire: the list row, the role by id and the tree node read with their
// defaults, the list's query and the body of a creation or an update written in their key order,
// and the tick rules of the permission tree with the ids a save sends.
#include "editor/permissiontree.h"
#include "model/permissionallrespone.h"
#include "model/permissionrequest.h"
#include "model/permissionrespone.h"
#include "model/permissionrolerequest.h"
#include "model/permissionrolerespone.h"

#include "platform/record/recordio.h"

#include <QJsonDocument>
#include <QTest>

using namespace qorv;
using namespace qorv::employee;

namespace {
QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

PermissionAllRespone node(qint64 id, QList<PermissionAllRespone> children = {})
{
    PermissionAllRespone n;
    n.id = id;
    n.children = std::move(children);
    return n;
}

/// Two groups of four and two permissions, and a group without children.
QList<PermissionAllRespone> tree()
{
    return {node(1, {node(101), node(102), node(103), node(104)}), node(2, {node(201), node(202)}), node(17)};
}

using Ticks = QList<std::optional<bool>>;

/// The groups' states, in tree order.
Ticks groupTicks(const QList<PermissionAllRespone> &t)
{
    Ticks out;
    for (const PermissionAllRespone &g : t)
        out << g.checked;
    return out;
}
} // namespace

class TestRoleRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aListRowAndItsDefaults()
    {
        const auto row = rec::fromJson<PermissionRespone>(object(R"({"id": 3, "code": "PV", "name": "Phục vụ"})"));
        QVERIFY(row);
        QCOMPARE(row->id, 3);
        QCOMPARE(row->comId, std::nullopt);
        QCOMPARE(row->name, QStringLiteral("Phục vụ"));
        QVERIFY(row->permissions.isEmpty());
        QCOMPARE(rec::toJsonText(*row),
            QByteArray(R"({"id":3,"comId":null,"code":"PV","name":"Phục vụ","permissions":[]})"));
    }

    void aRoleByIdMarksTheBuiltInOnes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("a store's") << QByteArray(R"({"id": 3, "comId": 101, "permissions": [1, 101]})") << false;
        QTest::newRow("store 0") << QByteArray(R"({"id": 1001, "comId": 0})") << true;
        QTest::newRow("no store") << QByteArray(R"({"id": 1001, "comId": null})") << true;
    }
    void aRoleByIdMarksTheBuiltInOnes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, builtIn);
        const auto role = rec::fromJson<PermissionRoleRespone>(QJsonDocument::fromJson(json).object());
        QVERIFY(role);
        QCOMPARE(role->isBuiltIn(), builtIn);
    }

    void aTreeNodeWithItsChildren()
    {
        const auto group = rec::fromJson<PermissionAllRespone>(object(
            R"({"id": 1, "text": "Nhân viên", "value": "01", "checked": null, "children": [{"id": 101, "text": "Thêm mới nhân viên", "checked": true, "parentId": 1}]})"));
        QVERIFY(group);
        QCOMPARE(group->checked, std::nullopt);
        QCOMPARE(group->collapsed, false);
        QCOMPARE(group->children.size(), 1);
        QCOMPARE(group->children.first().checked, std::optional<bool>(true));
        QCOMPARE(group->children.first().parentId, 1);
        const auto bare = rec::fromJson<PermissionAllRespone>(object(R"({"id": 17})"));
        QVERIFY(bare);
        QCOMPARE(rec::toJsonText(*bare),
            QByteArray(
                R"({"id":17,"text":"","value":"","disabled":false,"checked":null,"collapsed":false,"parentId":0,"children":[]})"));
    }

    void theQueryAndTheBodies()
    {
        PermissionRequest query;
        query.size = PermissionRequest::kPhoneSize;
        query.keyword = QStringLiteral(" thu ngân");
        QCOMPARE(query.toJson(), QByteArray(R"({"page":0,"size":10,"keyword":" thu ngân"})"));
        PermissionRoleRequest create{QStringLiteral("KT"), std::nullopt, QStringLiteral("Kế toán"), 101, {101, 102}};
        QCOMPARE(create.toJson(),
            QByteArray(R"({"code":"KT","id":null,"name":"Kế toán","comId":101,"permissions":[101,102]})"));
        PermissionRoleRequest update = create;
        update.id = 3;
        QCOMPARE(update.toJson(),
            QByteArray(R"({"code":"KT","id":3,"name":"Kế toán","comId":101,"permissions":[101,102]})"));
    }

    // A role's ticks: its children by id; a group with children follows them; a group without
    // children is ticked only when the role holds it.
    void ticksFromARole_data()
    {
        QTest::addColumn<QList<qint64>>("granted");
        QTest::addColumn<Ticks>("groups");
        QTest::newRow("nothing") << QList<qint64>{} << Ticks{false, false, false};
        QTest::newRow("one of four") << QList<qint64>{102} << Ticks{std::nullopt, false, false};
        QTest::newRow("all four, the group's own id not held")
            << QList<qint64>{101, 102, 103, 104} << Ticks{true, false, false};
        QTest::newRow("a group id alone ticks nothing") << QList<qint64>{1, 2} << Ticks{false, false, false};
        QTest::newRow("the childless group held") << QList<qint64>{17, 201} << Ticks{false, std::nullopt, true};
    }
    void ticksFromARole()
    {
        QFETCH(QList<qint64>, granted);
        QFETCH(Ticks, groups);
        QList<PermissionAllRespone> t = tree();
        PermissionTree::tickFrom(t, granted);
        QCOMPARE(groupTicks(t), groups);
    }

    void theGroupAndThePermissionRules()
    {
        QList<PermissionAllRespone> t = tree();
        PermissionTree::tickFrom(t, {102});
        // Partly ticked: a tap ticks all four, the next unticks all four.
        PermissionTree::tapGroup(t[0]);
        QCOMPARE(t[0].checked, std::optional<bool>(true));
        QCOMPARE(PermissionTree::selectedIds(t), (QList<qint64>{1, 101, 102, 103, 104}));
        PermissionTree::tapGroup(t[0]);
        QCOMPARE(t[0].checked, std::optional<bool>(false));
        QVERIFY(PermissionTree::selectedIds(t).isEmpty());
        // Ticking the children one by one: partly, then ticked with the last; unticking the last
        // ticked one leaves the group unticked.
        PermissionTree::tapChild(t[1], 0);
        QCOMPARE(t[1].checked, std::nullopt);
        PermissionTree::tapChild(t[1], 1);
        QCOMPARE(t[1].checked, std::optional<bool>(true));
        PermissionTree::tapChild(t[1], 0);
        PermissionTree::tapChild(t[1], 1);
        QCOMPARE(t[1].checked, std::optional<bool>(false));
        // The childless group flips with each tap.
        PermissionTree::tapGroup(t[2]);
        QCOMPARE(PermissionTree::selectedIds(t), (QList<qint64>{17}));
        PermissionTree::tapGroup(t[2]);
        QVERIFY(PermissionTree::selectedIds(t).isEmpty());
    }

    // Two of four children send those two; all four send the group and the four; each id once.
    void theIdsASaveSends_data()
    {
        QTest::addColumn<QList<qint64>>("granted");
        QTest::addColumn<QList<qint64>>("sent");
        QTest::newRow("two of four, in tree order") << QList<qint64>{103, 101} << QList<qint64>{101, 103};
        QTest::newRow("all four") << QList<qint64>{104, 103, 102, 101} << QList<qint64>{1, 101, 102, 103, 104};
        QTest::newRow("with the childless group") << QList<qint64>{17, 202} << QList<qint64>{202, 17};
        QTest::newRow("nothing") << QList<qint64>{} << QList<qint64>{};
    }
    void theIdsASaveSends()
    {
        QFETCH(QList<qint64>, granted);
        QFETCH(QList<qint64>, sent);
        QList<PermissionAllRespone> t = tree();
        PermissionTree::tickFrom(t, granted);
        QCOMPARE(PermissionTree::selectedIds(t), sent);
        // Gathered afresh: a second gathering sends the same.
        QCOMPARE(PermissionTree::selectedIds(t), sent);
    }
};

QTEST_GUILESS_MAIN(TestRoleRecords)
#include "tst_rolerecords.moc"
