// The promotion list page at phone and desktop sizes over the stand-in: the cards of a page of
// promotions (rows of status -1 left out) with their status tags, codes, times and kinds, the
// empty text, and on a desktop the right half: the hint, a tapped card's detail with the card
// marked, the "+" form and its cancel. The product picker sheet of a gift tier: groups listed,
// a group ticked and confirmed into the tier's goods field. No QML warning is allowed.
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "repository/voucherrepository.h"
#include "theme/theme.h"
#include "utils/tapguard.h"

#include "pageharness.h"
#include "pagesuite.h"
#include "promotionpagesession.h"
#include "uibusreader.h"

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
const QString kListPage = QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherlist/VoucherListPage.qml");
const QString kFormPage = QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherCreatePage.qml");

QJsonArray threeRows()
{
    return QJsonArray{promotionRow(31, QStringLiteral("KM-T3"), u"Giảm 10% cuối tuần"_qs, 1, 100),
        promotionRow(32, QStringLiteral("XOA"), u"Đã xoá"_qs, -1, 100),
        promotionRow(
            33, QStringLiteral("MUA2TANG1"), u"Mua 2 tặng 1"_qs, 0, 200, QStringLiteral("2024-05-01"), QString())};
}
} // namespace

class TestVoucherListPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

    VoucherListControllerImp *openList(QSize size, const QJsonArray &rows)
    {
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(promotionPage(rows)).always());
        AppConfig::instance().setViewSize(size);
        auto *list = VoucherListControllerImp::obtain();
        if (!QTest::qWaitFor([&] { return !list->isLoading(); }))
            return nullptr;
        if (!ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list)}}, size)
            || !ui->drawn())
            return nullptr;
        return list;
    }
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); });
    }
    /// The message an empty-list text shows.
    QString emptyText(const QString &name) const
    {
        QQuickItem *item = ui->item(name);
        return item ? tr_(item->property("message").toString()) : QStringLiteral("<no text>");
    }
    QString lineValue(const QString &line) const
    {
        QQuickItem *item = ui->item(line);
        return item ? item->property("valueText").toString() : QStringLiteral("<no line>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        // The pages' files compiled once up front, as the form's own test does first.
        for (const char *f :
            {"voucherdetail/VoucherCreatePage", "voucherdetail/Type100Card", "voucherdetail/Type102Card",
                "voucherdetail/Type200Card", "voucherlist/VoucherListPage", "productlist/ProductListPage"}) {
            QQmlComponent c(
                &ui->engine, QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/%1.qml").arg(QLatin1String(f))));
            QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        }
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(signInForPromotions(server, *fx));
        beginPageTest(*ui);
        // What the harness does not collect fails the test too: a component that cannot be made, a
        // binding that reads a missing controller.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Component is not ready|TypeError|ReferenceError")));
    }
    void cleanup()
    {
        endPageTest(*ui);
        // The form goes after its page.
        Registry::instance().remove<VoucherDetailControllerImp>(QStringLiteral("picker-form"));
        Registry::instance().remove<VoucherListController>();
        Clock::setInstance(nullptr);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a page of three promotions, one of them deleted (-1) THEN two cards show their name,
    // status tag, code, time and kind.
    void cardsOfAPage_data() { addPhoneAndDesktopRows(); }
    void cardsOfAPage()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size, threeRows()));
        QVERIFY(shown(QStringLiteral("voucherCard_0")));
        QVERIFY(shown(QStringLiteral("voucherCard_1")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherCard_2")));
        QCOMPARE(ui->text(QStringLiteral("voucherCard_0_name")), u"Giảm 10% cuối tuần"_qs);
        QCOMPARE(lineValue(QStringLiteral("voucherCard_0_code")), QStringLiteral("KM-T3"));
        QCOMPARE(lineValue(QStringLiteral("voucherCard_0_time")), u"Từ 05/03 đến 31/03"_qs);
        QCOMPARE(lineValue(QStringLiteral("voucherCard_0_type")), u"Giảm giá theo tổng tiền"_qs);
        // Without an end only the start shows.
        QCOMPARE(lineValue(QStringLiteral("voucherCard_1_time")), u"Từ 01/05"_qs);
        QCOMPARE(lineValue(QStringLiteral("voucherCard_1_type")), u"Mua hàng khuyến mại hàng"_qs);
        QVERIFY(!ui->isShown(QStringLiteral("voucherList_empty")));
        QCOMPARE(ui->isShown(QStringLiteral("voucherList_appBar")), size == kDesktop);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void noPromotion_data() { addPhoneAndDesktopRows(); }
    void noPromotion()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size, {}));
        QVERIFY(shown(QStringLiteral("voucherList_empty")));
        QCOMPARE(emptyText(QStringLiteral("voucherList_empty")), u"Không có chương trình khuyến mại"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop list THEN the right half shows the hint; WHEN a card is tapped THEN its
    // detail shows and the card is marked; WHEN "+" is pressed THEN the form of a new promotion,
    // whose cancel brings the hint back.
    void theRightHalf()
    {
        VoucherListControllerImp *list = openList(kDesktop, threeRows());
        QVERIFY(list);
        QVERIFY(shown(QStringLiteral("voucherPane_hint")));
        QCOMPARE(emptyText(QStringLiteral("voucherPane_hint")), u"Bấm vào chương trình để xem chi tiết"_qs);
        QCOMPARE(ui->text(QStringLiteral("voucherList_paneAppBar_title")), u"Chi tiết khuyến mại"_qs);

        QVERIFY(ui->tap(QStringLiteral("voucherCard_0")));
        QVERIFY(shown(QStringLiteral("voucherDetailPage")));
        QVERIFY(ui->drawn());
        QCOMPARE(list->paneMode(), QStringLiteral("detail"));
        QTRY_COMPARE(ui->item(QStringLiteral("voucherCard_0"))->property("colorBorder").value<QColor>(),
            Theme().appPrimaryColor());
        QVERIFY(!ui->isShown(QStringLiteral("voucherPane_hint")));

        QVERIFY(ui->tap(QStringLiteral("voucherList_add")));
        QVERIFY(shown(QStringLiteral("voucherCreateForm")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("voucherList_paneAppBar_title")), u"Thêm mới khuyến mại"_qs);
        QVERIFY(ui->isShown(QStringLiteral("backConfirmButton_skip")));
        QVERIFY(ui->tap(QStringLiteral("backConfirmButton_skip")));
        QVERIFY(shown(QStringLiteral("voucherPane_hint")));
        QCOMPARE(list->paneMode(), QStringLiteral("hint"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a gift tier WHEN its goods field is tapped THEN the picker lists the groups; WHEN one
    // is ticked and confirmed THEN the field lists it.
    void thePickerFillsAGiftTier_data() { addPhoneAndDesktopRows(); }
    void thePickerFillsAGiftTier()
    {
        QFETCH(QSize, size);
        const QJsonArray groups{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), u"Cà phê"_qs},
                                    {QStringLiteral("productIds"), QJsonArray{1, 2}}},
            QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("name"), u"Trà"_qs},
                {QStringLiteral("productIds"), QJsonArray{3}}}};
        server.addScript(backend::Script::on("GET", VoucherRepository::kGroups)
                             .json(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("data"), groups},
                                 {QStringLiteral("count"), 2}})
                             .always());
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(promotionPage({})).always());
        Clock::setInstance(&clock);
        AppConfig::instance().setViewSize(size);
        VoucherListControllerImp::obtain();
        auto *form = VoucherDetailControllerImp::obtain(QStringLiteral("picker-form"), {});
        QVERIFY(ui->open(kFormPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(form)}}, size));
        QVERIFY(ui->drawn());
        form->chooseType(102);
        QVERIFY(shown(QStringLiteral("tier102_0_getGoods")));
        QVERIFY(ui->click(QStringLiteral("tier102_0_getGoods")));
        QVERIFY(shown(QStringLiteral("promoProductPicker")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), u"Nhóm/Sản phẩm khuyến mại"_qs);
        QVERIFY(ui->item(QStringLiteral("promoProductPicker_groups"))->property("selected").toBool());
        QVERIFY(shown(QStringLiteral("promoProductPicker_row_1")));
        QVERIFY(ui->click(QStringLiteral("promoProductPicker_row_1")));
        QTRY_VERIFY(ui->item(QStringLiteral("promoProductPicker_row_1_box"))->property("checked").toBool());
        // A group ticked: products cannot be chosen.
        QVERIFY(!ui->item(QStringLiteral("promoProductPicker_products"))->isEnabled());
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("promoProductPicker")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("promoProductPicker")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tier102_0_getGoods")), u"Trà"_qs);
        QCOMPARE(form->tierGetGroups().value(0).size(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestVoucherListPage)
#include "tst_voucherlistpage.moc"
