/*
 * Pins down how LastCompany and LastUser are stored, in binary and as JSON. A binary payload is a
 * count byte followed by numbered values; the tests write one through an adapter, cut it up with
 * pieces(), drop, add or replace fields, and put it together with join() to see what the adapter
 * makes of it. The JSON tests fix key order and how empty values and times are written. The last
 * tests go through LocalStore, where adapters are registered before the store is opened and a box
 * hands out shared record objects.
 */
#include "platform/record/recordio.h"
#include "platform/store/adapterregistry.h"
#include "platform/store/binaryreader.h"
#include "platform/store/binarywriter.h"
#include "platform/store/localstore.h"
#include "session/model/lastcompanyadapter.h"
#include "session/model/lastuseradapter.h"
#include "session/model/sessionadapters.h"

#include <QTemporaryDir>
#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {

/// A company with every field set, the empty-by-default ones included.
LastCompany fullCompany()
{
    // Designated initialisers must follow the order in which the struct declares its members.
    // Values that differ from the defaults, such as 2 and 3 for the unit price and quantity
    // scales, show whether a field was really read, and the two times cover both an offset of
    // +07:00 and UTC.
    return LastCompany{
        .id = 1024,
        .ownerName = QStringLiteral("Trần Thị Bích"),
        .deviceCode = QStringLiteral("M01"),
        .name = QStringLiteral("Cà phê Phố Cổ"),
        .phone = QStringLiteral("0901234567"),
        .address = QStringLiteral("12 Hàng Bạc, Hoàn Kiếm, Hà Nội"),
        .taxCode = QStringLiteral("0101234567"),
        .createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 0), Qt::OffsetFromUTC, 7 * 3600),
        .updateTime = QDateTime(QDate(2024, 6, 1), QTime(18, 30, 5), Qt::UTC),
        .taxAuthCodePrefix = QStringLiteral("C24TAA"),
        .invoicePattern = QStringLiteral("1C24TAA"),
        .invoiceType = 1,
        .discountType = 2,
        .deviceName = QStringLiteral("Quầy 1"),
        .roundScaleAmount = 0,
        .roundScaleUnitPrice = 2,
        .roundScaleQuantity = 3,
        .invoiceMethod = 0,
        .billexaUrl = QStringLiteral("https://hoadon.example.vn"),
        .billexaAccount = QStringLiteral("phoco"),
        .billexaPass = QStringLiteral("c2VhbGVk"),
        .ownerId = 77,
        .overStock = 1,
        .discountVat = 1,
        .isBuyer = 0,
        .taxReductionType = 1,
        .invDynamicDiscountName = 1,
        .voucherApply = 1,
        .combineVoucherApply = 0,
        .businessType = 4,
        .printWhenDishReady = true,
        .printWhenError = false,
        .printByArea = true,
        .displayConfig = QStringLiteral("[{\"code\":\"HOME\",\"active\":true}]"),
        .isParent = false,
        .defaultUser = 1,
        .refId = 9001,
        .service = QStringLiteral("SINVOICE"),
    };
}

// Writes a whole value, with the type id ahead of the payload, where calling an adapter's write()
// gives the payload alone. A failure is only logged, so the caller's checks have to catch it.
QByteArray writeRecord(const QVariant &v, const AdapterRegistry &adapters)
{
    BinaryWriter w(&adapters);
    if (!w.writeValue(v))
        qWarning() << w.error();
    return w.take();
}

// join() uses bytes alone; number is a copy for comparing and filtering. Changing number without
// the first byte of bytes has no effect on the joined payload.
struct Piece
{
    quint8 number;
    QByteArray bytes; // the number byte and its value
};

/// Splits a record payload (after the count byte) into its (number, value) pieces.
QList<Piece> pieces(const QByteArray &payload)
{
    // The reader is given no adapters, since skipValue() steps over values without building them.
    // Each slice starts before the number byte, so it can be put back unchanged.
    QList<Piece> out;
    BinaryReader r(payload);
    quint8 count = 0;
    r.readU8(count);
    for (int i = 0; i < count; ++i) {
        const qsizetype start = r.position();
        quint8 number = 0;
        r.readU8(number);
        r.skipValue();
        out.append({number, payload.mid(start, r.position() - start)});
    }
    // A payload that breaks off or can't be skipped gives an empty list, which then fails the
    // caller's check on size or order.
    return r.ok() ? out : QList<Piece>();
}

