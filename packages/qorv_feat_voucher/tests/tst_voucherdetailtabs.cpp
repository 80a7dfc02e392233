// What the promotion detail page shows, from its controller over the stand-in: the information
// lines (code, status, apply time "dd/MM/yyyy", the time conditions) and the display-only options,
// the tier cards of the kinds 100, 102 and 200 (a percent tier shown as a percent by its discount
// kind), the usage history, the goods read once when the page opens, and the menu: apply and
// delete behind their permissions, the menu kept open on a refusal.
#include "apply/promotionapplycontrollerimp.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"

#include "repository/voucherrepository.h"
#include "routepagevoucher.h"
#include "voucherlist/voucherlistcontroller.h"

#include "platform/registry/registry.h"

#include "promotiontestsession.h"
#include "testjson.h"
#include "uibusreader.h"
#include "util/weekdays.h"

#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {

using Form = ClosingPtr<VoucherDetailControllerImp>;
const QString kRefused = BasicFunction::kRefusedMessage;

// A promotion of `type` with the tiers `tiers` (JSON text of the list), valid from 1 May 2024.
QByteArray promoJson(int type, const char *tiers, const char *more = "")
{
    // `tiers` goes through J, so callers may write it with single quotes. `more` is appended as it
    // stands, so it has to be strict JSON with double quotes and begin with its own comma; left
    // empty, the object simply closes after "conditions". The id 57 and the code KM57 are what the
    // route and menu tests later look for.
    return QByteArray("{\"id\":57,\"code\":\"KM57\",\"name\":\"Khuyến mại tháng 5\",\"status\":1,\"type\":")
        + QByteArray::number(type)
        + ",\"startTime\":\"2024-05-01\",\"endTime\":\"2024-05-31\",\"conditions\":" + J(tiers) + more + "}";
}

QStringList values(const QVariantList &lines)
{
    // A line without a "value" gives an empty string and is not skipped, so the result keeps one
    // entry per line and can be read by position, as statusAndTime does.
    QStringList out;
    for (const QVariant &line : lines)
        out << line.toMap().value(QStringLiteral("value")).toString();
    return out;
}

QStringList labels(const QVariantList &lines)
{
    // Runs parallel to values(): entry i of both lists belongs to the same line, which lets a test
    // compare the two lists separately and still pin each pair.
    QStringList out;
    for (const QVariant &line : lines)
        out << line.toMap().value(QStringLiteral("label")).toString();
    return out;
}

} // namespace

