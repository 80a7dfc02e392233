// The simple-voucher pages at phone and desktop sizes over the stand-in: the coupon cards of a
// page of vouchers (kind, code, name, discount by its kind, expiry) and the empty text; on a
// desktop the right half: the hint, a tapped card's form with its menu button, the "+" form of a
// new voucher; the wide page on a phone is the list alone; the form page: its title, fields and
// status options for a new and an existing voucher, and the messages of a save with empty
// inputs. No QML warning is allowed.
#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucher/repository/vouchermanagementrepository.h"
#include "voucher/repository/voucherrepository.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "script.h"
#include "testjson.h"

#include "pageharness.h"
#include "pagesuite.h"
#include "promotionpagesession.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>

// The QML modules are linked statically. Without these references the linker may leave their
// plugins out, and the imports in the pages would fail at run time.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_VoucherPlugin)

using namespace qorv;
using namespace qorv::voucher;
using namespace qorv::test;

namespace {
// The list alone. The wide page below holds the list and the right half, and is also opened at
// phone size, where it must look like this one.
const QString kPhonePage = QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/management/VoucherManagementPage.qml");
const QString kWidePage = QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/management/VoucherManagementPageW.qml");
const QString kFormPage = QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/create/CreateVoucherPage.qml");

// The count says 3 but only two cards may appear, as the third voucher has status -1. discountType
// is a boolean here: true goes with the percentage and false with the money amount. The second
// voucher has no end date, for the label without a day.
QByteArray threeVouchers()
{
    return J("{'status':true,'message':[],'count':3,'data':["
             "{'id':31,'code':'KHAITRUONG','name':'Giảm 10% khai trương','applyType':'Thẻ thành viên','status':1,"
             "'type':300,'endTime':'2024-12-31 23:59:59','conditions':[{'type':300,'discountValue':0,"
             "'discountPercent':10,'discountType':true}]},"
             "{'id':32,'code':'GIAM50K','name':'Giảm 50.000','status':1,'type':300,'conditions':[{'type':300,"
             "'discountValue':50000,'discountPercent':0,'discountType':false}]},"
             "{'id':33,'code':'XOA','name':'Đã xoá','status':-1,'type':300}]}");
}
} // namespace

