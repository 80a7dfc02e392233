// The promotion repository over the in-process stand-in: what each call sends (path, method,
// query or body byte for byte, the session's store), what it reads back (the stored promotion as
// the records read it, a percent tier still a percent), the refusal envelope as it came, and the
// calls that are not sent.
#include "repository/voucherrepository.h"

#include "controller/basegetxcontroller.h"
#include "platform/record/recordio.h"
#include "script.h"
#include "storetestsession.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {
// The store every test enters in init(). Repository calls are expected to send it as comId without
// being given it.
constexpr qint64 kCafe = 101;

// A valid new promotion: it has no id, which create needs to send as null and which makes update
// and delete refuse it. The code is a parameter so that a test can provoke a clash with a seeded
// one.
VoucherResponse weekendSale(const QString &code = QStringLiteral("KM20"))
{
    VoucherResponse v;
    v.code = code;
    v.name = QStringLiteral("Giảm giá cuối tuần");
    // The time of day is there on purpose: the request carries the date alone, so 09:30 is lost on
    // the way.
    v.startTime = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
    v.endTime = QDateTime(QDate(2099, 3, 31), QTime(0, 0));
    v.status = 1;
    v.type = 100;
    // Runs from 100000 to 500000 at 15 percent. Unlike the next tier it sets no discountType, and
    // it still has to come back as a percent.
    PromotionCondition percent = PromotionCondition::fromType(PromotionTypeEnum::t100);
    percent.minValue = 100000;
    percent.maxValue = 500000;
    percent.discountPercent = 15;
    // Starts at 500001, one above the end of the first tier, so the two do not overlap. Its
    // maxValue stays unset and must read back as missing, not as 0.
    PromotionCondition amount = PromotionCondition::fromType(PromotionTypeEnum::t100);
    amount.discountType = PromotionCondition::ByAmount;
    amount.minValue = 500001;
    amount.discountValue = 50000;
    v.conditions = {percent, amount};
    PromotionExtTimeCondition days;
    days.type = PromotionExtTimeCondition::kDays;
    days.birthday = true;
    v.extTimeConditions = {days};
    v.differentExtConditions = PromotionDiffExtCondition{true, true};
    return v;
}
} // namespace