class TestVoucherDetailTabs : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The session of the running test, made by form() or by the test itself. It is declared after
    // `server`, so it is also destroyed before the backend it was given.
    std::unique_ptr<PromotionSession> s;

    // Opens the detail for the promotion in `json` and returns it once its loading has ended. The
    // session has to exist before the controller is made and started. The returned pointer is
    // local to the test, so the controller is gone before cleanup() drops the session.
    Form form(const QByteArray &json, QSize layout = PromotionSession::kPhone,
        const QStringList &codes = PromotionSession::kAllCodes)
    {
        s = std::make_unique<PromotionSession>(server, layout, codes);
        Form c(new VoucherDetailControllerImp(promotionOf(json)));
        c->onInit();
        // Opening is asynchronous, so the event loop has to run before anything is read. The
        // QVERIFY macros return without a value and cannot be used in a function that returns a
        // Form, so a timeout only warns and the comparisons of the test then show the failure.
        if (!QTest::qWaitFor([&c] { return !c->isLoading(); }, 5000))
            qWarning("the detail did not finish opening");
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // The session goes first because it was built on the backend. The backend reset then
        // clears what this test sent, so that request counts start from zero in the next one.
        s.reset();
        server.reset();
    }

    void theInformationTab()
    {
        // One time condition of each of the five types, so each adds its own line after the four
        // fixed ones. The birthday flag and the two options add no line here; they belong to
        // detailOptions(), covered by theOptions.
        auto c = form(promoJson(100, "[]",
            ",\"extTimeConditions\":[{\"type\":\"months\",\"values\":[\"5\",\"6\"]},"
            "{\"type\":\"days\",\"values\":[\"1\",\"15\"],\"birthday\":true},"
            "{\"type\":\"days_of_the_week\",\"values\":[\"MON\",\"SUN\"]},"
            "{\"type\":\"time_slots\",\"values\":[\"08:00-11:00\",\"14:00-17:00\"]},"
            "{\"type\":\"ignore_days\",\"values\":[\"2024-05-19\",\"2024-05-20\"]}],"
            "\"differentExtConditions\":{\"autoApplyVoucher\":true,\"isFixedQuantity\":false}"));
        QCOMPARE(labels(c->detailLines()),
            (QStringList{"Mã chương trình", "Tên chương trình", "Trạng thái", "Thời gian áp dụng", "Tháng áp dụng",
                "Ngày áp dụng", "Thứ áp dụng", "Khung giờ áp dụng", "Không áp dụng"}));
        // List values are joined with a comma and a space, and the excluded days are turned round,
        // 2024-05-19 becoming 19/05/2024. The Monday text is taken from WeekDays::labelOf, so a
        // change of that label does not break this test, while the Sunday text is fixed here.
        QCOMPARE(values(c->detailLines()),
            (QStringList{"KM57", "Khuyến mại tháng 5", "Kích hoạt", "Từ 01/05/2024 đến 31/05/2024", "5, 6", "1, 15",
                QStringLiteral("Thứ 2, Chủ nhật").replace(QStringLiteral("Thứ 2"), WeekDays::labelOf("MON")),
                "08:00-11:00, 14:00-17:00", "19/05/2024, 20/05/2024"}));
        QCOMPARE(c->tabNames(), (QStringList{"Chi tiết khuyến mại", "Điều kiện khuyến mại", "Lịch sử khuyến mại"}));
    }

    void statusAndTime_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("time");
        // The clock part of the start time is dropped, and without an end time the text stops
        // after the start date instead of showing an empty end.
        QTest::newRow("not active, no end") << J("{'id':5,'code':'A','name':'a','status':0,'type':100,"
                                                 "'startTime':'2024-05-01 08:30:00','conditions':[]}")
                                            << "Chưa kích hoạt"
                                            << "Từ 01/05/2024";
        // A status other than 0 or 1 shows as an empty text, not as a fallback label. The line
        // itself stays, so the time is still found at position 3.
        QTest::newRow("another status") << J("{'id':5,'code':'A','name':'a','status':3,'type':100,"
                                             "'startTime':'2024-05-01','endTime':'2024-12-31','conditions':[]}")
                                        << ""
                                        << "Từ 01/05/2024 đến 31/12/2024";
    }
    void statusAndTime()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, status);
        QFETCH(QString, time);
        auto c = form(json);
        // Positions 2 and 3 are the status and the apply time in the line order that
        // theInformationTab fixes; a new line placed before them means changing these indexes.
        QCOMPARE(values(c->detailLines()).at(2), status);
        QCOMPARE(values(c->detailLines()).at(3), time);
    }

    void theOptions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("rows"); // name:checked
        // The birthday flag is taken from the "days" condition even when that names no days. Kind
        // 100 shows the auto-apply row only: isFixedQuantity is true here and still gives no row.
        QTest::newRow("100, auto-apply on") << promoJson(100, "[]",
            ",\"extTimeConditions\":[{\"type\":\"days\",\"values\":[],\"birthday\":true}],"
            "\"differentExtConditions\":{\"autoApplyVoucher\":true,\"isFixedQuantity\":true}")
                                            << QStringList{"birthday:true", "autoApply:true"};
        // An absent record or flag shows an empty box (the form would start it ticked).
        QTest::newRow("100, no options") << promoJson(100, "[]") << QStringList{"birthday:false", "autoApply:false"};
        // The reverse of kind 100: autoApplyVoucher is true but has no row, and the fixed-quantity
        // row shows its own false.
        QTest::newRow("200, fixed quantity off")
            << promoJson(200, "[]", ",\"differentExtConditions\":{\"autoApplyVoucher\":true,\"isFixedQuantity\":false}")
            << QStringList{"birthday:false", "fixedQuantity:false"};
        QTest::newRow("200, no flag") << promoJson(200, "[]", ",\"differentExtConditions\":{\"autoApplyVoucher\":true}")
                                      << QStringList{"birthday:false", "fixedQuantity:false"};
        QTest::newRow("102: neither row")
            << promoJson(102, "[]", ",\"differentExtConditions\":{\"autoApplyVoucher\":true,\"isFixedQuantity\":true}")
            << QStringList{"birthday:false"};
    }
    void theOptions()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, rows);
        auto c = form(json);
        // Each row is flattened to name:checked, so a single comparison covers the number of rows,
        // their order and their state.
        QStringList got;
        for (const QVariant &row : c->detailOptions())
            got << row.toMap().value("name").toString() + ":"
                    + (row.toMap().value("checked").toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        QCOMPARE(got, rows);
    }

    void theConditionCards_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("values");
        // With discountType true the discount line comes from discountPercent, 15 giving "15%",
        // and the zero discountValue is not shown. Money is grouped by thousands, 100000 giving
        // "100,000 ₫".
        QTest::newRow("100 by percent") << promoJson(100,
            "[{'type':100,'minValue':100000,'maxValue':500000,'discountType':true,"
            "'discountPercent':15,'discountValue':0,'desc':'Cuối tuần'}]")
                                        << "Khuyến mại theo đơn hàng - Giảm giá theo tổng tiền"
                                        << QStringList{"Giá trị đơn hàng tối thiểu", "Giá trị đơn hàng tối đa",
                                               "Giá trị giảm giá", "Ghi chú"}
                                        << QStringList{"100,000 ₫", "500,000 ₫", "15%", "Cuối tuần"};
        // A missing maximum or note leaves its value empty but keeps its label, so the card has
        // the same lines whatever the tier carries.
        QTest::newRow("100 by amount, no maximum")
            << promoJson(100, "[{'type':100,'minValue':500001,'discountType':false,'discountValue':20000}]")
            << "Khuyến mại theo đơn hàng - Giảm giá theo tổng tiền"
            << QStringList{"Giá trị đơn hàng tối thiểu", "Giá trị đơn hàng tối đa", "Giá trị giảm giá", "Ghi chú"}
            << QStringList{"500,001 ₫", "", "20,000 ₫", ""};
        // The tier has no minValue and shows "0 ₫", whereas the missing maximum stays empty. The
        // group name is not in the promotion: it is looked up for id 4 from the goods read at
        // opening.
        QTest::newRow("102, a group") << promoJson(
            102, "[{'type':102,'getQuantity':2,'getProductProductUnitId':[],'getProductGroupId':[4]}]")
                                      << "Khuyến mại theo đơn hàng - Tặng hàng hóa"
                                      << QStringList{"Giá trị đơn hàng tối thiểu", "Giá trị đơn hàng tối đa",
                                             "Tổng số lượng hàng khuyến mại", "Nhóm/Sản phẩm khuyến mại", "Ghi chú"}
                                      << QStringList{"0 ₫", "", "2", "Bánh ngọt", ""};
        // Kind 200 has a buying side and a receiving side, each with its own quantity and goods.
        // Here the bought goods are product 331 and the received goods are group 4, so mixing up
        // the sides would show in the values.
        QTest::newRow("200 by percent") << promoJson(200,
            "[{'type':200,'buyQuantity':2,'getQuantity':1,'discountType':true,'discountPercent':50,"
            "'discountValue':0,'buyProductProductUnitId':[331],'getProductGroupId':[4]}]")
                                        << "Khuyến mại theo sản phẩm - Mua hàng khuyến mại hàng"
                                        << QStringList{"Tổng số lượng hàng mua", "Nhóm/Sản phẩm mua",
                                               "Giá trị giảm giá", "Tổng số lượng hàng khuyến mại",
                                               "Nhóm/Sản phẩm khuyến mại", "Ghi chú"}
                                        << QStringList{"2", "BN01 - Bánh tiramisu", "50%", "1", "Bánh ngọt", ""};
        // A percent tier that also carries an amount is still a percent: its discount kind decides.
        QTest::newRow("200, a percent tier with an amount")
            << promoJson(200,
                   "[{'type':200,'buyQuantity':1,'getQuantity':1,'discountType':true,'discountPercent':10,"
                   "'discountValue':5000}]")
            << "Khuyến mại theo sản phẩm - Mua hàng khuyến mại hàng"
            << QStringList{"Tổng số lượng hàng mua", "Nhóm/Sản phẩm mua", "Giá trị giảm giá",
                   "Tổng số lượng hàng khuyến mại", "Nhóm/Sản phẩm khuyến mại", "Ghi chú"}
            << QStringList{"1", "", "10%", "1", "", ""};
        // Without getQuantity the quantity value is empty, not "0", unlike the missing minimum of
        // the order kinds.
        QTest::newRow("200 by amount") << promoJson(
            200, "[{'type':200,'buyQuantity':3,'discountType':false,'discountValue':15000}]")
                                       << "Khuyến mại theo sản phẩm - Mua hàng khuyến mại hàng"
                                       << QStringList{"Tổng số lượng hàng mua", "Nhóm/Sản phẩm mua", "Giá trị giảm giá",
                                              "Tổng số lượng hàng khuyến mại", "Nhóm/Sản phẩm khuyến mại", "Ghi chú"}
                                       << QStringList{"3", "", "15,000 ₫", "", "", ""};
        // Both products and groups named: the products only.
        QTest::newRow("102, products and a group") << promoJson(102,
            "[{'type':102,'minValue':100000,'getQuantity':1,'getProductProductUnitId':[331],"
            "'getProductGroupId':[4]}]") << "Khuyến mại theo đơn hàng - Tặng hàng hóa"
                                                   << QStringList{"Giá trị đơn hàng tối thiểu",
                                                          "Giá trị đơn hàng tối đa", "Tổng số lượng hàng khuyến mại",
                                                          "Nhóm/Sản phẩm khuyến mại", "Ghi chú"}
                                                   << QStringList{"100,000 ₫", "", "1", "BN01 - Bánh tiramisu", ""};
    }
    void theConditionCards()
    {
        // The fetched columns `labels` and `values` hide the helper functions of the same names,
        // which is why the comparisons below call them with a leading `::`.
        QFETCH(QByteArray, json);
        QFETCH(QString, heading);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, values);
        auto c = form(json);
        QCOMPARE(c->conditionHeading(), heading);
        // Every data row holds a single tier, and one tier makes one card; first() relies on this
        // check.
        QCOMPARE(c->conditionCards().size(), 1);
        const QVariantList card = c->conditionCards().first().toList();
        QCOMPARE(::labels(card), labels);
        QCOMPARE(::values(card), values);
    }

    void noTiersNoHistory()
    {
        // Kind 300 is outside the three kinds with tier cards, so the heading falls back to the
        // prompt for choosing a form. The JSON has no historyUsage at all, which has to give an
        // empty list.
        auto c = form(promoJson(300, "[]"));
        QVERIFY(c->conditionCards().isEmpty());
        QVERIFY(c->historyCards().isEmpty());
        QCOMPARE(c->conditionHeading(), QStringLiteral("Chọn hình thức"));
    }

    void theHistoryTab()
    {
        // The second record leaves out the customer and the branch, and still gets a card. The
        // time is shown exactly as received, unlike the apply time in the information lines, which
        // is reformatted.
        auto c = form(promoJson(100, "[]",
            ",\"historyUsage\":[{\"billCode\":\"HD001\",\"createTime\":\"2024-05-02 10:00:00\",\"customerName\":"
            "\"Chị Lan\",\"companyName\":\"Gió Biển\",\"billValue\":150000,\"voucherValue\":25000,\"voucherId\":57},"
            "{\"billCode\":\"HD002\",\"createTime\":\"2024-05-03 "
            "11:30:00\",\"billValue\":80000,\"voucherValue\":8000}]"));
        QCOMPARE(c->historyCards().size(), 2);
        const QVariantList first = c->historyCards().first().toList();
        QCOMPARE(labels(first),
            (QStringList{"Mã chương trình", "Thời gian", "Khách hàng", "Chi nhánh sử dụng", "Tổng tiền đơn hàng",
                "Giá trị giảm giá"}));
        QCOMPARE(values(first),
            (QStringList{"HD001", "2024-05-02 10:00:00", "Chị Lan", "Gió Biển", "150,000 ₫", "25,000 ₫"}));
        QCOMPARE(values(c->historyCards().at(1).toList()).first(), QStringLiteral("HD002"));
    }

    // The goods of the tiers are read once, when the page opens; drawing the cards asks nothing.
    void theGoodsAreReadOnce()
    {
        // One tier names a product and the other a group, so that both kinds of read are needed
        // and each can be counted.
        auto c = form(promoJson(102,
            "[{'type':102,'getQuantity':1,'getProductProductUnitId':[331]},"
            "{'type':102,'getQuantity':1,'getProductGroupId':[4]}]"));
        // form() returns only after loading has ended, so the opening reads are already counted
        // here.
        QCOMPARE(s->sentTo(VoucherRepository::kUnitsById), 1);
        QCOMPARE(s->sentTo(VoucherRepository::kGroupsById), 1);
        for (int i = 0; i < 5; ++i)
            (void)c->conditionCards();
        // Lets the event loop run, so that a request started by drawing the cards would be counted
        // before the second look.
        QTest::qWait(50);
        QCOMPARE(s->sentTo(VoucherRepository::kUnitsById), 1);
        QCOMPARE(s->sentTo(VoucherRepository::kGroupsById), 1);
        // Both lists have one entry for each tier, including the tier that names no goods of that
        // sort, so an index into them is the index of the tier.
        QCOMPARE(c->tierGetProducts().size(), 2);
        QCOMPARE(c->tierGetGroups().size(), 2);
    }

    // A phone opens the detail as a route: the page of the detail, its controller made for the
    // promotion the list hands over (that very record).
    void thePhoneRoute()
    {
        // form() is not used here, since the route itself has to make the controller; only the
        // session is needed beforehand.
        s = std::make_unique<PromotionSession>(server);
        const QList<RouteDef> routes = RoutePageVoucher::route();
        const auto found = std::find_if(routes.cbegin(), routes.cend(),
            [](const RouteDef &r) { return r.name == VoucherListController::kDetailRoute; });
        QVERIFY(found != routes.cend());
        QCOMPARE(
            found->page, QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherDetailPage.qml")));
        const auto voucher = promotionOf(promoJson(100, "[]"));
        // The cast gives null if the route makes another type of controller, so it is checked
        // before use.
        auto *made = qobject_cast<VoucherDetailControllerImp *>(
            found->controller(VoucherDetailControllerImp::routeArgument(voucher)));
        QVERIFY(made);
        QCOMPARE(made->voucher(), voucher);
        QTRY_VERIFY(!made->isLoading());
        QCOMPARE(made->detailLines().value(0).toMap().value("value").toString(), QStringLiteral("KM57"));
        // No ClosingPtr holds this controller, so the test removes it from the Registry itself,
        // under the tag built from the current scope number, while the session still exists.
        Registry::instance().remove<VoucherDetailControllerImp>(
            QStringLiteral("page-") + QString::number(Registry::instance().currentScope()));
    }

    void theMenu_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("passes");
        // Each refused row lacks exactly one code, 0905 for apply and 0904 for delete, and keeps
        // the others, which shows which code each menu row depends on.
        QTest::newRow("apply") << "apply" << PromotionSession::kAllCodes << true;
        QTest::newRow("apply without 0905") << "apply" << QStringList{"0901", "0903", "0904"} << false;
        QTest::newRow("delete") << "delete" << PromotionSession::kAllCodes << true;
        QTest::newRow("delete without 0904") << "delete" << QStringList{"0901", "0903", "0905"} << false;
    }
    void theMenu()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, codes);
        QFETCH(bool, passes);
        auto c = form(promoJson(100, "[]"), PromotionSession::kPhone, codes);
        c->openMenu();
        QCOMPARE(sheets(), QStringList{"PromotionMenuSheet.qml"});
        // A second tap while the menu is open opens nothing more.
        c->openMenu();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // From here sheets() and dialogs() list only what the chosen row causes. The menu itself
        // stays open, and openSheetCount() still counts it.
        UiBus::instance().clearHistory();
        if (row == QLatin1String("apply"))
            c->menuApply();
        else
            c->menuDelete();
        if (!passes) {
            QCOMPARE(dialogs(), QStringList{kRefused});
            // The one open sheet is still the menu: a refusal shows its message over it and closes
            // nothing.
            QCOMPARE(UiBus::instance().openSheetCount(), 1);
            return;
        }
        if (row == QLatin1String("apply")) {
            // The menu gave way to the apply sheet of this promotion.
            QCOMPARE(sheets(), QStringList{"PromotionApplySheet.qml"});
            // A count of one together with the new sheet name means the menu was closed; had it
            // stayed, there would be two.
            QCOMPARE(UiBus::instance().openSheetCount(), 1);
            // The request leaves after the sheet opens, so the check waits for it; the first()
            // below needs that one request to exist.
            QTRY_COMPARE(s->sentTo(VoucherRepository::kApplies), 1);
            QCOMPARE(
                server.requestsTo(VoucherRepository::kApplies).first().queryValue("voucherId"), QStringLiteral("57"));
        } else {
            // Unlike a refusal, a permitted delete closes the menu first and then asks for
            // confirmation.
            QCOMPARE(UiBus::instance().openSheetCount(), 0);
            QCOMPARE(dialogs(), QStringList{QStringLiteral("promotion_confirmDelete")});
            const DialogRequest *asked = UiBus::instance().topDialog();
            // Stops the test before a null dialog would be read.
            QVERIFY(asked);
            QCOMPARE(asked->title, QStringLiteral("label_notification"));
            QVERIFY(pressDialogButton(QStringLiteral("cancel")));
            // The promotion id is part of the delete path, so the count is asked for 57 itself.
            // Cancelling must send nothing.
            QCOMPARE(s->sentTo(VoucherRepository::kDelete + QStringLiteral("57")), 0);
        }
    }
};

// Supplies main() for the test program. The moc file is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TestVoucherDetailTabs)
#include "tst_voucherdetailtabs.moc"
