// The company-management records against the back-end's JSON: the keys a store and an owner
// company read (absent and null keys take their defaults), the order they are written in, the
// body of a store's creation and update (an empty phone as null, an empty address or description
// as an empty text), the owner path, and the store list grouped by owner company.
#include "list/companygroups.h"
#include "model/companybaserequest.h"
#include "model/companyowner.h"
#include "values/apiurlcompanymanage.h"

#include "platform/record/recordio.h"

#include <QTest>

using namespace qorv;
using namespace qorv::company;

namespace {
// Name and tax code are built from the ids so that tests can predict them: store(101, 501, ...) is
// named "Cửa hàng 101" and its owner's tax code is "MST-501". Fields not set here keep the
// record's defaults.
Company store(qint64 id, qint64 ownerId, const QString &ownerName, bool parent = false, bool current = false)
{
    Company c;
    c.id = id;
    c.name = QStringLiteral("Cửa hàng %1").arg(id);
    c.comOwnerId = ownerId;
    c.comOwnerName = ownerName;
    c.comOwnerTaxCode = QStringLiteral("MST-%1").arg(ownerId);
    c.parent = parent;
    c.isCurrent = current;
    return c;
}

/// A row as "H<owner>:<badge>" for a header ("+" when open) or "S<id>" for a store.
QStringList shape(const QList<CompanyListRow> &rows)
{
    QStringList out;
    for (const CompanyListRow &r : rows) {
        out << (r.header ? QStringLiteral("H%1:%2%3").arg(r.comOwnerId).arg(r.branchCount).arg(r.open ? "+" : "")
                         : QStringLiteral("S%1").arg(r.id));
    }
    return out;
}
} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// it is named after, which then runs once per row and fetches its columns by name.
class TestCompanyRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStoreReadsAndWritesItsTwelveKeys()
    {
        // The keys stand in a different order from the one expected on writing, so this also shows
        // that reading does not depend on key order.
        const QByteArray json = R"({"parent":false,"comOwnerId":501,"ownerName":"Trần Minh Khoa",)"
                                R"("comOwnerTaxCode":"8888000001","comOwnerName":"Công ty Gió Biển","businessId":2,)"
                                R"("description":"Mở cửa 6h","phone":"0203 3812 345","address":"12 Trần Hưng Đạo",)"
                                R"("name":"Cà phê Gió Biển","id":101,"isCurrent":true})";
        const auto c = rec::fromJsonText<Company>(json);
        QVERIFY(c);
        QCOMPARE(c->id, 101);
        QVERIFY(c->isCurrent);
        QCOMPARE(c->businessId, 2);
        QCOMPARE(c->comOwnerId, 501);
        QCOMPARE(c->description, QStringLiteral("Mở cửa 6h"));
        // The comparison is byte for byte, so moving, renaming or dropping a key in the record's
        // output fails here even when the values are right.
        QCOMPARE(c->toJson(),
            QByteArray(R"({"isCurrent":true,"id":101,"name":"Cà phê Gió Biển","address":"12 Trần Hưng Đạo",)"
                       R"("phone":"0203 3812 345","description":"Mở cửa 6h","businessId":2,)"
                       R"("comOwnerName":"Công ty Gió Biển","ownerName":"Trần Minh Khoa",)"
                       R"("comOwnerTaxCode":"8888000001","comOwnerId":501,"parent":false})"));
    }

    void absentAndNullKeysTakeTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Both rows share the same checks: a key sent as null has to end up like a key that was
        // not sent at all.
        QTest::newRow("absent") << QByteArray(R"({"name":"Chi nhánh"})");
        QTest::newRow("null") << QByteArray(R"({"name":"Chi nhánh","isCurrent":null,"parent":null,"id":null,)"
                                            R"("businessId":null,"comOwnerId":null,"address":null,"phone":null})");
    }
    void absentAndNullKeysTakeTheDefaults()
    {
        QFETCH(QByteArray, json);
        const auto c = rec::fromJsonText<Company>(json);
        // A null for a number or a flag must not make the whole read fail; the record still comes
        // back with its name.
        QVERIFY(c);
        QCOMPARE(c->name, QStringLiteral("Chi nhánh"));
        QCOMPARE(c->isCurrent, false);
        QCOMPARE(c->parent, false);
        QCOMPARE(c->id, 0);
        QCOMPARE(c->businessId, 0);
        QCOMPARE(c->comOwnerId, 0);
        // QString equality treats a null and an empty text as the same, so these two checks accept
        // either.
        QCOMPARE(c->address, QString());
        QCOMPARE(c->phone, QString());
    }

    void anOwnerWithoutStores_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no key") << QByteArray(R"({"id":501,"name":"Gió Biển","taxCode":"8888000001"})");
        QTest::newRow("null") << QByteArray(R"({"id":501,"name":"Gió Biển","taxCode":"8888000001","companies":null})");
    }
    void anOwnerWithoutStores()
    {
        QFETCH(QByteArray, json);
        // The source has no ownerName, yet the expected output further down holds it as an empty
        // text: a missing text is written as "" and not left out. The stores are read but not
        // written back.
        const auto owner = rec::fromJsonText<CompanyOwner>(json);
        QVERIFY(owner);
        QVERIFY(owner->companies.isEmpty());
        // It writes its four own keys only.
        QCOMPARE(owner->toJson(), QByteArray(R"({"id":501,"name":"Gió Biển","taxCode":"8888000001","ownerName":""})"));
        // Rows come from the stores, not from the list of open owners: opening 501 without a store
        // of its own gives no header either.
        QVERIFY(CompanyGroups::rows({}, {501}).isEmpty());
    }

    void anOwnerReadsItsStores()
    {
        // The second store has the owner's own id, 501, and the parent flag. Reading keeps this
        // entry in the list; it is CompanyGroups::rows that leaves it out of the rows.
        const auto owner = rec::fromJsonText<CompanyOwner>(
            R"({"id":501,"name":"Gió Biển","taxCode":"8888000001","ownerName":"Trần Minh Khoa",)"
            R"("companies":[{"id":101,"name":"Cà phê"},{"id":501,"name":"Gió Biển","parent":true}]})");
        QVERIFY(owner);
        QCOMPARE(owner->companies.size(), 2);
        QCOMPARE(owner->companies.at(1).parent, true);
        QCOMPARE(owner->ownerName, QStringLiteral("Trần Minh Khoa"));
    }

    void theBodyOfASave_data()
    {
        // The two ids travel as QVariant because an invalid one can stand for "no id", which a
        // plain number column could not tell from 0.
        QTest::addColumn<QVariant>("ownerId");
        QTest::addColumn<QVariant>("comId");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QByteArray>("json");
        // Blank input differs by field: a phone of three spaces becomes null, while an address of
        // two spaces becomes an empty text. A creation has no store id yet, so comId is written as
        // null and not left out.
        QTest::newRow("a creation, empty phone, address and description")
            << QVariant(501) << QVariant() << QStringLiteral("   ")
            << QByteArray(R"({"comOwnerId":501,"comId":null,"name":"Chi nhánh Bãi Cháy","address":"",)"
                          R"("phone":null,"description":""})");
        // The spaces around the phone are cut before it is written: " 0912345678 " goes out as
        // "0912345678".
        QTest::newRow("an update with a phone")
            << QVariant(501) << QVariant(102) << QStringLiteral(" 0912345678 ")
            << QByteArray(R"({"comOwnerId":501,"comId":102,"name":"Chi nhánh Bãi Cháy","address":"",)"
                          R"("phone":"0912345678","description":""})");
        QTest::newRow("no owner") << QVariant() << QVariant() << QString()
                                  << QByteArray(R"({"comOwnerId":null,"comId":null,"name":"Chi nhánh Bãi Cháy",)"
                                                R"("address":"","phone":null,"description":""})");
    }
    void theBodyOfASave()
    {
        QFETCH(QVariant, ownerId);
        QFETCH(QVariant, comId);
        QFETCH(QString, phone);
        QFETCH(QByteArray, json);
        // Validity decides, not the value: a valid 0 would stay 0 and only an invalid variant
        // becomes an empty optional.
        const auto optionalOf
            = [](const QVariant &v) { return v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt; };
        // Name, address and description are the same for each row, so the expected bodies differ
        // only in ids and phone. The name's outer spaces must be gone in the output, and the
        // description passed as {} is written as "".
        const CompanyBaseRequest body = CompanyBaseRequest::fromForm(optionalOf(ownerId), optionalOf(comId),
            QStringLiteral("  Chi nhánh Bãi Cháy "), QStringLiteral("  "), phone, {});
        QCOMPARE(body.toJson(), json);
    }

    void theOwnerPath_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<QString>("path");
        QTest::newRow("a user") << qint64(1) << QStringLiteral("/api/page/company/get-company-owner/1");
        // This id does not fit in 32 bits, so a narrowing anywhere on the way to the path would
        // change its digits.
        QTest::newRow("a large id") << qint64(12345678901)
                                    << QStringLiteral("/api/page/company/get-company-owner/12345678901");
        // An id of 0 is not special: it still gives a full path ending in /0.
        QTest::newRow("no user") << qint64(0) << QStringLiteral("/api/page/company/get-company-owner/0");
    }
    void theOwnerPath()
    {
        QFETCH(qint64, userId);
        QFETCH(QString, path);
        QCOMPARE(ApiUrlCompanyManage::urlGetCompanyOwner(userId), path);
    }

    void aStoreThroughARouteArgument()
    {
        const Company c = store(102, 501, QStringLiteral("Gió Biển"));
        // The record must survive the trip through a variant map with its fields equal. An invalid
        // variant, as when no argument was passed, gives a default company instead of an error.
        QCOMPARE(Company::fromVariant(c.toVariantMap()), c);
        QCOMPARE(Company::fromVariant(QVariant()), Company{});
    }

    void theGroupedList_data()
    {
        QTest::addColumn<QList<Company>>("stores");
        QTest::addColumn<QList<qint64>>("open");
        QTest::addColumn<QStringList>("rows");
        const QString a = QStringLiteral("An Phát");
        const QString b = QStringLiteral("Bình Minh");
        // Owner 20 comes first in the input but "An Phát" sorts before "Bình Minh", so owner 10
        // leads. Stores 1 and 3 share owner 20, hence its badge of 2.
        QTest::newRow("closed groups, sorted by owner name") << QList<Company>{store(1, 20, b), store(2, 10, a),
            store(3, 20, b)} << QList<qint64>{} << QStringList{"H10:1", "H20:2"};
        // Only the groups are sorted; inside the open group stores 1 and 3 keep their input order.
        QTest::newRow("an open group shows its stores in list order") << QList<Company>{store(1, 20, b),
            store(2, 10, a), store(3, 20, b)} << QList<qint64>{20} << QStringList{"H10:1", "H20:2+", "S1", "S3"};
        // Store 10 has its owner's id and the parent flag, so it gets no row and is not counted:
        // three stores give a badge of 2.
        QTest::newRow("the owner's own entry is hidden and not a branch") << QList<Company>{store(1, 10, a),
            store(10, 10, a, true), store(2, 10, a)} << QList<qint64>{10} << QStringList{"H10:2+", "S1", "S2"};
        // Hiding the own entry does not remove the group: the header stays, open, with a badge of
        // 0 and no rows under it.
        QTest::newRow("an owner with only its own entry")
            << QList<Company>{store(10, 10, a, true)} << QList<qint64>{10} << QStringList{"H10:0+"};
        QTest::newRow("three stores, none its own entry") << QList<Company>{store(1, 10, a), store(2, 10, a),
            store(3, 10, a)} << QList<qint64>{10} << QStringList{"H10:3+", "S1", "S2", "S3"};
        // Groups are keyed by owner id, not by name. Grouping by name would merge these into one
        // header with a badge of 3.
        QTest::newRow("two owners of the same name keep their own groups") << QList<Company>{store(1, 10, a),
            store(2, 30, a), store(3, 10, a)} << QList<qint64>{30} << QStringList{"H10:2", "H30:1+", "S2"};
        // Names compare by character code, not by language rules: "Z" (90) comes before "a" (97),
        // so "Zeta" leads "an".
        QTest::newRow("upper case sorts before lower case")
            << QList<Company>{store(1, 10, QStringLiteral("an")), store(2, 20, QStringLiteral("Zeta"))}
            << QList<qint64>{} << QStringList{"H20:1", "H10:1"};
        QTest::newRow("nothing") << QList<Company>{} << QList<qint64>{10} << QStringList{};
    }
    void theGroupedList()
    {
        QFETCH(QList<Company>, stores);
        QFETCH(QList<qint64>, open);
        QFETCH(QStringList, rows);
        const QList<CompanyListRow> built = CompanyGroups::rows(stores, open);
        QCOMPARE(shape(built), rows);
        // Sorting and hiding shift the rows, so a row's position says nothing about its store.
        // storeIndex has to point into the list passed in: with owner 20 open in the second case,
        // row S3 must lead back to index 2.
        for (const CompanyListRow &r : built) {
            if (!r.header)
                QCOMPARE(stores.at(r.storeIndex).id, r.id);
        }
    }

    void aHeaderAndARowCarryWhatTheyShow()
    {
        // The last argument marks the store as current, and that flag is expected on the store's
        // row. One store in an open group makes two rows: its header, then itself.
        const QList<CompanyListRow> rows
            = CompanyGroups::rows({store(101, 501, QStringLiteral("Gió Biển"), false, true)}, {501});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).comOwnerName, QStringLiteral("Gió Biển"));
        QCOMPARE(rows.at(0).comOwnerTaxCode, QStringLiteral("MST-501"));
        QCOMPARE(rows.at(1).name, QStringLiteral("Cửa hàng 101"));
        QVERIFY(rows.at(1).isCurrent);
        QCOMPARE(rows.at(1).storeIndex, 0);
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so moc's output has to be included after it;
// without that include its meta-object code would be missing at link time.
QTEST_MAIN(TestCompanyRecords)
#include "tst_companyrecords.moc"
