// The promotion detail page and the apply sheet at phone and desktop sizes over the stand-in: the
// three tabs (information lines, conditions of a gift promotion with its goods named, usage
// history) and their empty texts, the display-only option boxes, the menu (app-bar button on a
// phone, floating button on a desktop) leading to the apply sheet, whose rows are ticked and sent,
// the select-all box, the target switch that asks first, and on a desktop the list's right half
// showing the page and its edit button opening the form. No QML warning is allowed.
#include "apply/promotionapplycontrollerimp.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "repository/voucherrepository.h"
#include "utils/tapguard.h"

#include "pageharness.h"
#include "pagesuite.h"
#include "promotionpagesession.h"
#include "testjson.h"
#include "uibusreader.h"
#include "voucherapplyendpoints.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_VoucherPlugin)

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {
const QString kDetailPage = QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherDetailPage.qml");
const QString kListPage = QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherlist/VoucherListPage.qml");
const QString kTag = QStringLiteral("detail-page-test");

// KM01 of the café as a gift promotion: one tier naming a product unit, one naming a group, and
// one use.
const QByteArray kGift
    = J("{'id':1,'code':'KM01','name':'Tặng bánh theo hoá đơn','status':1,'type':102,"
        "'startTime':'2024-05-01','endTime':'2024-05-31','conditions':["
        "{'type':102,'minValue':300000,'maxValue':600000,'getQuantity':1,"
        "'getProductProductUnitId':[331],'discountType':true},"
        "{'type':102,'minValue':600001,'getQuantity':2,'getProductGroupId':[4],'discountType':true}],"
        "'historyUsage':[{'billCode':'HD000123','createTime':'2024-05-04 19:42:10',"
        "'customerName':'Nguyễn Thị Lan','companyName':'Gió Biển','billValue':560000,"
        "'voucherValue':80000}],"
        "'extTimeConditions':[{'type':'days','values':['1','15'],'birthday':true}],"
        "'comId':101}");
const QByteArray kBare = J("{'id':1,'code':'KM01','name':'Chưa có điều kiện','status':0,'type':100,"
                           "'startTime':'2024-05-01','conditions':[],'comId':101}");

std::shared_ptr<const VoucherResponse> promotionFrom(const QByteArray &json)
{
    QString error;
    auto read = VoucherResponse::fromJson(QJsonDocument::fromJson(json).object(), 101, &error);
    return read ? std::make_shared<const VoucherResponse>(std::move(*read)) : nullptr;
}
} // namespace

class TestVoucherDetailPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    VoucherDetailControllerImp *openDetail(QSize size, const QByteArray &json = kGift)
    {
        AppConfig::instance().setViewSize(size);
        auto *form = VoucherDetailControllerImp::obtain(kTag, promotionFrom(json));
        if (!QTest::qWaitFor([&] { return !form->isLoading(); }))
            return nullptr;
        if (!ui->open(kDetailPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(form)}}, size)
            || !ui->drawn())
            return nullptr;
        return form;
    }
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); });
    }
    bool showTab(int index)
    {
        // A phone's bar scrolls sideways: it is scrolled, as a finger would, until the tab is in view.
        QQuickItem *tab = ui->item(QStringLiteral("voucherDetail_tab_%1").arg(index));
        QQuickItem *bar = ui->item(QStringLiteral("voucherDetail_tabBar"));
        if (!tab || !bar)
            return false;
        if (tab->mapToScene(QPointF(tab->width(), 0)).x() > ui->window->width()) {
            auto *strip = bar->property("contentItem").value<QQuickItem *>();
            if (!strip)
                return false;
            strip->setProperty("contentX", strip->property("contentWidth").toReal() - strip->width());
            if (!ui->drawn())
                return false;
        }
        if (!ui->tap(QStringLiteral("voucherDetail_tab_%1").arg(index)))
            return false;
        return QTest::qWaitFor([&] {
            QQuickItem *views = ui->item(QStringLiteral("voucherDetail_views"));
            return views && views->property("currentIndex").toInt() == index;
        }) && ui->drawn();
    }
    QString emptyText(const QString &name) const
    {
        QQuickItem *item = ui->item(name);
        return item ? tr_(item->property("message").toString()) : QStringLiteral("<no text>");
    }
    /// Opens the menu by the button the size shows.
    bool openMenu(QSize size)
    {
        return ui->tap(
                   size == kPhone ? QStringLiteral("voucherDetail_menu") : QStringLiteral("voucherDetail_floatingMenu"))
            && shown(QStringLiteral("promotionMenuSheet")) && ui->drawn();
    }
    bool rowChecked(int row) const
    {
        QQuickItem *box = ui->item(QStringLiteral("promotionApply_row_%1_box").arg(row));
        return box && box->property("checked").toBool();
    }
    QList<qint64> linkedCards()
    {
        QList<qint64> out;
        for (const QJsonObject &link : server.collection(backend::VoucherApplyEndpoints::linkCollection)->records(101))
            out << link.value("applyId").toInteger();
        std::sort(out.begin(), out.end());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        for (const char *f : {"voucherdetail/VoucherDetailPage", "voucherdetail/PromotionMenuSheet",
                 "apply/PromotionApplySheet", "voucherlist/VoucherListPage"}) {
            QQmlComponent c(
                &ui->engine, QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/%1.qml").arg(QLatin1String(f))));
            QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        }
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(signInForPromotions(server, *fx,
            {QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904"), QStringLiteral("0905")}));
        beginPageTest(*ui);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Component is not ready|TypeError|ReferenceError")));
    }
    void cleanup()
    {
        while (UiBus::instance().closeTopSheet()) { }
        endPageTest(*ui);
        Registry::instance().remove<VoucherDetailControllerImp>(kTag);
        Registry::instance().remove<VoucherListController>();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a gift promotion THEN the information tab shows its lines, the conditions tab its two
    // tiers with the goods named, the history tab its one use.
    void theThreeTabs_data() { addPhoneAndDesktopRows(); }
    void theThreeTabs()
    {
        QFETCH(QSize, size);
        QVERIFY(openDetail(size));
        QCOMPARE(ui->isShown(QStringLiteral("voucherDetail_appBar")), size == kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("voucherDetail_floatingMenu")), size == kDesktop);
        QCOMPARE(ui->text(QStringLiteral("voucherDetail_tab_0_label")), u"Chi tiết khuyến mại"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_0")), QStringLiteral("KM01"));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_2")), u"Kích hoạt"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_3")), u"Từ 01/05/2024 đến 31/05/2024"_qs);

        QVERIFY(showTab(1));
        QCOMPARE(
            ui->text(QStringLiteral("voucherDetail_conditionHeading")), u"Khuyến mại theo đơn hàng - Tặng hàng hóa"_qs);
        QVERIFY(!ui->isShown(QStringLiteral("voucherDetail_conditionsEmpty")));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_tier_0_line_0")), u"300,000 ₫"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_tier_0_line_3")), u"BN01 - Bánh tiramisu"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_tier_1_line_1")), QString());
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_tier_1_line_3")), u"Bánh ngọt"_qs);

        QVERIFY(showTab(2));
        QVERIFY(!ui->isShown(QStringLiteral("voucherDetail_historyEmpty")));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_use_0_line_0")), QStringLiteral("HD000123"));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_use_0_line_4")), u"560,000 ₫"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void emptyTabs()
    {
        QVERIFY(openDetail(kPhone, kBare));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_2")), u"Chưa kích hoạt"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_3")), u"Từ 01/05/2024"_qs);
        QVERIFY(showTab(1));
        QVERIFY(shown(QStringLiteral("voucherDetail_conditionsEmpty")));
        QCOMPARE(emptyText(QStringLiteral("voucherDetail_conditionsEmpty")), u"Trống"_qs);
        QVERIFY(showTab(2));
        QVERIFY(shown(QStringLiteral("voucherDetail_historyEmpty")));
        QCOMPARE(emptyText(QStringLiteral("voucherDetail_historyEmpty")), u"Không có dữ liệu"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The option boxes only show the promotion's flags: a tap changes nothing.
    void theOptionBoxesOnlyShow()
    {
        QVERIFY(openDetail(kPhone));
        // The boxes come after the lines: the list is scrolled to its end first.
        QQuickItem *info = ui->item(QStringLiteral("voucherDetail_info"));
        QVERIFY(info);
        QMetaObject::invokeMethod(info, "positionViewAtEnd");
        QVERIFY(ui->drawn());
        QQuickItem *item = ui->item(QStringLiteral("voucherDetail_option_birthday"));
        QVERIFY(item);
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QVERIFY(middle.y() < ui->item(QStringLiteral("voucherDetail_edit"))->mapToScene(QPointF(0, 0)).y());
        QVERIFY(item->property("checked").toBool());
        QVERIFY(ui->click(item));
        QTest::qWait(50);
        QVERIFY(item->property("checked").toBool());
        QVERIFY(ui->click(QStringLiteral("voucherDetail_option_birthday_text")));
        QTest::qWait(50);
        QVERIFY(item->property("checked").toBool());
        // A gift promotion has neither the auto-apply nor the fixed-quantity row.
        QVERIFY(!ui->item(QStringLiteral("voucherDetail_option_autoApply")));
        QVERIFY(!ui->item(QStringLiteral("voucherDetail_option_fixedQuantity")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the detail WHEN the menu's "Áp dụng" is chosen THEN the apply sheet lists the card
    // kinds; WHEN two are ticked and confirmed THEN the stand-in links them and the sheet closes.
    void fromTheMenuToTheApplySheet_data() { addPhoneAndDesktopRows(); }
    void fromTheMenuToTheApplySheet()
    {
        QFETCH(QSize, size);
        QVERIFY(openDetail(size));
        QVERIFY(openMenu(size));
        QCOMPARE(ui->text(QStringLiteral("promotionMenu_apply_text")), u"Áp dụng"_qs);
        QCOMPARE(ui->text(QStringLiteral("promotionMenu_delete_text")), u"Xoá"_qs);
        QVERIFY(ui->tap(QStringLiteral("promotionMenu_apply")));
        QVERIFY(shown(QStringLiteral("promotionApplySheet")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("promotionMenuSheet")));
        QVERIFY(shown(QStringLiteral("promotionApply_row_3")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), u"Áp dụng khuyến mại"_qs);
        QCOMPARE(ui->text(QStringLiteral("promotionApply_row_0_title")), u"Thẻ Thân thiết"_qs);
        QCOMPARE(ui->text(QStringLiteral("promotionApply_row_0_subtitle")), u"Số khách hàng: 2"_qs);
        QVERIFY(ui->item(QStringLiteral("promotionApply_cards"))->property("selected").toBool());

        QVERIFY(ui->tap(QStringLiteral("promotionApply_row_0_tap")));
        QVERIFY(ui->tap(QStringLiteral("promotionApply_row_3_box")));
        QTRY_VERIFY(rowChecked(0) && rowChecked(3));
        QVERIFY(!rowChecked(1));
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("promotionApplySheet")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("promotionApplySheet")));
        QCOMPARE(linkedCards(), (QList<qint64>{1, 3}));
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{u"Áp dụng thành công"_qs, true}));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On the sheet: confirming with nothing changed says so and sends nothing; select-all ticks
    // every row; switching to customers then asks first, and confirming lists the customers.
    void theApplySheet()
    {
        QVERIFY(ui->showWindow(kPhone));
        PromotionApplyControllerImp::open(promotionFrom(kBare));
        QVERIFY(shown(QStringLiteral("promotionApply_row_3")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("promotionApplySheet")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE(snackBars().last().first, u"Danh sách áp dụng đang trống"_qs);
        QVERIFY(ui->isShown(QStringLiteral("promotionApplySheet")));
        QCOMPARE(server.requestsTo(VoucherRepository::kApply).size(), 0);

        QVERIFY(ui->tap(QStringLiteral("promotionApply_selectAll")));
        QTRY_VERIFY(ui->item(QStringLiteral("promotionApply_selectAll_box"))->property("checked").toBool());
        QVERIFY(rowChecked(0) && rowChecked(1) && rowChecked(2) && rowChecked(3));

        QVERIFY(ui->tap(QStringLiteral("promotionApply_customers")));
        QTRY_COMPARE(dialogs().value(0), QStringLiteral("voucher_changeApplyTypeMessage"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(ui->item(QStringLiteral("promotionApply_customers"))->property("selected").toBool());
        QTRY_COMPARE(ui->text(QStringLiteral("promotionApply_row_1_title")), u"Nguyễn Thị Lan"_qs);
        QVERIFY(!ui->item(QStringLiteral("promotionApply_selectAll_box"))->property("checked").toBool());
        QVERIFY(!rowChecked(1));
        // A customer without a tax code shows no subtitle.
        QVERIFY(!ui->isShown(QStringLiteral("promotionApply_row_1_subtitle")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On a desktop the list's right half is the detail page; its edit button opens the form there.
    void theRightHalfAndItsEditButton()
    {
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage)
                             .json(promotionPage(QJsonArray{QJsonDocument::fromJson(kGift).object()}))
                             .always());
        AppConfig::instance().setViewSize(kDesktop);
        auto *list = VoucherListControllerImp::obtain();
        QTRY_VERIFY(!list->isLoading());
        QVERIFY(ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list)}}, kDesktop));
        QVERIFY(ui->drawn());
        QVERIFY(ui->tap(QStringLiteral("voucherCard_0")));
        QVERIFY(shown(QStringLiteral("voucherDetailPage")));
        QVERIFY(ui->drawn());
        QTRY_COMPARE(ui->fieldText(QStringLiteral("voucherDetail_line_1")), u"Tặng bánh theo hoá đơn"_qs);
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("voucherDetail_edit")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE(list->paneMode(), QStringLiteral("edit"));
        QVERIFY(shown(QStringLiteral("voucherCreateForm")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestVoucherDetailPage)
#include "tst_voucherdetailpage.moc"
