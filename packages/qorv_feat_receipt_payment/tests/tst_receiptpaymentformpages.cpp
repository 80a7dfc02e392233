// The receipt-and-payment form and its business-type picker as the user drives them, over the
// stand-in, through their QML pages: a receipt typed in on the phone's page with a type picked
// in the sheet (saved into the stand-in's cash book), the amount's message under its field, the
// wide pane's empty state and an opened payment, a linked entry without its save button, the
// delete question, and the picker's addition over it. No QML warning is allowed.
#include "formtesthelpers.h"

#include "receiptpaymentendpoints.h"
#include "sessionfixture.h"

#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"

// A statically linked QML plugin is left out of the program unless something refers to it. These
// macros are that reference; without them the pages could not resolve the modules they import.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReceiptPaymentPlugin)

using namespace qorv;
using namespace qorv::receiptpayment;
using namespace qorv::test;
using backend::ReceiptPaymentEndpoints;

namespace {
// The wide pane is tested through the form item alone, while the phone's form is opened through
// its whole page.
const QString kFormItem = QStringLiteral("qrc:/Qorv/ReceiptPayment/qml/receiptpayment/form/ReceiptPaymentForm.qml");

// The answer has neither billId nor rsInOutWardId, so the entry isn't linked and the pane keeps
// its save button.
const QByteArray kPayment = J("{'id':57,'comId':101,'type':1,'businessType':4,'businessTypeName':'Tiền nước',"
                              "'typeDesc':'Phiếu chi','date':'2025-03-04 09:15:27','amount':2500000,"
                              "'note':'Tiền nước tháng 2','no':'PC0057'}");
} // namespace

class TestReceiptPaymentFormPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // New for each test, while the page harness below is made once in initTestCase() and reused
    // until cleanupTestCase().
    std::unique_ptr<FormSession> s;
    std::unique_ptr<PageHarness> ui;

    /// The phone's page of a new entry of `type`, drawn.
    CreateReceiptPaymentCtrl *openPhone(int type)
    {
        s->login();
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(type));
        // The page takes its controller as the property `controller`, whereas the form item in
        // openPane() calls it `ctrl`. A page that doesn't load or isn't drawn gives nullptr, so
        // each caller checks the result before using it.
        if (!ui->open(RoutePageReceiptPayment::createReceiptPaymentPage.toString(),
                {{"controller", QVariant::fromValue(d)}}, FormSession::kPhone))
            return nullptr;
        return ui->drawn() ? d : nullptr;
    }
    /// The wide pane's form item, drawn, before the list hands it anything.
    CreateReceiptPaymentCtrl *openPane()
    {
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        if (!ui->open(kFormItem, {{"ctrl", QVariant::fromValue(d)}}, kDesktop))
            return nullptr;
        return ui->drawn() ? d : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<FormSession>(server);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The reverse of init(): the drawn page refers to a controller that came from the session,
        // so the page's test is ended before the session goes.
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void aReceiptTypedInOnThePhone()
    {
        CreateReceiptPaymentCtrl *d = openPhone(0);
        QVERIFY(d);
        // The page shows translated text; the controller's title() for the same form is the key
        // receiptPayment_createReceive.
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_appBar_title")), QStringLiteral("Khoản thu"));
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_delete")));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_save")), QStringLiteral("Tạo"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_typeName")), QStringLiteral("Chọn phân loại"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_dateText")), QStringLiteral("07/05/2024"));
        QCOMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_amount")), QStringLiteral("0"));
        // The amount typed into its field, the note, then the type picked in the sheet.
        d->amountField()->clearEntry();
        // The digits are typed without a separator and the field groups them itself, so 150000
        // becomes 150,000 in the page and in the controller alike.
        QVERIFY(ui->type(QStringLiteral("receiptPaymentForm_amount"), QStringLiteral("150000")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_amount")), QStringLiteral("150,000"));
        QCOMPARE(d->amountField()->text(), QStringLiteral("150,000"));
        QVERIFY(ui->type(QStringLiteral("receiptPaymentForm_note"), QStringLiteral(" Thu lai ")));
        QCOMPARE(d->noteText(), QStringLiteral(" Thu lai "));
        QVERIFY(ui->click(QStringLiteral("receiptPaymentForm_type_tap")));
        s->waitIdle();
        QTRY_VERIFY(ui->isShown(QStringLiteral("typeReceiptPayment_row_1")));
        QCOMPARE(ui->text(QStringLiteral("typeReceiptPayment_name_0")), QStringLiteral("Lãi tiền gửi"));
        QCOMPARE(ui->text(QStringLiteral("typeReceiptPayment_name_1")), QStringLiteral("Thu khác"));
        QVERIFY(ui->click(QStringLiteral("typeReceiptPayment_radio_1_tap")));
        // Waits until the row has taken the click; confirming earlier could return the picker's
        // former choice.
        QTRY_VERIFY(ui->item(QStringLiteral("typeReceiptPayment_radio_1"))->property("chosen").toBool());
        QVERIFY(ui->tap(QStringLiteral("typeReceiptPayment_confirm")));
        QTRY_COMPARE(ui->text(QStringLiteral("receiptPaymentForm_typeName")), QStringLiteral("Thu khác"));
        // "Tạo": the stand-in's cash book holds the receipt, and the page closes.
        QVERIFY(ui->tap(QStringLiteral("receiptPaymentForm_save")));
        s->waitIdle();
        // Read from the server itself and not from the request, so it shows that the receipt was
        // accepted and kept.
        const auto stored = s->server.collection(ReceiptPaymentEndpoints::collectionName)->records();
        // Exactly one record also means that first() is the receipt just saved and not one left by
        // another test.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().value("amount").toDouble(), 150000.0);
        QCOMPARE(stored.first().value("businessTypeName").toString(), QStringLiteral("Thu khác"));
        // The controller held " Thu lai " with its blanks; they are removed on the way to the
        // back-end.
        QCOMPARE(stored.first().value("note").toString(), QStringLiteral("Thu lai"));
        QCOMPARE(SessionFixture::route(), FormSession::kAsker);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theAmountsMessageUnderItsField()
    {
        CreateReceiptPaymentCtrl *d = openPhone(1);
        QVERIFY(d);
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_appBar_title")), QStringLiteral("Khoản chi"));
        d->amountField()->clearEntry();
        QVERIFY(ui->tap(QStringLiteral("receiptPaymentForm_save")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("receiptPaymentForm_amount")),
            QStringLiteral("Số tiền không được để trống!"));
        // The check stops the save in the form, so the message under the field doesn't come from
        // an answer.
        QCOMPARE(s->sent(ReceiptPaymentRepository::kCreate), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theWidePane()
    {
        CreateReceiptPaymentCtrl *d = openPane();
        QVERIFY(d);
        // Before the list hands it an entry: its hint alone.
        QVERIFY(ui->isShown(QStringLiteral("receiptPaymentForm_emptyText")));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_emptyText")),
            QStringLiteral("Nhấn vào phiếu thu/chi để xem chi tiết"));
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_save")));
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_amount")));
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_appBar_back")));
        // An opened payment.
        s->answerEntry(kPayment);
        // The list isn't part of the drawn item, so the test makes the call that hands the pane
        // its entry.
        d->openEntry(101, 1, 57);
        s->waitIdle();
        // The controller has its data after waitIdle(), but the items appear with a later pass of
        // the event loop, so this check is repeated until it holds.
        QTRY_VERIFY(ui->isShown(QStringLiteral("receiptPaymentForm_amount")));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_appBar_title")), QStringLiteral("Chi tiết khoản chi"));
        QCOMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_amount")), QStringLiteral("2,500,000"));
        QCOMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_note")), QStringLiteral("Tiền nước tháng 2"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_typeName")), QStringLiteral("Tiền nước"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_dateText")), QStringLiteral("04/03/2025"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_save")), QStringLiteral("Cập nhật"));
        QVERIFY(ui->isShown(QStringLiteral("receiptPaymentForm_delete")));
        // The delete asks first; its answer leaves the pane with a new payment.
        s->answer(
            "PUT", ReceiptPaymentRepository::kDelete, FormSession::envelope(true, QStringLiteral("Xoá thành công")));
        QVERIFY(ui->tap(QStringLiteral("receiptPaymentForm_delete_tap")));
        QCOMPARE(dialogs().last(), QStringLiteral("receiptPayment_deleleContent"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        QCOMPARE(s->lastBody(ReceiptPaymentRepository::kDelete), J("{'comId':101,'id':57,'type':1,'no':'PC0057'}"));
        // The title changes from "Chi tiết khoản chi" to "Khoản chi": the pane leaves the deleted
        // entry but stays with payments.
        QTRY_COMPARE(ui->text(QStringLiteral("receiptPaymentForm_appBar_title")), QStringLiteral("Khoản chi"));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_save")), QStringLiteral("Tạo"));
        QCOMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_amount")), QStringLiteral("0"));
        QCOMPARE(ui->fieldText(QStringLiteral("receiptPaymentForm_note")), QString());
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_delete")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aLinkedEntryHasNoSaveButton()
    {
        CreateReceiptPaymentCtrl *d = openPane();
        QVERIFY(d);
        s->answerEntry(J("{'id':61,'comId':101,'billId':812,'type':0,'amount':85000,"
                         "'note':'Thanh toán hoá đơn HD812','date':'2024-05-06 18:20:00'}"));
        d->openEntry(101, 0, 61);
        s->waitIdle();
        QTRY_VERIFY(ui->isShown(QStringLiteral("receiptPaymentForm_amount")));
        QCOMPARE(ui->text(QStringLiteral("receiptPaymentForm_appBar_title")), QStringLiteral("Chi tiết khoản thu"));
        // The save button is hidden for a linked entry while the delete stays, matching the
        // controller, which ignores save() but still sends a delete.
        QVERIFY(!ui->isShown(QStringLiteral("receiptPaymentForm_save")));
        QVERIFY(ui->isShown(QStringLiteral("receiptPaymentForm_delete")));
        // The read-only state is looked up on the input inside the styled field, so the inner item
        // has to be found first; both pointers are checked before their properties are read.
        QQuickItem *amount
            = PageHarness::inside(ui->item(QStringLiteral("receiptPaymentForm_amount")), "inputTextField");
        QQuickItem *note = PageHarness::inside(ui->item(QStringLiteral("receiptPaymentForm_note")), "inputTextField");
        QVERIFY(amount && note);
        QCOMPARE(amount->property("readOnly").toBool(), true);
        QCOMPARE(note->property("readOnly").toBool(), true);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theAdditionOverThePicker()
    {
        CreateReceiptPaymentCtrl *d = openPhone(1);
        QVERIFY(d);
        QVERIFY(ui->click(QStringLiteral("receiptPaymentForm_type_tap")));
        s->waitIdle();
        QTRY_VERIFY(ui->isShown(QStringLiteral("typeReceiptPayment_add")));
        QVERIFY(ui->click(QStringLiteral("typeReceiptPayment_add_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("businessTypeCreate_name")));
        // The blank name's message under the input.
        QVERIFY(ui->tap(QStringLiteral("businessTypeCreate_create")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("businessTypeCreate_name")),
            QStringLiteral("Tên phân loại không được để trống!"));
        QVERIFY(ui->type(QStringLiteral("businessTypeCreate_name"), QStringLiteral("Tien internet")));
        QVERIFY(ui->tap(QStringLiteral("businessTypeCreate_create")));
        s->waitIdle();
        // The picker again, the new type chosen; confirming brings it into the form.
        QTRY_VERIFY(!ui->isShown(QStringLiteral("businessTypeCreate_name")));
        // The picker's controller was made by the click and not by the test, so it is looked up in
        // the registry.
        TypeReceiptPaymentCtrl *p = Registry::instance().find<TypeReceiptPaymentCtrl>();
        QVERIFY(p);
        QTRY_COMPARE(p->rows().last().name, QStringLiteral("Tien internet"));
        // The new type comes last in the list and is already chosen, so the sheet can be confirmed
        // without tapping a row.
        QVERIFY(p->rows().last().chosen);
        QVERIFY(ui->tap(QStringLiteral("typeReceiptPayment_confirm")));
        QTRY_COMPARE(ui->text(QStringLiteral("receiptPaymentForm_typeName")), QStringLiteral("Tien internet"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theRenamingThroughItsSheets()
    {
        CreateReceiptPaymentCtrl *d = openPhone(1);
        QVERIFY(d);
        QVERIFY(ui->click(QStringLiteral("receiptPaymentForm_type_tap")));
        s->waitIdle();
        QTRY_VERIFY(ui->isShown(QStringLiteral("typeReceiptPayment_rename")));
        QVERIFY(ui->click(QStringLiteral("typeReceiptPayment_rename_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("businessTypeRename_edit_1")));
        QVERIFY(ui->click(QStringLiteral("businessTypeRename_edit_1")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("businessTypeRename_name")));
        // The list gives way to the name field within the renaming, so the two are never expected
        // on screen together.
        QVERIFY(!ui->isShown(QStringLiteral("businessTypeRename_list")));
        QCOMPARE(ui->fieldText(QStringLiteral("businessTypeRename_name")), QStringLiteral("Tiền nước"));
        // The text is added behind the name already in the field: "Tiền nước" and " sinh hoat "
        // make "Tiền nước sinh hoat " with a blank at the end, which is gone from the name the
        // picker shows afterwards.
        QVERIFY(ui->type(QStringLiteral("businessTypeRename_name"), QStringLiteral(" sinh hoat ")));
        QVERIFY(ui->tap(QStringLiteral("businessTypeRename_confirm")));
        s->waitIdle();
        // The sheet closes, the picker shows the name the back-end now holds.
        QTRY_VERIFY(!ui->isShown(QStringLiteral("businessTypeRename_name")));
        QTRY_COMPARE(ui->text(QStringLiteral("typeReceiptPayment_name_1")), QStringLiteral("Tiền nước sinh hoat"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theSearchField()
    {
        CreateReceiptPaymentCtrl *d = openPhone(1);
        QVERIFY(d);
        QVERIFY(ui->click(QStringLiteral("receiptPaymentForm_type_tap")));
        s->waitIdle();
        // The fourth row has to be there before the search, so that the shorter list afterwards
        // can only come from the keyword.
        QTRY_VERIFY(ui->isShown(QStringLiteral("typeReceiptPayment_row_3")));
        QVERIFY(ui->type(QStringLiteral("typeReceiptPayment_search"), QStringLiteral("luong")));
        // After the search's pause (a second on the session's clock), the one type that matches.
        s->clock.advance(1000);
        // The second row's disappearance marks the arrival of the filtered list. The pause was
        // skipped on the session's clock, so the real time allowed here is for the request and the
        // redraw.
        QTRY_VERIFY_WITH_TIMEOUT(!ui->isShown(QStringLiteral("typeReceiptPayment_row_1")), 5000);
        QCOMPARE(ui->text(QStringLiteral("typeReceiptPayment_name_0")), QStringLiteral("Lương nhân viên"));
        // The keyword goes out as typed, without marks; finding "Lương nhân viên" by "luong" is
        // the back-end's work and not the page's.
        QCOMPARE(
            s->lastQuery(ReceiptPaymentRepository::kTypeGetAll, QStringLiteral("keyword")), QStringLiteral("luong"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestReceiptPaymentFormPages)
#include "tst_receiptpaymentformpages.moc"
