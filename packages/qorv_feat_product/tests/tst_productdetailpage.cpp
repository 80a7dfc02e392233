// The product form as an owner uses it, over the stand-in, at phone and desktop sizes: the
// buttons and title of each mode, the deduction section only for stores that reduce tax, the
// chosen groups as a titled strip of chips, the stock switch with its warning and what it
// requires, the processing-area sheet left without a choice, and a whole create typed into the
// page that the selling screen's product list then shows. No QML warning is allowed.
#include "productdetail/productdetailctrlimp.h"

#include "order/createorder/repository/createorderrepository.h"

#include "image/networkimagecache.h"
#include "multipartform.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"

#include "pagesuite.h"
#include "uibusreader.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;
using backend::MultipartForm;

namespace {
constexpr qint64 kCafe = 101;
const QString kPage = QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/ProductDetailPage.qml");
const QString kCreate = QStringLiteral("/api/client/page/product/create1");
const QStringList kOwnerCodes{
    QStringLiteral("0601"), QStringLiteral("0603"), QStringLiteral("0604"), QStringLiteral("0401")};
} // namespace

class TestProductDetailPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;
    ClosingPtr<ProductDetailCtrlImp> ctrl;

    /// Whether the labelled field `name` shows its required star.
    [[nodiscard]] bool starred(const QString &name) const
    {
        QQuickItem *star = PageHarness::inside(ui->item(name), QStringLiteral("inputLabelStar"));
        return star && star->isVisible();
    }
    /// A tap on `name`, scrolled into view first.
    bool press(const QString &name)
    {
        reveal(name);
        return ui->tap(name);
    }
    /// Scrolls the form so that `name` is in view (the sheets' items are always in view).
    void reveal(const QString &name)
    {
        QQuickItem *form = ui->item(QStringLiteral("productDetailForm"));
        QQuickItem *target = ui->item(name);
        if (!form || !target || !form->isAncestorOf(target))
            return;
        auto *content = form->property("contentItem").value<QQuickItem *>();
        const double y = target->mapToItem(content, QPointF(0, 0)).y();
        const double most = std::max(0.0, form->property("contentHeight").toDouble() - form->height());
        form->setProperty("contentY", std::clamp(y - form->height() / 3, 0.0, most));
        QTest::qWait(20);
    }
    bool sheetShown(const QString &name)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(name);
            return i && ui->isShown(name) && i->width() > 0;
        });
    }

    /// The café's owner, in a store with `taxReductionType`, at `size`.
    void enter(QSize size, int taxReductionType = 0)
    {
        auto company = std::make_shared<LastCompany>();
        company->id = kCafe;
        company->roundScaleUnitPrice = 0;
        company->taxReductionType = taxReductionType;
        company->businessType = 2;
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe));
        s->fx->box->put(SessionKeys::comId, kCafe);
        s->fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        s->fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        StoreTestSession::grant(kOwnerCodes);
        AppConfig::instance().setViewSize(size);
    }

    /// The form for `argument` (a product id, or nothing) drawn at `size`.
    bool openForm(QSize size, const QVariant &argument = {})
    {
        ui->close(); // the page of the form before goes first
        AppConfig::instance().setViewSize(size);
        ctrl.reset(new ProductDetailCtrlImp(*pictures, argument, Services::process(), s->fx->box));
        ctrl->onInit();
        if (argument.isValid() && !QTest::qWaitFor([&] { return !ctrl->isCreate(); }, 5000))
            return false;
        return ui->open(kPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl.get())}}, size)
            != nullptr;
    }

    /// A product of the café made through the product repository; its id.
    qint64 seedProduct(const QString &name)
    {
        BaseGetxController owner;
        owner.onInit();
        ProductRepository repository(&owner, AppInfor::instance());
        ProductRequest r;
        r.name = name;
        r.unit = QStringLiteral("Ly");
        r.unitId = 1;
        r.salePrice = 30000;
        const auto saved = finish(repository.createProductFull(r));
        product::ProductRequestList query;
        query.keyword = name;
        const auto page = finish(repository.getListProduct(query));
        owner.onClose();
        return saved && saved->status && page && !page->data.isEmpty() ? page->data.first().id : 0;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real,
            QStringList{ProductDetailCtrlImp::kGroupFormRoute, ProductDetailCtrlImp::kToppingFormRoute});
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        ctrl.reset();
        pictures.reset();
        scratch.reset();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a new product WHEN the form shows THEN its title is "Tạo sản phẩm", there is no delete
    // action, and a phone offers "Tạo thêm" beside "Lưu" where a desktop offers "Lưu" alone.
    void createModeShowsItsButtons_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("addMore");
        QTest::newRow("phone") << kPhone << true;
        QTest::newRow("desktop") << kDesktop << false;
    }
    void createModeShowsItsButtons()
    {
        QFETCH(QSize, size);
        QFETCH(bool, addMore);
        enter(size);
        QVERIFY(openForm(size));
        QCOMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Tạo sản phẩm"));
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_delete")));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_save")));
        QCOMPARE(ui->isShown(QStringLiteral("productDetail_addMore")), addMore);
        // No name remembered yet: no suggestion strip.
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_suggestions")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a saved product WHEN it is opened THEN the title is "Chi tiết sản phẩm", the delete
    // action shows and only "Lưu" is offered.
    void editModeShowsDeleteAndItsTitle_data() { addPhoneAndDesktopRows(); }
    void editModeShowsDeleteAndItsTitle()
    {
        QFETCH(QSize, size);
        enter(size);
        const qint64 id = seedProduct(QStringLiteral("Bạc xỉu đá"));
        QVERIFY(id != 0);
        QVERIFY(openForm(size, QVariant::fromValue<qlonglong>(id)));
        QCOMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Chi tiết sản phẩm"));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_delete")));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_save")));
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_addMore")));
        QCOMPARE(ui->fieldText(QStringLiteral("productDetail_name")), QStringLiteral("Bạc xỉu đá"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a saved product WHEN the app bar's delete is pressed and confirmed THEN its delete is
    // sent; a phone leaves the form, a desktop empties it into a new product's form.
    void theDeleteActionDeletesTheProduct_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("phone") << kPhone << false;
        QTest::newRow("desktop") << kDesktop << true;
    }
    void theDeleteActionDeletesTheProduct()
    {
        QFETCH(QSize, size);
        QFETCH(bool, staysOpen);
        enter(size);
        const qint64 id = seedProduct(QStringLiteral("Sữa chua nếp cẩm"));
        QVERIFY(id != 0);
        QVERIFY(openForm(size, QVariant::fromValue<qlonglong>(id)));
        const QString deletePath = QStringLiteral("/api/client/page/product/delete/%1").arg(id);
        QVERIFY(press(QStringLiteral("productDetail_delete_tap")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("product_messageDeleteProduct"));
        QVERIFY(server.requestsTo(deletePath).isEmpty());
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(deletePath).size(), 1);
        if (staysOpen) {
            QTRY_VERIFY(ctrl->isCreate());
            QTRY_COMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Tạo sản phẩm"));
            QVERIFY(!ui->isShown(QStringLiteral("productDetail_delete")));
            QCOMPARE(ui->fieldText(QStringLiteral("productDetail_name")), QString());
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a store WHEN the form shows THEN the deduction section is there only when the store's
    // tax reduction type is 1.
    void deductionOnlyWhereTaxIsReduced_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("reductionType");
        QTest::addColumn<bool>("shown");
        for (const auto &[label, size] : {std::pair("phone", kPhone), std::pair("desktop", kDesktop)}) {
            QTest::addRow("%s, type 0", label) << size << 0 << false;
            QTest::addRow("%s, type 1", label) << size << 1 << true;
            QTest::addRow("%s, type 2", label) << size << 2 << false;
        }
    }
    void deductionOnlyWhereTaxIsReduced()
    {
        QFETCH(QSize, size);
        QFETCH(int, reductionType);
        QFETCH(bool, shown);
        enter(size, reductionType);
        QVERIFY(openForm(size));
        reveal(QStringLiteral("productDetail_topping"));
        QCOMPARE(ui->isShown(QStringLiteral("productDetail_deduction")), shown);
        if (shown) {
            QVERIFY(!ui->isShown(QStringLiteral("productDetail_deductionChips")));
            QVERIFY(press(QStringLiteral("productDetail_deductionSwitch_toggle")));
            QTRY_VERIFY(ui->isShown(QStringLiteral("productDetail_deductionChips")));
            QVERIFY(press(QStringLiteral("productDetail_deductionChips_1_tap")));
            QTRY_COMPARE(ctrl->discountVatRate(), std::optional<int>(2));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the group sheet WHEN five groups are ticked and "Xong" pressed THEN the section reads
    // "Nhóm sản phẩm (5) " over five chips; WHEN every chip is tapped away, the last one last,
    // THEN the grey "Chọn nhóm sản phẩm" is back.
    void chosenGroupsShowAsChips_data() { addPhoneAndDesktopRows(); }
    void chosenGroupsShowAsChips()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openForm(size));
        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_title")), QStringLiteral("Nhóm sản phẩm "));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_groups_hint")));
        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_hint")), QStringLiteral("Chọn nhóm sản phẩm"));

        QVERIFY(press(QStringLiteral("productDetail_groups_tap")));
        QVERIFY(sheetShown(QStringLiteral("groupPicker_row_4")));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("productDetail_selectProductGroup"));
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        QVERIFY(ui->isShown(QStringLiteral("groupPicker_add")));
        for (int row = 0; row < 5; ++row) {
            QVERIFY(ui->click(QStringLiteral("groupPicker_row_%1_tap").arg(row)));
            QTRY_VERIFY(ui->item(QStringLiteral("groupPicker_row_%1").arg(row))->property("checked").toBool());
        }
        QVERIFY(ui->click(QStringLiteral("groupPicker_done")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);

        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_title")), QStringLiteral("Nhóm sản phẩm (5) "));
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_groups_hint")));
        // The strip scrolls sideways: a phone draws the chips that fit.
        QCOMPARE(ui->item(QStringLiteral("productDetail_groups_chips"))->property("count").toInt(), 5);
        QVERIFY(ui->isShown(QStringLiteral("productDetail_groups_chip_0")));
        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_chip_0_text")), QStringLiteral("Cà phê"));
        QCOMPARE(ctrl->createProductRequest().groups, (QList<qint64>{1, 2, 3, 4, 5}));

        for (int left = 5; left > 1; --left) {
            QVERIFY(press(QStringLiteral("productDetail_groups_chip_0_tap")));
            QTRY_COMPARE(ui->text(QStringLiteral("productDetail_groups_title")),
                QStringLiteral("Nhóm sản phẩm (%1) ").arg(left - 1));
        }
        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_chip_0_text")), QStringLiteral("Đồ ăn nhẹ"));
        QVERIFY(press(QStringLiteral("productDetail_groups_chip_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productDetail_groups_hint")));
        QCOMPARE(ui->text(QStringLiteral("productDetail_groups_title")), QStringLiteral("Nhóm sản phẩm "));
        QVERIFY(ctrl->createProductRequest().groups.isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN ticks in the group sheet WHEN it is closed without "Xong" THEN the form keeps its
    // groups; WHEN the groups' create right is missing THEN the sheet has no "+".
    void theGroupSheetClosedOtherwiseChangesNothing_data() { addPhoneAndDesktopRows(); }
    void theGroupSheetClosedOtherwiseChangesNothing()
    {
        QFETCH(QSize, size);
        enter(size);
        StoreTestSession::grant({QStringLiteral("0601")});
        QVERIFY(openForm(size));
        QVERIFY(press(QStringLiteral("productDetail_groups_tap")));
        QVERIFY(sheetShown(QStringLiteral("groupPicker_row_1")));
        QTest::qWait(300);
        QVERIFY(!ui->isShown(QStringLiteral("groupPicker_add")));
        QVERIFY(ui->click(QStringLiteral("groupPicker_row_1_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("groupPicker_row_1"))->property("checked").toBool());
        UiBus::instance().closeTopSheet();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(ui->isShown(QStringLiteral("productDetail_groups_hint")));
        QVERIFY(ctrl->createProductRequest().groups.isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the group sheet with a tick WHEN its "+" is pressed THEN the group form opens (a phone's
    // route, a desktop's sheet); WHEN that closes THEN the list is read again from page 0 with the
    // tick kept.
    void theGroupQuickAddOpensTheGroupFormAndReloads_data() { addPhoneAndDesktopRows(); }
    void theGroupQuickAddOpensTheGroupFormAndReloads()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openForm(size));
        QVERIFY(press(QStringLiteral("productDetail_groups_tap")));
        QVERIFY(sheetShown(QStringLiteral("groupPicker_row_2")));
        QTest::qWait(300);
        QVERIFY(ui->click(QStringLiteral("groupPicker_row_2_tap")));
        const QString groupPage = ProductGroupRepository::kPage;
        const int loads = int(server.requestsTo(groupPage).size());
        QVERIFY(press(QStringLiteral("groupPicker_add_tap")));
        if (size == kPhone) {
            // The group sheet steps aside for the form's route, and comes back after it.
            QTRY_COMPARE(Router::instance().currentRoute(), ProductDetailCtrlImp::kGroupFormRoute);
            QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
            QCOMPARE(int(server.requestsTo(groupPage).size()), loads);
            Router::instance().back();
        } else {
            // A desktop shows the group form in a sheet of its own over the group sheet.
            QTRY_COMPARE(UiBus::instance().openSheetCount(), 2);
            QCOMPARE(int(server.requestsTo(groupPage).size()), loads);
            QVERIFY(UiBus::instance().closeTopSheet());
        }
        QTRY_COMPARE(int(server.requestsTo(groupPage).size()), loads + 1);
        QCOMPARE(server.requestsTo(groupPage).last().queryValue("page"), QStringLiteral("0"));
        QVERIFY(sheetShown(QStringLiteral("groupPicker_row_2")));
        QTRY_VERIFY(ui->item(QStringLiteral("groupPicker_row_2"))->property("checked").toBool());
        QVERIFY(ui->click(QStringLiteral("groupPicker_done")));
        QTRY_COMPARE(ctrl->groupNames(), QStringList{QStringLiteral("Sinh tố - Nước ép")});
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a saved product on a phone WHEN the app bar's back is pressed THEN "Thoát không lưu?"
    // asks first, and "Từ chối" stays; GIVEN a new product THEN back asks nothing.
    void aPhoneAsksBeforeLeavingASavedProduct()
    {
        enter(kPhone);
        const qint64 id = seedProduct(QStringLiteral("Trà gừng mật ong"));
        QVERIFY(id != 0);
        QVERIFY(openForm(kPhone, QVariant::fromValue<qlonglong>(id)));
        QVERIFY(ui->click(QStringLiteral("productDetail_appBar_back")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        const DialogRequest *asked = UiBus::instance().topDialog();
        QCOMPARE(asked->title, QStringLiteral("productDetail_exitWithoutSave"));
        QCOMPARE(asked->message, QStringLiteral("productDetail_exitQuestion"));
        QCOMPARE(asked->buttons.size(), 2);
        QCOMPARE(asked->buttons.at(0).label, QStringLiteral("label_refuse"));
        QCOMPARE(asked->buttons.at(1).label, QStringLiteral("label_confirm"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(ui->isShown(QStringLiteral("productDetail_save")));

        QVERIFY(openForm(kPhone));
        QVERIFY(ui->click(QStringLiteral("productDetail_appBar_back")));
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN remembered names WHEN a chip is tapped THEN its name fills the name field; WHEN its
    // cross is tapped THEN the chip goes.
    void rememberedNamesFillTheName()
    {
        s->fx->box->put(ProductDetailCtrlImp::kKeyListRecommend,
            QStringList{QStringLiteral("Trà đào cam sả"), QStringLiteral(" Cà phê muối ")});
        enter(kPhone);
        QVERIFY(openForm(kPhone));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_suggestions")));
        QCOMPARE(ui->text(QStringLiteral("productDetail_suggestion_1_text")), QStringLiteral("Cà phê muối"));
        QVERIFY(press(QStringLiteral("productDetail_suggestion_1_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productDetail_name")), QStringLiteral("Cà phê muối"));
        QVERIFY(press(QStringLiteral("productDetail_suggestion_0_remove")));
        QTRY_COMPARE(ctrl->recommendNames(), QStringList{QStringLiteral(" Cà phê muối ")});
        QCOMPARE(ui->text(QStringLiteral("productDetail_suggestion_0_text")), QStringLiteral("Cà phê muối"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a phone WHEN the picture is tapped THEN "Thao tác" offers the gallery and the camera,
    // and either closes the sheet for the picture picker; GIVEN a desktop THEN the tap goes to the
    // picker at once.
    void thePictureTapOffersItsSources_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("camera");
        QTest::newRow("gallery") << QStringLiteral("pictureMenu_gallery_tap") << false;
        QTest::newRow("camera") << QStringLiteral("pictureMenu_camera_tap") << true;
    }
    void thePictureTapOffersItsSources()
    {
        QFETCH(QString, entry);
        QFETCH(bool, camera);
        enter(kPhone);
        QVERIFY(openForm(kPhone));
        QSignalSpy asked(ctrl.get(), &ProductDetailCtrlImp::pictureFileRequested);
        QVERIFY(press(QStringLiteral("productDetail_picture_tap")));
        QVERIFY(sheetShown(entry));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("label_menu"));
        QVERIFY(ui->isShown(QStringLiteral("pictureMenu_gallery")));
        QVERIFY(ui->isShown(QStringLiteral("pictureMenu_camera")));
        QTest::qWait(300);
        QVERIFY(ui->click(entry));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toBool(), camera);
        // The page's picture picker is up; the test closes it, as the user would.
        QQuickItem *picker = ui->item(QStringLiteral("pictureFilePicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        QMetaObject::invokeMethod(picker, "close");
        QTRY_VERIFY(!picker->property("opened").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a picked picture WHEN the form takes it THEN the box shows it in place of the icon.
    void aPickedPictureShowsInTheBox()
    {
        enter(kDesktop);
        QVERIFY(openForm(kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("productDetail_picture_placeholder")));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = scratch->filePath(QStringLiteral("tra.png"));
        QVERIFY(picture.save(file));
        QVERIFY(ctrl->setFileFromFilePicker(file));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productDetail_picture_image")));
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_picture_placeholder")));
        QTRY_COMPARE(ui->item(QStringLiteral("productDetail_picture_image"))->property("status").toInt(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN stock tracking off THEN the count field is hidden and the purchase price is not
    // required; WHEN it is switched on through the warning's "Vẫn sử dụng" THEN the count shows
    // and both it and the purchase price are required; "Quay lại" leaves tracking off.
    void stockTrackingDecidesWhatIsRequired_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tracking");
        for (const auto &[label, size] : {std::pair("phone", kPhone), std::pair("desktop", kDesktop)}) {
            QTest::addRow("%s, still use", label) << size << QStringLiteral("inventoryWarning_stillUse") << true;
            QTest::addRow("%s, back", label) << size << QStringLiteral("inventoryWarning_back") << false;
        }
    }
    void stockTrackingDecidesWhatIsRequired()
    {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        QFETCH(bool, tracking);
        enter(size);
        QVERIFY(openForm(size));
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_inventoryCount")));
        QVERIFY(!starred(QStringLiteral("productDetail_inPrice")));
        QVERIFY(starred(QStringLiteral("productDetail_outPrice")));

        QVERIFY(press(QStringLiteral("productDetail_tracking_toggle")));
        QVERIFY(sheetShown(QStringLiteral("inventoryWarning_stillUse")));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("productDetail_inventoryFollow"));
        QVERIFY(ui->item(QStringLiteral("inventoryWarning_doNotShow"))->property("checked").toBool());
        QTest::qWait(300);
        QVERIFY(ui->click(button));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(ctrl->isInventoryTracking(), tracking);
        QTRY_COMPARE(ui->isShown(QStringLiteral("productDetail_inventoryCount")), tracking);
        QCOMPARE(starred(QStringLiteral("productDetail_inPrice")), tracking);
        if (tracking)
            QVERIFY(starred(QStringLiteral("productDetail_inventoryCount")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a product's area WHEN the area sheet is closed without "Xong" THEN the area stays;
    // WHEN "Xong" answers with the choice cleared THEN the area goes.
    void theAreaSheetWithoutAChoiceLeavesTheArea_data() { addPhoneAndDesktopRows(); }
    void theAreaSheetWithoutAChoiceLeavesTheArea()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openForm(size));
        ProcessingAreaModel kitchen;
        kitchen.id = 1;
        kitchen.name = QStringLiteral("Bếp");
        ctrl->setProcessingArea(kitchen);
        QTRY_COMPARE(ui->text(QStringLiteral("productDetail_areaName")), QStringLiteral("Bếp"));

        QVERIFY(press(QStringLiteral("productDetail_area_tap")));
        QVERIFY(sheetShown(QStringLiteral("productProcessingAreaRow_0")));
        QTest::qWait(300);
        UiBus::instance().closeTopSheet();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTest::qWait(20);
        QCOMPARE(ui->text(QStringLiteral("productDetail_areaName")), QStringLiteral("Bếp"));
        QCOMPARE(ctrl->createProductRequest().processingArea, std::optional<qint64>(1));

        QVERIFY(press(QStringLiteral("productDetail_area_tap")));
        QVERIFY(sheetShown(QStringLiteral("productProcessingAreaRow_0")));
        QTest::qWait(300);
        QTRY_VERIFY(ui->item(QStringLiteral("productProcessingAreaRow_0"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaRow_0_tap")));
        QTRY_VERIFY(!ui->item(QStringLiteral("productProcessingAreaRow_0"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaPage_done")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_COMPARE(ui->text(QStringLiteral("productDetail_areaName")), QStringLiteral("Chọn khu vực chế biến"));
        QVERIFY(!ctrl->createProductRequest().processingArea);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an empty form WHEN "Lưu" is pressed THEN the name and the sale price say why and
    // nothing is sent; WHEN a name, a code, a sale price and the main unit (from the units card)
    // are given THEN the
    // create reaches the stand-in and the selling screen's product list shows the product.
    void aProductCreatedOnThePageIsSold_data() { addPhoneAndDesktopRows(); }
    void aProductCreatedOnThePageIsSold()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openForm(size));
        QVERIFY(press(QStringLiteral("productDetail_save")));
        QTRY_COMPARE(
            ui->fieldError(QStringLiteral("productDetail_name")), QStringLiteral("Tên sản phẩm không được để trống!"));
        QCOMPARE(
            ui->fieldError(QStringLiteral("productDetail_outPrice")), QStringLiteral("Giá bán không được để trống!"));
        QTest::qWait(20);
        QVERIFY(server.requestsTo(kCreate).isEmpty());

        reveal(QStringLiteral("productDetail_name"));
        QVERIFY(ui->type(QStringLiteral("productDetail_name"), QStringLiteral("Cold brew cam sả")));
        reveal(QStringLiteral("productDetail_code"));
        QVERIFY(ui->type(QStringLiteral("productDetail_code"), QStringLiteral("CB01")));
        reveal(QStringLiteral("productDetail_outPrice"));
        QVERIFY(ui->type(QStringLiteral("productDetail_outPrice"), QStringLiteral("45000")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productDetail_outPrice")), QStringLiteral("45,000"));
        // The main unit, from the units card at the form's end.
        QVERIFY(press(QStringLiteral("productUnitsCard_mainUnit")));
        QVERIFY(sheetShown(QStringLiteral("unitChoiceRow_0")));
        QTest::qWait(300);
        QVERIFY(ui->click(QStringLiteral("unitChoiceRow_0_tap")));
        QVERIFY(press(QStringLiteral("unitChoiceSheet_done")));
        QTRY_COMPARE(ctrl->unitText(), QStringLiteral("Ly"));
        QCOMPARE(ctrl->name(), QStringLiteral("Cold brew cam sả"));

        QVERIFY(press(QStringLiteral("productDetail_save")));
        QTRY_COMPARE(server.requestsTo(kCreate).size(), 1);
        QString error;
        const auto form = MultipartForm::parse(
            server.requestsTo(kCreate).first().header("Content-Type"), server.requestsTo(kCreate).first().body, &error);
        QVERIFY2(form, qPrintable(error));
        QCOMPARE(form->text("name"), QStringLiteral("Cold brew cam sả"));
        QCOMPARE(form->text("code2"), QStringLiteral("CB01"));
        QCOMPARE(form->text("unit"), QStringLiteral("Ly"));
        QCOMPARE(form->text("salePrice").value_or(QString()).toDouble(), 45000.0);
        QCOMPARE(form->text("vatRate"), QStringLiteral("-4"));
        QTRY_VERIFY(snackBars().size() >= 1);

        BaseGetxController seller;
        seller.onInit();
        CreateOrderRepository selling(&seller);
        qorv::ProductRequestList query;
        query.keyword = QStringLiteral("cold brew");
        const auto page = finish(selling.getProducts(query));
        seller.onClose();
        QVERIFY(page && page->status);
        QVERIFY(std::any_of(page->data.begin(), page->data.end(), [](const auto &p) {
            return p->productName == QStringLiteral("Cold brew cam sả") && p->salePrice == 45000;
        }));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductDetailPage)
#include "tst_productdetailpage.moc"