// Each test gets its own session, owner and repository over one shared server. The exact request
// counts rely on a fresh start: notSent expects nothing at kCreate although earlier tests post
// there, and KM20 can be created in several tests although a code may exist only once.
class TestVoucherRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> session;
    // The repository is built on a plain pointer to this controller, so the controller has to
    // outlive it.
    ClosingPtr<BaseGetxController> owner;
    std::unique_ptr<VoucherRepository> repo;

    // The requests recorded for exactly this path, oldest first. For calls that name a promotion,
    // the id is part of the path.
    [[nodiscard]] QList<backend::RecordedRequest> sent(const QString &path) const { return server.requestsTo(path); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        // A store has to be entered before the calls below: with none in the session the
        // repository sends nothing.
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        owner->onInit();
        repo = std::make_unique<VoucherRepository>(owner.get(), AppInfor::instance());
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the repository uses the owner, and both were
        // made under the session.
        repo.reset();
        owner.reset();
        session.reset();
    }

    void pageQueryAndRows()
    {
        // Page 0, three rows, and a keyword with a diacritic, so the check below also covers the
        // encoding of the query.
        const auto page = finish(repo->getVouchers(VoucherRequest{0, 3, QStringLiteral("giảm")}));
        // The result is an optional: empty without a usable answer, otherwise an envelope whose
        // status may still be false. Both are checked before the data is read.
        QVERIFY(page && page->status);
        const auto asked = sent(VoucherRepository::kPage);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("GET"));
        QCOMPARE(asked.first().queryValue("type"), QStringLiteral("2"));
        QCOMPARE(asked.first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.first().queryValue("size"), QStringLiteral("3"));
        QCOMPARE(asked.first().queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(asked.first().queryValue("keyword"), QStringLiteral("giảm"));
        // Newest first: KM09, KM08, KM07 of the seed, read as promotions of the café.
        QCOMPARE(page->data.size(), 3);
        QCOMPARE(page->data.at(2).code, QStringLiteral("KM07"));
        const VoucherResponse &km07 = page->data.at(2);
        QCOMPARE(km07.comId, kCafe);
        // A date without a time reads as midnight.
        QCOMPARE(km07.startTime, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        QCOMPARE(km07.promotionType(), PromotionTypeEnum::t100);
        // The seed's tiers carry no discount kind: 5 % stays a percent, 20.000 an amount.
        QCOMPARE(km07.conditions.size(), 2);
        QVERIFY(km07.conditions.at(0).isPercent());
        QCOMPARE(km07.conditions.at(0).discountPercent, 5);
        QVERIFY(!km07.conditions.at(1).isPercent());
        QCOMPARE(km07.conditions.at(1).discountValue, 20000);
        // The count covers all matches and not just this page, so it may be larger than the three
        // rows asked for.
        QVERIFY(page->count >= 3);
    }

    void createSendsTheFourteenKeys()
    {
        const VoucherResponse v = weekendSale();
        const auto answer = finish(repo->createVoucher(v));
        QVERIFY(answer && answer->status);
        const auto asked = sent(VoucherRepository::kCreate);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("POST"));
        // Compares the body with the record's own text, which shows that the repository passes it
        // on unchanged with the session's store. A change in the record's writer would alter both
        // sides, so the literal start and end below pin the format itself.
        QCOMPARE(asked.first().body, v.toJsonText(kCafe));
        // A new promotion sends its id as null rather than leaving the key out, and both times are
        // cut to their dates.
        QVERIFY(asked.first().body.startsWith(J("{'id':null,'code':'KM20','name':'Giảm giá cuối tuần',"
                                                "'startTime':'2024-03-01','endTime':'2099-03-31','applyType':'',")));
        QVERIFY(asked.first().body.endsWith(J(",'comId':101}")));
    }

    void storedPromotionReadsBack()
    {
        QVERIFY(finish(repo->createVoucher(weekendSale()))->status);
        // With a page size of one and the new code as keyword, the single row has to be the
        // promotion just created.
        const auto page = finish(repo->getVouchers(VoucherRequest{0, 1, QStringLiteral("KM20")}));
        QVERIFY(page && page->data.size() == 1);
        const VoucherResponse stored = page->data.first();
        // The record was sent without an id, so this one was given by the back-end. It is
        // dereferenced further down.
        QVERIFY(stored.id);
        // Only the dates are compared, because the 09:30 of the record was never sent.
        QCOMPARE(stored.startTime.date(), QDate(2024, 3, 1));
        QCOMPARE(stored.endTime.date(), QDate(2099, 3, 31));
        QVERIFY(stored.birthday());
        QCOMPARE(stored.differentExtConditions, (PromotionDiffExtCondition{true, true}));
        // The history must be present and empty, which is not the same as missing.
        QVERIFY(stored.historyUsage && stored.historyUsage->isEmpty());
        // The percent tier comes back as a percent of 15, the amount tier as 50.000.
        QCOMPARE(stored.conditions.size(), 2);
        QVERIFY(stored.conditions.at(0).isPercent());
        QCOMPARE(stored.conditions.at(0).discountPercent, 15);
        QCOMPARE(stored.conditions.at(0).minValue, 100000);
        QCOMPARE(stored.conditions.at(0).maxValue, 500000);
        QVERIFY(!stored.conditions.at(1).isPercent());
        QCOMPARE(stored.conditions.at(1).discountValue, 50000);
        QCOMPARE(stored.conditions.at(1).maxValue, std::nullopt);

        const auto one = finish(repo->getVoucherById(*stored.id));
        QVERIFY(one && one->status && one->data);
        QCOMPARE(one->data->code, QStringLiteral("KM20"));
        // The page and the lookup by id have to read the tiers alike, so a form may start from
        // either.
        QCOMPARE(one->data->conditions, stored.conditions);
        QCOMPARE(sent(VoucherRepository::kById + QString::number(*stored.id)).size(), 1);
    }

    void updateAndDelete()
    {
        QVERIFY(finish(repo->createVoucher(weekendSale()))->status);
        // Read back first, because an update needs the id that the record from weekendSale()
        // lacks.
        VoucherResponse stored = finish(repo->getVouchers(VoucherRequest{0, 1, QStringLiteral("KM20")}))->data.first();
        stored.name = QStringLiteral("Giảm giá thứ bảy");
        const auto updated = finish(repo->updateVoucher(stored));
        QVERIFY(updated && updated->status);
        const auto asked = sent(VoucherRepository::kUpdate);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("PUT"));
        // Where create sends "id":null, update starts its body with the number.
        QVERIFY(asked.first().body.startsWith(QStringLiteral("{\"id\":%1,").arg(*stored.id).toUtf8()));
        // Asks the server again, so the new name is shown to be stored and not merely accepted.
        QCOMPARE(finish(repo->getVoucherById(*stored.id))->data->name, QStringLiteral("Giảm giá thứ bảy"));

        const QString deletePath = VoucherRepository::kDelete + QString::number(*stored.id);
        const auto deleted = finish(repo->deleteVoucher(stored));
        QVERIFY(deleted && deleted->status);
        QCOMPARE(sent(deletePath).size(), 1);
        QCOMPARE(sent(deletePath).first().method, QByteArray("PUT"));
        // Delete is a PUT with nothing in its body; the path alone names the promotion.
        QCOMPARE(sent(deletePath).first().body, QByteArray());
        // The promotion is not removed: it can still be fetched by its id and now has the status
        // Deleted. Lists therefore have to leave such rows out themselves.
        QCOMPARE(finish(repo->getVoucherById(*stored.id))->data->status, int(VoucherResponse::Deleted));
    }

    void deletePathOfOneId()
    {
        VoucherResponse v;
        // The id is all a delete needs; the other fields stay at their defaults.
        v.id = 57;
        const auto answer = finish(repo->deleteVoucher(v));
        QVERIFY(answer);
        QCOMPARE(answer->status, false); // the stand-in has no promotion 57
        // Written out in full and not built from kDelete, so a change to that constant is noticed
        // here.
        const auto asked = sent(QStringLiteral("/api/client/page/voucher/delete/57"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("PUT"));
        QVERIFY(asked.first().body.isEmpty());
    }

    void refusalComesAsItCame()
    {
        // The seed has KM07, so the lower-case code clashes with it: the back-end ignores case
        // when it looks for duplicates.
        const auto answer = finish(repo->createVoucher(weekendSale(QStringLiteral("km07"))));
        QVERIFY(answer);
        // A refusal is still an answer: the envelope arrives with status false, its reason and its
        // coded message, unlike the empty result of a lost connection.
        QCOMPARE(answer->status, false);
        QCOMPARE(answer->reason, QStringLiteral("Mã chương trình đã tồn tại"));
        QCOMPARE(answer->message.first().code, QStringLiteral("VOUCHER_CODE_EXISTED"));
    }

    void noAnswerIsNoEnvelope()
    {
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate).fault(backend::Fault::DropConnection));
        // A dropped connection gives an empty result, so a caller can tell it from a refusal.
        QCOMPARE(finish(repo->createVoucher(weekendSale())), std::nullopt);
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage)
                             .json(QByteArray("{\"status\":true,\"data\":[{\"id\":\"x\"}]}")));
        // An id that is not a number makes the whole page unreadable. The result is empty,
        // although the envelope said status true.
        QCOMPARE(finish(repo->getVouchers(VoucherRequest{})), std::nullopt);
    }

    void notSent()
    {
        // Without an id, an update or delete has nothing to name.
        QCOMPARE(finish(repo->updateVoucher(weekendSale())), std::nullopt);
        // The path of a delete ends in the id, so without one there is no path whose requests
        // could be counted as for the update below.
        QCOMPARE(finish(repo->deleteVoucher(weekendSale())), std::nullopt);
        QCOMPARE(sent(VoucherRepository::kUpdate).size(), 0);
        // Without a store in the session, nothing at all.
        VoucherRepository storeless(owner.get(), [] { return std::optional<qint64>(); });
        // This repository is handed a function that yields no store. The goods lookup is held back
        // just like the calls on promotions.
        QCOMPARE(finish(storeless.createVoucher(weekendSale())), std::nullopt);
        QCOMPARE(finish(storeless.getVouchers(VoucherRequest{})), std::nullopt);
        QCOMPARE(finish(storeless.getProducts(ProductRequest{})), std::nullopt);
        // An empty result alone could also mean a lost connection; the zero counts show that
        // nothing was sent.
        QCOMPARE(sent(VoucherRepository::kCreate).size(), 0);
        QCOMPARE(sent(VoucherRepository::kPage).size(), 0);
        QCOMPARE(sent(VoucherRepository::kProducts).size(), 0);
    }

    void applicationRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("rows");
        // The second row has a null id and neither voucherId nor totalCustomer, to show what
        // missing keys read as.
        QTest::newRow("card kinds") << 1
                                    << J("[{'id':5,'voucherId':16,'cardId':1,'cardName':'Thẻ Vàng','totalCustomer':3},"
                                         "{'id':null,'cardId':2,'cardName':'Thẻ Bạc'}]");
        QTest::newRow("customers") << 2
                                   << J("[{'id':9,'voucherId':16,'customerId':2,'customerName':'Lan','taxCode':'0101',"
                                        "'code2':7},{'customerId':3,'customerName':'Đức','taxCode':null}]");
    }

    void applicationRows()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, rows);
        // The script answers with the rows whatever the query says, so the query is checked
        // separately below.
        server.addScript(backend::Script::on("GET", VoucherRepository::kApplies)
                             .json("{\"status\":true,\"count\":2,\"data\":" + rows + "}"));
        ApplyRequest request;
        request.type = type;
        request.voucherId = 16;
        // Sent as "Lan": the repository trims the keyword, so callers may pass it as typed.
        request.keyword = QStringLiteral("  Lan ");
        const auto page = finish(repo->getApplies(request));
        QVERIFY(page && page->status);
        const auto asked = sent(VoucherRepository::kApplies).first();
        QCOMPARE(asked.queryValue("type"), QString::number(type));
        QCOMPARE(asked.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(asked.queryValue("voucherId"), QStringLiteral("16"));
        QCOMPARE(asked.queryValue("keyword"), QStringLiteral("Lan"));
        // Neither getDefault nor the size was set in the request; both are the record's defaults.
        QCOMPARE(asked.queryValue("getDefault"), QStringLiteral("false"));
        QCOMPARE(asked.queryValue("size"), QStringLiteral("20"));
        QCOMPARE(page->data.size(), 2);
        if (type == 1) {
            // The requested type decides which alternative a row is read as. std::get throws if
            // the row holds the other one.
            const auto &first = std::get<ApplyCard>(page->data.at(0));
            QCOMPARE(first.voucherId, 16);
            QCOMPARE(first.totalCustomer, 3);
            const auto &second = std::get<ApplyCard>(page->data.at(1));
            QCOMPARE(second.voucherId, std::nullopt);
            // A missing count reads as 0, while a missing voucherId stays empty, so "none" and
            // "not said" are kept apart only for the latter.
            QCOMPARE(second.totalCustomer, 0);
        } else {
            const auto &first = std::get<ApplyCustomer>(page->data.at(0));
            QCOMPARE(first.customerId, 2);
            // Kept as the JSON value that came: "0101" stays a string with its leading zero, and
            // code2 stays the number 7.
            QCOMPARE(first.taxCode, QJsonValue(QStringLiteral("0101")));
            QCOMPARE(first.code2, QJsonValue(7));
            QCOMPARE(std::get<ApplyCustomer>(page->data.at(1)).voucherId, std::nullopt);
        }
    }

    void applyBodies()
    {
        ApplyResponse changed;
        changed.voucherId = 16;
        changed.applyType = ApplyRequest::Customers;
        // The first item has an id of its own, 9, for customer 2. The second has none yet and must
        // be sent as "id":null, not left out.
        changed.applyItem = {ApplyItem{9, 2}, ApplyItem{std::nullopt, 3}};
        server.addScript(backend::Script::on("POST", VoucherRepository::kApply).json(QByteArray("{\"status\":true}")));
        QVERIFY(finish(repo->applyVoucher(changed))->status);
        // Compared byte for byte, so the order of the keys counts too. checkAllType was not set
        // and goes out as null.
        QCOMPARE(sent(VoucherRepository::kApply).first().body,
            J("{'comId':101,'voucherId':16,'checkAllType':null,'applyType':2,'applyItem':[{'id':9,'applyId':2},"
              "{'id':null,'applyId':3}]}"));

        ApplyResponse all;
        all.voucherId = 16;
        // Only this and the voucher are set. The body below shows the defaults of the rest:
        // applyType 1 and an empty applyItem list.
        all.checkAllType = 1;
        server.addScript(backend::Script::on("POST", VoucherRepository::kApplyAll)
                             .json(QByteArray("{\"status\":false,\"reason\":\"Không có quyền\"}")));
        const auto refused = finish(repo->applyVouchers(all));
        QVERIFY(refused);
        QCOMPARE(refused->status, false);
        QCOMPARE(refused->reason, QStringLiteral("Không có quyền"));
        // The two apply calls differ by one letter in their names but post to different paths,
        // kApply and kApplyAll, with the same set of keys.
        QCOMPARE(sent(VoucherRepository::kApplyAll).first().body,
            J("{'comId':101,'voucherId':16,'checkAllType':1,'applyType':1,'applyItem':[]}"));
    }

    void goodsLookups()
    {
        ProductRequest request;
        request.keyword = QStringLiteral("bánh");
        request.comId = 999; // the session's store is sent whatever the record holds
        const auto products = finish(repo->getProducts(request));
        QVERIFY(products && products->status);
        QCOMPARE(sent(VoucherRepository::kProducts).first().method, QByteArray("POST"));
        // Products are asked for by POST with the whole record as the body, unset fields included;
        // the groups further down use a GET with a query.
        QCOMPARE(sent(VoucherRepository::kProducts).first().body,
            J("{'ids':[],'groupIds':[],'page':0,'size':20,'keyword':'bánh','isDefault':false,'comId':101}"));
        QVERIFY(!products->data.isEmpty());
        QVERIFY(products->data.first().productProductUnitId > 0);

        const auto groups = finish(repo->getProductGroups(ProductRequest{}));
        QVERIFY(groups && groups->status);
        const auto groupAsk = sent(VoucherRepository::kGroups).first();
        QCOMPARE(groupAsk.method, QByteArray("GET"));
        QCOMPARE(groupAsk.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(groupAsk.queryValue("size"), QStringLiteral("20"));
        QCOMPARE(groups->data.first().name, QStringLiteral("Cà phê"));
        // A missing productCount becomes -1, which no size can equal, so the comparison fails
        // instead of passing by chance.
        QCOMPARE(groups->data.first().productIds.size(), qsizetype(groups->data.first().productCount.value_or(-1)));

        ProductRequest byIds;
        // The repeated 4 is sent as it stands, without removing duplicates. The answer still holds
        // each group once, 4 before 2, in the order first asked for.
        byIds.ids = {4, 2, 4};
        const auto named = finish(repo->getProductGroupsById(byIds));
        QVERIFY(named && named->status);
        QCOMPARE(sent(VoucherRepository::kGroupsById).first().body,
            J("{'ids':[4,2,4],'groupIds':[],'page':0,'size':20,'keyword':'','isDefault':false,'comId':101}"));
        QCOMPARE(named->data.size(), 2);
        QCOMPARE(named->data.at(0).name, QStringLiteral("Bánh ngọt"));
        QCOMPARE(named->data.at(1).id, 2);

        ProductRequest units;
        // Descending on purpose: the lines have to come back in the order asked for, 381 and then
        // 22, not sorted by id.
        units.ids = {381, 22};
        const auto lines = finish(repo->getProductUnitsById(units));
        QVERIFY(lines && lines->status);
        QCOMPARE(lines->data.size(), 2);
        QCOMPARE(lines->data.at(0).productProductUnitId, 381);
        QCOMPARE(lines->data.at(1).productCode, QStringLiteral("CF02-2"));
    }
};

QTEST_MAIN(TestVoucherRepository)
#include "tst_voucherrepository.moc"