// The harness with its QML engine is made once for the whole class, while the backend's state, the
// session and the controllers are renewed around each test by init() and cleanup().
class TestSimpleVoucherPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;
    // Stops the time at 7 May 2024, 9:00, so dates don't depend on the day of the run. Clock is
    // given its address in init(), and cleanup() withdraws it.
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

    // The answer is scripted before obtain(), which sends the query at once, and it stays in force
    // with always() so that a reload gets the same page. The size goes both to AppConfig, for the
    // controller's choice of layout, and to the window. Returns null when the list doesn't load or
    // the page doesn't open or draw.
    VoucherManagementCtrlImp *openList(const QString &page, QSize size, const QByteArray &answer)
    {
        server.addScript(backend::Script::on("GET", VoucherManagementRepository::kPage).json(answer).always());
        AppConfig::instance().setViewSize(size);
        auto *list = VoucherManagementCtrlImp::obtain();
        if (!QTest::qWaitFor([&] { return !list->isLoading(); }))
            return nullptr;
        if (!ui->open(page, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list)}}, size)
            || !ui->drawn())
            return nullptr;
        return list;
    }
    // Opens the form page by itself, without a list. The tag is fixed because cleanup() removes
    // the controller under this same name; changing it in one place only would leave the form
    // registered for the next test. Returns null if the page doesn't open or draw.
    CreateVoucherCtrlImp *openForm(QSize size, std::optional<VoucherModel> voucher)
    {
        AppConfig::instance().setViewSize(size);
        ArgumentToVoucherDetail argument;
        argument.voucher = std::move(voucher);
        argument.openTag = QStringLiteral("page-form");
        auto *form = CreateVoucherCtrlImp::obtain(QStringLiteral("page-form"), argument);
        if (!ui->open(kFormPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(form)}}, size)
            || !ui->drawn())
            return nullptr;
        return form;
    }
    // Waits for an item to appear. For an item that must be absent the tests call ui->isShown()
    // directly, after something else on the page has been waited for.
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); });
    }
    // An item may hold either finished text or a translation key, as its `translate` property
    // tells, so the result is what the user reads. A missing item gives a marker text, which fails
    // the comparison legibly and avoids using a null pointer.
    QString emptyText(const QString &name) const
    {
        QQuickItem *item = ui->item(name);
        if (!item)
            return QStringLiteral("<no text>");
        const QString message = item->property("message").toString();
        return item->property("translate").toBool() ? tr_(message) : message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        // Compiles each page before any test runs, so a QML mistake is reported once with its own
        // error text, not as a page that fails to open in several tests.
        for (const QString &f : {kPhonePage, kWidePage, kFormPage}) {
            QQmlComponent c(&ui->engine, QUrl(f));
            QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        }
    }
    void init()
    {
        // The backend is reset before signing in, since the sign-in is given this same server to
        // work with.
        server.reset();
        Clock::setInstance(&clock);
        fx = std::make_unique<SessionFixture>();
        // Grants the codes for creating, updating, deleting and applying, so no permission guard
        // gets in the way: these tests are about what the pages show.
        QVERIFY(signInForPromotions(server, *fx,
            {QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904"), QStringLiteral("0905")}));
        beginPageTest(*ui);
        // Qt drops this setting when a test function ends, so it has to be made again for each
        // one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Component is not ready|TypeError|ReferenceError")));
    }
    void cleanup()
    {
        // The page goes first, as its bindings use the controllers; then the controllers, then the
        // clock and the session they rely on. Both removals also run after tests that made only
        // one of the two controllers.
        endPageTest(*ui);
        Registry::instance().remove<CreateVoucherCtrl>(QStringLiteral("page-form"));
        Registry::instance().remove<VoucherManagementCtrl>();
        Clock::setInstance(nullptr);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a page of three vouchers, one deleted THEN two coupons show the kind, code, name,
    // discount by its kind and expiry.
    void couponsOfAPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << kPhonePage << kPhone;
        // The width decides, not the page: at phone size the wide page must drop its right half,
        // which the last checks of the test look at.
        QTest::newRow("wide page on a phone") << kWidePage << kPhone;
        QTest::newRow("desktop") << kWidePage << kDesktop;
    }
    void couponsOfAPage()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QVERIFY(openList(page, size, threeVouchers()));
        QVERIFY(shown(QStringLiteral("voucherCoupon_0")));
        QVERIFY(shown(QStringLiteral("voucherCoupon_1")));
        // Means something only after the two waits above: before the cards are drawn, a third one
        // would be missing in any case.
        QVERIFY(!ui->isShown(QStringLiteral("voucherCoupon_2")));
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_0_applyType")), u"Thẻ thành viên"_qs);
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_0_code")), QStringLiteral("KHAITRUONG"));
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_0_name")), u"Giảm 10% khai trương"_qs);
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_0_amount")), u"Giảm giá 10%"_qs);
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_0_expiry")), QStringLiteral("HSD: 31/12/2024"));
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_1_amount")), u"Giảm giá 50,000 ₫"_qs);
        QCOMPARE(ui->text(QStringLiteral("voucherCoupon_1_expiry")), QStringLiteral("HSD: "));
        QVERIFY(!ui->isShown(QStringLiteral("voucherManagement_empty")));
        // Taken from the size and not from the page, so the wide page on a phone expects neither
        // the app bar nor the hint.
        const bool wide = size == kDesktop;
        QCOMPARE(ui->isShown(QStringLiteral("voucherManagement_appBar")), wide);
        QCOMPARE(ui->isShown(QStringLiteral("voucherManagement_hint")), wide);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void noVoucher()
    {
        QVERIFY(openList(kPhonePage, kPhone, J("{'status':true,'message':[],'count':0,'data':[]}")));
        QVERIFY(shown(QStringLiteral("voucherManagement_empty")));
        // Goes through emptyText(), so the words are compared as shown, whether the page passes
        // them finished or as a key.
        QCOMPARE(emptyText(QStringLiteral("voucherManagement_empty")), u"Không có voucher nào"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop list THEN the right half shows the hint; WHEN a card is tapped THEN its
    // form with the menu button; WHEN "+" is pressed THEN the form of a new voucher, no menu.
    void theFormInTheRightHalf()
    {
        VoucherManagementCtrlImp *list = openList(kWidePage, kDesktop, threeVouchers());
        QVERIFY(list);
        QVERIFY(shown(QStringLiteral("voucherManagement_hint")));
        QCOMPARE(emptyText(QStringLiteral("voucherManagement_hint")), u"Nhấn vào voucher để xem chi tiết"_qs);

        // Opens the form inside the same page; the hint and the form share the right half, so one
        // must be gone when the other is there.
        QVERIFY(ui->tap(QStringLiteral("voucherCoupon_0")));
        QVERIFY(shown(QStringLiteral("createVoucherPage")));
        QVERIFY(ui->drawn());
        QVERIFY(!ui->isShown(QStringLiteral("voucherManagement_hint")));
        QCOMPARE(ui->text(QStringLiteral("createVoucher_appBar_title")), u"Chi tiết voucher"_qs);
        // The field may get its text a moment after the title, so the first field is waited for
        // and the value can then be read directly.
        QTRY_COMPARE(ui->fieldText(QStringLiteral("createVoucher_code")), QStringLiteral("KHAITRUONG"));
        QCOMPARE(ui->fieldText(QStringLiteral("createVoucher_value")), QStringLiteral("10"));
        // On a wide layout the menu floats over the form, and on a phone it sits in
        // createVoucher_menu instead. The two must not show together.
        QVERIFY(ui->isShown(QStringLiteral("createVoucher_floatingMenu")));
        QVERIFY(!ui->isShown(QStringLiteral("createVoucher_menu")));
        QVERIFY(ui->item(QStringLiteral("createVoucher_kind0"))->property("selected").toBool());
        QVERIFY(ui->isShown(QStringLiteral("createVoucher_status3")));

        // Pressed while the first voucher is still open, so the empty code below shows that the
        // half got a new form and not the old one with its title changed.
        QVERIFY(ui->tap(QStringLiteral("voucherManagement_add")));
        QTRY_COMPARE(ui->text(QStringLiteral("createVoucher_appBar_title")), u"Tạo voucher"_qs);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->fieldText(QStringLiteral("createVoucher_code")), QString());
        QVERIFY(!ui->isShown(QStringLiteral("createVoucher_floatingMenu")));
        // A new voucher offers fewer statuses than an existing one, whose status3 was shown above.
        QVERIFY(!ui->isShown(QStringLiteral("createVoucher_status2")));
        QCOMPARE(Router::instance().currentRoute() == VoucherManagementCtrl::kCreateRoute, false);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a voucher open in the right half WHEN "Cập nhật" saves it THEN the half drops its
    // form (and the form's controller) and shows the hint again, the list reloaded.
    void anUpdateInTheRightHalf()
    {
        server.addScript(backend::Script::on("PUT", VoucherRepository::kUpdate)
                             .json(J("{'status':true,'message':[{'message':'Cập nhật thành công'}]}")));
        VoucherManagementCtrlImp *list = openList(kWidePage, kDesktop, threeVouchers());
        QVERIFY(list);
        QVERIFY(ui->tap(QStringLiteral("voucherCoupon_0")));
        QVERIFY(shown(QStringLiteral("createVoucherPage")));
        QVERIFY(ui->drawn());
        // Read before the save, because closing the half clears the list's argument and with it
        // the only place the tag could be found.
        const QString tag = list->argument().openTag.value_or(QString());
        QVERIFY(Registry::instance().isRegistered<CreateVoucherCtrl>(tag));
        const int loads = int(server.requestsTo(VoucherManagementRepository::kPage).size());
        // This is the form's confirm button, which saves. Despite its name it has nothing to do
        // with applying a voucher.
        QVERIFY(ui->tap(QStringLiteral("backConfirmButton_apply")));
        QTRY_COMPARE(server.requestsTo(VoucherRepository::kUpdate).size(), 1);
        QVERIFY(shown(QStringLiteral("voucherManagement_hint")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("createVoucherPage")));
        // Counted from the loads before the save: one more is a single reload, and a second one
        // would fail the comparison.
        QTRY_COMPARE(int(server.requestsTo(VoucherManagementRepository::kPage).size()), loads + 1);
        // The form's controller may go later than its page, so this waits. If it stayed
        // registered, each opening on a tablet would leave one more behind, as every opening has
        // its own tag.
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateVoucherCtrl>(tag));
        QVERIFY(ui->drawn());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFormOfAPhone()
    {
        const auto voucher = VoucherModel::fromJson(QJsonDocument::fromJson(
            J("{'id':58,'code':'KM58','name':'Giảm 250.000','status':2,'startTime':'2024-05-01','endTime':'2024-05-31',"
              "'type':300,'conditions':[{'type':300,'discountValue':250000,'discountPercent':0,'discountType':1}]}"))
                                                        .object());
        // Checked before use: a refused JSON would pass an empty optional on, and openForm() would
        // quietly show the form of a new voucher.
        QVERIFY(voucher);
        auto *form = openForm(kPhone, voucher);
        QVERIFY(form);
        QCOMPARE(ui->text(QStringLiteral("createVoucher_appBar_title")), u"Chi tiết voucher"_qs);
        QVERIFY(ui->isShown(QStringLiteral("createVoucher_menu")));
        QVERIFY(!ui->isShown(QStringLiteral("createVoucher_floatingMenu")));
        // 250000 with kind 1 is shown with separators and under kind1, while the percentage of 0
        // in the same condition plays no part.
        QTRY_COMPARE(ui->fieldText(QStringLiteral("createVoucher_value")), QStringLiteral("250,000"));
        QVERIFY(ui->item(QStringLiteral("createVoucher_kind1"))->property("selected").toBool());
        QVERIFY(ui->item(QStringLiteral("createVoucher_status2"))->property("selected").toBool());
        QCOMPARE(ui->text(QStringLiteral("createVoucher_fromDate")), u"Từ ngày: 01/05/2024"_qs);
        QCOMPARE(ui->text(QStringLiteral("createVoucher_toDate")), u"Đến ngày: 31/05/2024"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void emptyInputsShowTheirMessages()
    {
        auto *form = openForm(kPhone, std::nullopt);
        QVERIFY(form);
        QCOMPARE(ui->text(QStringLiteral("createVoucher_appBar_title")), u"Tạo voucher"_qs);
        QVERIFY(!ui->isShown(QStringLiteral("createVoucher_menu")));
        // Only the name is typed, so the code and the value must report themselves while the name
        // stays without a message.
        QVERIFY(ui->type(QStringLiteral("createVoucher_name"), u"Giảm giá 20%"_qs));
        QVERIFY(ui->tap(QStringLiteral("backConfirmButton_apply")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("createVoucher_code")), u"Mã voucher không được để trống!"_qs);
        QCOMPARE(ui->fieldError(QStringLiteral("createVoucher_value")), u"Phần trăm không được để trống!"_qs);
        QCOMPARE(ui->fieldError(QStringLiteral("createVoucher_name")), QString());
        QCOMPARE(server.requestsTo(VoucherRepository::kCreate).size(), 0);
        // A percentage over 100 shows as 100.
        QVERIFY(ui->type(QStringLiteral("createVoucher_value"), QStringLiteral("150")));
        // The limit must reach the input itself: 150 was typed, and the field has to replace its
        // own text with the controller's corrected value.
        QTRY_COMPARE(ui->fieldText(QStringLiteral("createVoucher_value")), QStringLiteral("100"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Provides main() for this test program; the .moc include after it is needed for the Q_OBJECT
// class declared in this .cpp.
QTEST_MAIN(TestSimpleVoucherPages)
#include "tst_simplevoucherpages.moc"