QByteArray join(const QList<Piece> &list)
{
    // The count is taken from the list, so it stays right after pieces are added or removed: 38
    // pieces less two are written with a count of 36. Being one byte, it can't hold more than 255.
    QByteArray out(1, char(list.size()));
    for (const auto &p : list)
        out.append(p.bytes);
    return out;
}

QByteArray text(const char *utf8)
{
    // The layout is a kind byte of 4, the length as four bytes with the lowest first, then the
    // text. "1024" becomes 04, 04 00 00 00, 31 32-bit length excluded, so nine bytes in all. The
    // length counts UTF-8 bytes, not characters, which matters for the Vietnamese texts.
    const QByteArray s(utf8);
    QByteArray out(1, '\x04');
    const quint32 n = quint32(s.size());
    out.append(char(n & 0xff)).append(char((n >> 8) & 0xff)).append(char((n >> 16) & 0xff)).append(char(n >> 24));
    return out + s;
}

} // namespace

// The registry is filled once, before the first test, and shared by them all; the tests afterwards
// only look adapters up in it.
class TestSessionRecords : public QObject
{
    Q_OBJECT

    AdapterRegistry m_adapters;

    // Expects a bare payload that starts at the count byte, and returns null if the adapter
    // rejects it. The reader's error text is passed out whether or not the read succeeded.
    std::shared_ptr<LastCompany> readCompany(const QByteArray &payload, QString *error = nullptr)
    {
        BinaryReader r(payload, &m_adapters);
        QVariant v;
        const bool ok = LastCompanyAdapter().read(r, v);
        if (error)
            *error = r.error();
        return ok ? v.value<std::shared_ptr<LastCompany>>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_adapters.add(std::make_shared<LastUserAdapter>()));
        QVERIFY(m_adapters.add(std::make_shared<LastCompanyAdapter>()));
    }

    void newCompanyHasTheConstructorDefaults()
    {
        // An optional holding 0 or an empty text is not the same as an empty optional. Only the
        // second kind is written as null, so these defaults show up in the stored form.
        const LastCompany c;
        QCOMPARE(c.businessType, std::optional<int>(0));
        QCOMPARE(c.roundScaleAmount, std::optional<int>(0));
        QCOMPARE(c.roundScaleUnitPrice, std::optional<int>(6));
        QCOMPARE(c.roundScaleQuantity, std::optional<int>(6));
        QVERIFY(c.deviceName.has_value());
        QCOMPARE(*c.deviceName, QString());
        QCOMPARE(c.overStock, std::optional<int>(0));
        QVERIFY(!c.invoiceType);
        QVERIFY(!c.createTime);
        QVERIFY(!c.id);
    }

    void adaptersAreEqualByClass()
    {
        const LastCompanyAdapter a, b;
        const LastUserAdapter u;
        QCOMPARE(a.typeId(), 51);
        QCOMPARE(u.typeId(), 50);
        QVERIFY(a == b);
        // Equal adapters must hash alike, or a hash container would treat two instances of one
        // class as different keys.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!(a == u));
    }

    void companyRoundTripWithFieldOrder()
    {
        const auto original = std::make_shared<LastCompany>(fullCompany());
        BinaryWriter w(&m_adapters);
        QVERIFY(LastCompanyAdapter().write(w, QVariant::fromValue(original)));
        const QByteArray payload = w.data();
        // All 38 fields are counted and written, and the count is the first byte of the payload.
        QCOMPARE(quint8(payload[0]), quint8(38));

        QList<int> order;
        for (const auto &p : pieces(payload))
            order.append(p.number);
        // The numbers are not in ascending order: 21 follows 0, and 9 to 12 come before 7 and 8.
        // The stored bytes depend on this sequence, so reordering the adapter's writes fails here
        // even if the record still reads back equal.
        const QList<int> expected{0, 21, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 7, 8, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23,
            24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
        QCOMPARE(order, expected);

        const auto back = readCompany(payload);
        QVERIFY(back);
        QVERIFY(*back == *original);
        // The offset needs its own check because QDateTime equality compares instants: 09:00 at
        // +07:00 equals 02:00 UTC, so a lost offset could go unnoticed.
        QCOMPARE(back->createTime->offsetFromUtc(), 7 * 3600);
    }

    void emptyFieldsStayEmpty()
    {
        // Fields written as null read back empty, not at the constructor defaults.
        auto c = std::make_shared<LastCompany>();
        // The three fields reset below would otherwise hold 0, an empty text and 6, so a read that
        // fell back to defaults would show.
        c->id = 5;
        c->businessType.reset();
        c->deviceName.reset();
        c->roundScaleUnitPrice.reset();
        BinaryWriter w(&m_adapters);
        QVERIFY(LastCompanyAdapter().write(w, QVariant::fromValue(c)));
        const auto back = readCompany(w.data());
        QVERIFY(back);
        QVERIFY(*back == *c);
        QVERIFY(!back->businessType);
        QVERIFY(!back->deviceName);
        QVERIFY(!back->roundScaleUnitPrice);
        QCOMPARE(back->roundScaleQuantity, std::optional<int>(6)); // it was written
    }

    void companyStoredWithoutAFieldReadsItEmpty()
    {
        BinaryWriter w(&m_adapters);
        QVERIFY(LastCompanyAdapter().write(w, QVariant::fromValue(std::make_shared<LastCompany>(fullCompany()))));
        // Starting from a full record means that the unit price was 2 before its piece is taken
        // out. It must then read back empty, neither 2 nor the default 6, while the quantity next
        // to it keeps its 3.
        QList<Piece> list = pieces(w.data());
        QCOMPARE(list.size(), 38);
        // As a record stored before fields 29 (business type) and 15 existed.
        list.removeIf([](const Piece &p) { return p.number == 29 || p.number == 15; });
        const auto back = readCompany(join(list));
        QVERIFY(back);
        QVERIFY(!back->businessType);
        QVERIFY(!back->roundScaleUnitPrice);
        QCOMPARE(back->roundScaleQuantity, std::optional<int>(3));
        QCOMPARE(back->service, std::optional<QString>(QStringLiteral("SINVOICE")));
    }

    void unknownFieldNumbersAreDropped()
    {
        BinaryWriter w(&m_adapters);
        QVERIFY(LastCompanyAdapter().write(w, QVariant::fromValue(std::make_shared<LastCompany>(fullCompany()))));
        // One unknown field goes into the middle and one at the end. The reader has to pass over
        // exactly their bytes, without an adapter for the second one's record, or the known fields
        // after the first would be misread.
        QList<Piece> list = pieces(w.data());
        // Fields of a later version: a text, a list holding a record of an unregistered type id 200.
        list.insert(3, {99, QByteArray(1, char(99)) + text("tương lai")});
        list.append({200,
            QByteArray::fromHex("c8"
                                "0601000000"
                                "09c8020000000000")});
        const auto back = readCompany(join(list));
        QVERIFY(back);
        QVERIFY(*back == fullCompany());
    }

    void wrongKindFailsTheRead()
    {
        BinaryWriter w(&m_adapters);
        QVERIFY(LastCompanyAdapter().write(w, QVariant::fromValue(std::make_shared<LastCompany>(fullCompany()))));
        QList<Piece> list = pieces(w.data());
        // The number byte stays 0 and the text is well formed, so only the kind of the value is
        // wrong. Although "1024" could be parsed as a number, the adapter must refuse it rather
        // than convert it.
        list[0].bytes = QByteArray(1, '\0') + text("1024"); // id as a text
        QString error;
        QVERIFY(!readCompany(join(list), &error));
        // The error names the field number, which tells which part of a stored record was
        // rejected.
        QVERIFY2(error.contains(QLatin1String("field 0")), qPrintable(error));
    }

    // With bytes written out by hand, a mistake made alike by the writer and the reader can't
    // cancel itself out, as it could in a round trip. Integers take eight bytes, lowest first, so
    // 00 04 followed by zeros is 1024.
    void userFromHandBuiltBytes()
    {
        // count 8; then number + value; field 5 null; an unknown field 12 between 2 and 3.
        const QByteArray payload = QByteArray::fromHex("08")
            + QByteArray::fromHex("00"
                                  "022a00000000000000") // 0 id: int 42
            + QByteArray::fromHex("01"
                                  "020004000000000000") // 1 comId: int 1024
            + QByteArray(1, '\x02') + text("Nguyễn Văn An")
            + QByteArray::fromHex("0c"
                                  "0101") // 12: unknown, a truth value
            + QByteArray(1, '\x03') + text("an.nguyen") + QByteArray(1, '\x04') + text("eyJhbGciOi.x.y")
            + QByteArray::fromHex("05"
                                  "00") // 5 role: null
            + QByteArray(1, '\x06') + text("1101,1301");
        BinaryReader r(payload, &m_adapters);
        QVariant v;
        QVERIFY2(LastUserAdapter().read(r, v), qPrintable(r.error()));
        // Reaching the end shows that the null and the unknown field were consumed in full, with
        // nothing left over for a following value to trip on.
        QVERIFY(r.atEnd());
        const auto user = v.value<std::shared_ptr<LastUser>>();
        QVERIFY(user);
        QCOMPARE(user->id, std::optional<qint64>(42));
        QCOMPARE(user->comId, std::optional<qint64>(1024));
        QCOMPARE(user->fullname, std::optional<QString>(QStringLiteral("Nguyễn Văn An")));
        QCOMPARE(user->username, std::optional<QString>(QStringLiteral("an.nguyen")));
        QCOMPARE(user->jwt, std::optional<QString>(QStringLiteral("eyJhbGciOi.x.y")));
        QVERIFY(!user->role);
        QCOMPARE(user->permissions, std::optional<QString>(QStringLiteral("1101,1301")));

        // Written back: count 7, fields 0..6 in order, the empty role as null.
        BinaryWriter w(&m_adapters);
        // The unknown field 12 isn't carried along: eight fields were read, and seven are written.
        QVERIFY(LastUserAdapter().write(w, v));
        QCOMPARE(quint8(w.data()[0]), quint8(7));
        QList<int> order;
        for (const auto &p : pieces(w.data()))
            order.append(p.number);
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        // Index 5 is field 5 because the order was checked just above. An empty field still takes
        // two bytes, its number and the null kind, instead of being left out.
        QCOMPARE(pieces(w.data())[5].bytes, QByteArray::fromHex("0500"));
    }

    void userRecordInsideAStoreValue()
    {
        // The values are given by position, so this depends on the declared order of the members;
        // the last one, permissions, is left empty.
        auto user = std::make_shared<LastUser>(LastUser{1, 2, QStringLiteral("Lê Văn Cường"), QStringLiteral("cuong"),
            QStringLiteral("jwt"), QStringLiteral("ADMIN"), std::nullopt});
        const QByteArray bytes = writeRecord(QVariant::fromValue(user), m_adapters);
        // The type id follows one leading byte, and readValue() uses it to find the adapter in the
        // registry. That is why this reader needs m_adapters, unlike the one in pieces().
        QCOMPARE(quint8(bytes[1]), quint8(50));
        BinaryReader r(bytes, &m_adapters);
        QVariant v;
        QVERIFY(r.readValue(v));
        QVERIFY(*v.value<std::shared_ptr<LastUser>>() == *user);
    }

    void companyJsonKeyOrderAndNullDate()
    {
        // Empty fields are written as null rather than omitted, and fields with defaults show
        // their value. The key order is separate from the binary field order: name, for instance,
        // follows id here.
        QCOMPARE(rec::toJsonText(LastCompany()),
            J("{'id':null,'name':null,'phone':null,'address':null,'taxcode':null,'device_code':null,"
              "'owner_name':null,'owner_id':null,'tax_auth_code_prefix':null,'invoice_pattern':null,"
              "'invoice_type':null,'discount_type':null,'invoice_method':null,'create_time':null,"
              "'update_time':null,'deviceName':'','roundScaleAmount':0,'roundScaleUnitPrice':6,"
              "'roundScaleQuantity':6,'billexaUrl':null,'billexaAccount':null,'billexaPass':null,"
              "'overStock':0,'discountVat':0,'isBuyer':0,'taxReductionType':0,'invDynamicDiscountName':0,"
              "'voucherApply':0,'combineVoucherApply':0,'businessType':0,'printWhenDishReady':null,"
              "'printWhenError':null,'printByArea':null,'displayConfig':null,'isParent':null,"
              "'defaultUser':null,'refId':null,'service':null}"));
    }

    void companyJsonWithValues()
    {
        // Times carry milliseconds even when these are zero, and keep their own offset: +07:00 is
        // spelled out, while UTC ends in Z.
        const QByteArray json = rec::toJsonText(fullCompany());
        QVERIFY(json.startsWith(J("{'id':1024,'name':'Cà phê Phố Cổ','phone':'0901234567',")));
        QVERIFY(
            json.contains(J("'create_time':'2024-05-07T09:00:00.000+07:00','update_time':'2024-06-01T18:30:05.000Z'")));
        QVERIFY(json.contains(J("'businessType':4,'printWhenDishReady':true,'printWhenError':false")));
        QVERIFY(json.endsWith(J("'isParent':false,'defaultUser':1,'refId':9001,'service':'SINVOICE'}")));
        // The JSON form reads back to the same record.
        const auto back = rec::fromJsonText<LastCompany>(json);
        QVERIFY(back);
        // Comparing the texts also covers the offsets of the times, which comparing QDateTime
        // values would not.
        QCOMPARE(rec::toJsonText(*back), json);
    }

    void userJsonKeyOrder()
    {
        // The empty role lies between two set fields and must keep its place in the output as
        // null.
        const LastUser u{7, 1024, QStringLiteral("Phạm Minh"), QStringLiteral("minh"), QStringLiteral("t"),
            std::nullopt, QStringLiteral("1101")};
        QCOMPARE(rec::toJsonText(u),
            J("{'id':7,'com_id':1024,'fullname':'Phạm Minh','username':'minh','jwt':'t',"
              "'role':null,'permissions':'1101'}"));
    }

    void registerAdaptersOnceOnly()
    {
        LocalStore store;
        QVERIFY(session::registerAdapters(store));
        QVERIFY(store.isAdapterRegistered(50));
        QVERIFY(store.isAdapterRegistered(51));
        // The second call stops at the user adapter, whose id 50 is already taken, and the store's
        // error text names that id.
        QVERIFY(!session::registerAdapters(store));
        QCOMPARE(store.lastErrorCode(), StoreError::AlreadyRegistered);
        QVERIFY2(store.lastError().contains(QLatin1String("50")), qPrintable(store.lastError()));
    }

    void boxHoldsTheVeryRecord()
    {
        // The record a reader holds is the box's object: a change is seen at once, and is durable
        // only once the record is put again.
        QTemporaryDir dir;
        {
            // The block ends the life of this store and its box before the same directory is
            // opened again, so the next block reads what was stored and not this object.
            LocalStore store;
            QVERIFY(session::registerAdapters(store));
            QVERIFY(store.open(dir.path()));
            auto box = store.openBox(QStringLiteral("Tillora"));
            QVERIFY(box);
            QVERIFY(box->put("key_last_company", QVariant::fromValue(std::make_shared<LastCompany>(fullCompany()))));
            const auto held = box->getRecord<LastCompany>("key_last_company");
            QVERIFY(held);
            held->invoicePattern = QStringLiteral("2C24TBB");
            // Both reads must give the same address; with a copy for each reader, the change made
            // through held would be lost on the others.
            QCOMPARE(box->getRecord<LastCompany>("key_last_company").get(), held.get());
            QCOMPARE(*box->getRecord<LastCompany>("key_last_company")->invoicePattern, QStringLiteral("2C24TBB"));
        }
        {
            // The pattern put into the box was 1C24TAA, and the later change through held was made
            // in memory alone. Destroying the first store must not have written it.
            LocalStore store;
            QVERIFY(session::registerAdapters(store));
            QVERIFY(store.open(dir.path()));
            auto box = store.openBox(QStringLiteral("Tillora"));
            QVERIFY(box);
            const auto read = box->getRecord<LastCompany>("key_last_company");
            QVERIFY(read);
            QCOMPARE(*read->invoicePattern, QStringLiteral("1C24TAA")); // never put again
            read->invoicePattern = QStringLiteral("2C24TBB");
            QVERIFY(box->put("key_last_company", QVariant::fromValue(read)));
        }
        // A third store is needed to show that the second put() reached the disk, since the box
        // above would have returned the changed object either way.
        LocalStore store;
        QVERIFY(session::registerAdapters(store));
        QVERIFY(store.open(dir.path()));
        auto box = store.openBox(QStringLiteral("Tillora"));
        QCOMPARE(*box->getRecord<LastCompany>("key_last_company")->invoicePattern, QStringLiteral("2C24TBB"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSessionRecords)
#include "tst_sessionrecords.moc"
