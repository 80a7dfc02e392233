// The receipt-and-payment form's controller against the in-process stand-in: a new receipt of
// 150,000 with a business type picked, added or none (the exact body, 00 seconds), an opened
// entry edited and deleted (a PUT), the wide pane leaving the edit mode after a save or a
// delete, linked entries, one save or delete at a time, the amount's check, a refused save,
// the day picker's limits, a read overtaken by a newer one, and the picker's result.
#include "formtesthelpers.h"

#include "sessionfixture.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::receiptpayment;
using namespace qorv::test;

namespace {
// The paths come from the repository instead of being spelled again, so an answer scripted or a
// request counted under these names is for the path the form really calls.
const QString kCreate = ReceiptPaymentRepository::kCreate;
const QString kUpdate = ReceiptPaymentRepository::kUpdate;
const QString kDelete = ReceiptPaymentRepository::kDelete;
const QString kById = ReceiptPaymentRepository::kById;
const QString kTypes = ReceiptPaymentRepository::kTypeGetAll;
const QString kTypeCreate = ReceiptPaymentRepository::kTypeCreate;

/// A payment of the café as the by-id request answers it: 2,500,000 of interest, at 09:15:27.
const QByteArray kPayment = J("{'id':57,'comId':101,'billId':null,'type':1,'businessType':4,"
                              "'businessTypeName':'Lãi tiền gửi','typeDesc':'Phiếu chi','date':'2025-03-04 09:15:27',"
                              "'customerName':null,'customerId':null,'amount':2500000,'note':'Lãi tháng 2',"
                              "'rsInOutWardId':null,'no':'PC0057'}");

// A linear search for the row showing the type `id`, or -1 when no row has it. Callers pass the
// result straight to selectBusinessType() without a check, so the list scripted before must
// contain that id.
int rowOf(const TypeReceiptPaymentCtrl *p, qint64 id)
{
    for (int i = 0; i < p->rows().size(); ++i) {
        if (p->rows().at(i).id == id)
            return i;
    }
    return -1;
}

/// The top-level keys of a JSON object's text, in the order written.
QStringList keysOf(const QByteArray &text)
{
    QStringList keys;
    // QJsonObject sorts its keys, so the parsed object can't tell the order they were written in.
    // The text is scanned for the order, and the object serves to tell which matches are top-level
    // keys.
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    // A match is a quoted run of ASCII letters with the colon right behind the closing quote. The
    // text must therefore be compact JSON; a key with a digit or an underscore would be passed
    // over.
    static const QRegularExpression key(QStringLiteral("\"([A-Za-z]+)\":"));
    for (auto m = key.globalMatch(QString::fromUtf8(text)); m.hasNext();) {
        const QString k = m.next().captured(1);
        // Drops names found in nested objects, and keeps a repeated name at its first place. For
        // {"a":1,"b":{"c":2}} the scan meets a, b and c, but c is no key of the outer object, so
        // the result is a, b. A nested key that shares its name with a top-level one would still
        // pass.
        if (o.contains(k) && !keys.contains(k))
            keys << k;
    }
    return keys;
}

/// Empty when `actual` holds the keys of `expected` in its order with the same values (a whole
/// amount may be written 150000 or 150000.0); else what differs.
QString sameBody(const QByteArray &actual, const QByteArray &expected)
{
    // The order has to be settled here, because the comparison of the parsed documents below
    // ignores it and would accept the same keys in another order.
    if (keysOf(actual) != keysOf(expected))
        return QStringLiteral("keys: ") + keysOf(actual).join(',') + QStringLiteral(" / ") + keysOf(expected).join(',');
    if (QJsonDocument::fromJson(actual) != QJsonDocument::fromJson(expected))
        return QString::fromUtf8(actual);
    // Callers compare the result with QString(), so a mismatch prints the differing keys or the
    // actual body in the test's log instead of a bare false.
    return {};
}

/// Types "150,000" on the keypad, as the user does.
void type150000(CreateReceiptPaymentCtrl *d)
{
    // A new form shows "0"; clearing it leaves the field empty, so the keys don't join a digit
    // already there. They then build up as 1, 15, 150 and 150000, which the field shows as
    // 150,000.
    d->amountField()->clearEntry();
    for (const char *key : {"1", "5", "0", "000"})
        d->amountField()->insertText(QString::fromLatin1(key));
}
} // namespace

class TestReceiptPaymentForm : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // init() makes it anew and cleanup() drops it around each test and each data row, so scripts
    // and request counts don't leak from one to the next. It is built on `server` and declared
    // after it, so it is also destroyed first.
    std::unique_ptr<FormSession> s;

    /// The phone's form of the café's payment 57, read.
    CreateReceiptPaymentCtrl *openPayment()
    {
        // The answer is scripted before the form opens, because opening with an id sends the read
        // at once. Callers check the fields without waiting themselves, so they rely on openForm()
        // returning with the read done.
        s->login();
        s->answerEntry(kPayment);
        return s->openForm(FormSession::argument(1, 57));
    }

private Q_SLOTS:
    // When this check fails, Qt Test skips the test functions, so a server that can't start gives
    // one failure instead of one for every test.
    void initTestCase() { QVERIFY(FormSession::startCase(server)); }
    void init() { s = std::make_unique<FormSession>(server); }
    void cleanup() { s.reset(); }

    // ---- a new receipt ----

    void aNewReceiptPostsTheExactBody_data()
    {
        // The three bodies differ in businessType and businessTypeName alone. Unset values are
        // written as null and not left out, there is no id key, the note has lost the blanks typed
        // around it, and the clock's 12:00:37 has become 12:00:00.
        QTest::addColumn<QString>("businessType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("none chosen")
            << "none"
            << J("{'comId':101,'billId':null,'type':0,'businessType':null,'businessTypeName':null,'typeDesc':null,"
                 "'date':'2024-05-07 12:00:00','customerName':null,'customerId':null,'amount':150000,"
                 "'note':'Tiền điện tháng 5','rsInOutWardId':null,'no':null}");
        QTest::newRow("picked in the list")
            << "picked"
            << J("{'comId':101,'billId':null,'type':0,'businessType':4,'businessTypeName':'Lãi tiền gửi',"
                 "'typeDesc':null,'date':'2024-05-07 12:00:00','customerName':null,'customerId':null,"
                 "'amount':150000,'note':'Tiền điện tháng 5','rsInOutWardId':null,'no':null}");
        // Id 9 is the one that the list scripted for after the addition gives to the new name, so
        // this row also shows that the form takes its type from that later list.
        QTest::newRow("added through +")
            << "added"
            << J("{'comId':101,'billId':null,'type':0,'businessType':9,'businessTypeName':'Thu lãi',"
                 "'typeDesc':null,'date':'2024-05-07 12:00:00','customerName':null,'customerId':null,"
                 "'amount':150000,'note':'Tiền điện tháng 5','rsInOutWardId':null,'no':null}");
    }
    void aNewReceiptPostsTheExactBody()
    {
        QFETCH(QString, businessType);
        QFETCH(QByteArray, body);
        s->login();
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(0));
        // GIVEN a new receipt: nothing read, the create title and button, no delete.
        QCOMPARE(s->sent(kById), 0);
        QVERIFY(!d->isEdit());
        QCOMPARE(d->title(), QStringLiteral("receiptPayment_createReceive"));
        QCOMPARE(d->buttonText(), QStringLiteral("receiptPayment_create"));
        QVERIFY(!d->showDelete());
        QCOMPARE(d->amountField()->text(), QStringLiteral("0"));
        // A new entry keeps the clock's seconds in the form, and the 37 becomes 00 when the body
        // is built. An opened entry differs: its seconds are gone as soon as it is read.
        QCOMPARE(d->dateCreate(), QStringLiteral("2024-05-07 12:00:37"));
        QCOMPARE(d->dateText(), QStringLiteral("07/05/2024"));
        // WHEN 150,000 is typed, a note with blanks around it, and a business type chosen
        type150000(d);
        QCOMPARE(d->amountField()->text(), QStringLiteral("150,000"));
        d->setNoteText(QStringLiteral("  Tiền điện tháng 5 "));
        if (businessType != QLatin1String("none")) {
            // The picker asks for its list when it opens, so the answer has to be in place before
            // pickBusinessType().
            s->answerTypes(cafeTypes());
            d->pickBusinessType();
            TypeReceiptPaymentCtrlImp *p = s->picker();
            QVERIFY(p);
            if (businessType == QLatin1String("picked")) {
                p->selectBusinessType(rowOf(p, 4));
            } else {
                p->openAddition();
                // Gives the event loop time to bring up the addition before its name is set.
                QTest::qWait(20);
                p->setCreateName(QStringLiteral("  Thu lãi  "));
                s->answer("POST", kTypeCreate, FormSession::envelope(true, {}, QStringLiteral("Tạo thành công")));
                // The list after the addition (this script is newer than the first list's).
                s->answerTypes(J("[{'id':4,'businessTypeName':'Lãi tiền gửi'},{'id':9,'businessTypeName':'Thu lãi'}]"));
                p->create();
                s->waitIdle();
                // Unlike the note, the new type's name is sent as typed, blanks included. The "Thu
                // lãi" without blanks in the expected body comes from the list read after the
                // addition.
                QCOMPARE(s->lastForm(kTypeCreate)->text(QStringLiteral("name")), QStringLiteral("  Thu lãi  "));
                // No row was tapped in this branch: after an addition the picker chooses the new
                // type by itself.
                QCOMPARE(p->chosenId(), std::optional<qint64>(9));
            }
            p->confirm();
            // The sheet's result reaches the form through the event loop. Saving without this wait
            // could send the entry with its former business type.
            QTest::qWait(20);
        }
        s->answer("POST", kCreate, FormSession::envelope(true, QStringLiteral("Tạo khoản thu thành công")));
        d->save();
        s->waitIdle();
        // THEN one POST with the exact body, and the phone's page closes.
        QCOMPARE(s->sent(kCreate), 1);
        QCOMPARE(s->lastMethod(kCreate), QByteArray("POST"));
        QCOMPARE(sameBody(s->lastBody(kCreate), body), QString());
        QCOMPARE(SessionFixture::route(), FormSession::kAsker);
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Tạo khoản thu thành công"), true}));
    }

    // ---- an opened entry ----

    void anOpenedEntryIsEditedWithItsSecondsAt00()
    {
        CreateReceiptPaymentCtrl *d = openPayment();
        QCOMPARE(s->sent(kById), 1);
        QCOMPARE(s->lastQuery(kById, QStringLiteral("comId")), QStringLiteral("101"));
        QCOMPARE(s->lastQuery(kById, QStringLiteral("type")), QStringLiteral("1"));
        QCOMPARE(s->lastQuery(kById, QStringLiteral("id")), QStringLiteral("57"));
        QVERIFY(d->isEdit());
        QCOMPARE(d->title(), QStringLiteral("receiptPayment_detailPaymentTitle"));
        QCOMPARE(d->buttonText(), QStringLiteral("receiptPayment_update"));
        QVERIFY(d->showDelete());
        QVERIFY(!d->isLinked());
        QCOMPARE(d->amountField()->text(), QStringLiteral("2,500,000"));
        QCOMPARE(d->noteText(), QStringLiteral("Lãi tháng 2"));
        QCOMPARE(d->businessTypeName(), QStringLiteral("Lãi tiền gửi"));
        QCOMPARE(d->dateText(), QStringLiteral("04/03/2025"));
        // The answer said 09:15:27. The seconds are cut while reading, before any save, so the
        // form and the body sent later agree on 09:15:00.
        QCOMPARE(d->dateCreate(), QStringLiteral("2025-03-04 09:15:00"));
        d->setNoteText(QStringLiteral("Lãi tháng 2 (đã sửa)"));
        s->answer("PUT", kUpdate, FormSession::envelope(true, QStringLiteral("Cập nhật thành công")));
        d->save();
        s->waitIdle();
        // The entry's id decides which request a save makes: with an id it is a PUT to kUpdate,
        // without one a POST to kCreate.
        QCOMPARE(s->sent(kCreate), 0);
        QCOMPARE(s->lastMethod(kUpdate), QByteArray("PUT"));
        // The update's body isn't the create's body with an id added: billId, which a create sends
        // as null, is absent here although the entry was read with it. typeDesc and `no` go back
        // as they were read.
        QCOMPARE(sameBody(s->lastBody(kUpdate),
                     J("{'id':57,'comId':101,'type':1,'businessType':4,'businessTypeName':'Lãi tiền "
                       "gửi','typeDesc':'Phiếu chi',"
                       "'date':'2025-03-04 09:15:00','customerName':null,'customerId':null,'amount':2500000,"
                       "'note':'Lãi tháng 2 (đã sửa)','rsInOutWardId':null,'no':'PC0057'}")),
            QString());
        QCOMPARE(SessionFixture::route(), FormSession::kAsker);
    }

    void deletingIsAPutAfterTheQuestion()
    {
        CreateReceiptPaymentCtrl *d = openPayment();
        QSignalSpy deleted(d, &CreateReceiptPaymentCtrl::deleted);
        // Going back on the question deletes nothing.
        d->askDelete();
        QCOMPARE(dialogs().last(), QStringLiteral("receiptPayment_deleleContent"));
        // The request belongs to the bus, so its title and buttons are read before a button is
        // pressed and the dialog goes away.
        const DialogRequest *asked = UiBus::instance().topDialog();
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("label_notification"));
        // The labels are checked by position, while the presses below go by the button's id, so
        // "cancel" has to belong to the first button and "confirm" to the second.
        QCOMPARE(asked->buttons.at(0).label, QStringLiteral("receiptPayment_return"));
        QCOMPARE(asked->buttons.at(1).label, QStringLiteral("receiptPayment_delete"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        s->waitIdle();
        // The count is taken after waitIdle(), so a request sent by mistake has had time to
        // arrive; checked at once, a zero would prove little.
        QCOMPARE(s->sent(kDelete), 0);
        s->answer("PUT", kDelete, FormSession::envelope(true, QStringLiteral("Xoá thành công")));
        d->askDelete();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        QCOMPARE(s->sent(kDelete), 1);
        QCOMPARE(s->lastMethod(kDelete), QByteArray("PUT"));
        // A delete names the entry by four keys and sends nothing of its amount or note. The bytes
        // are compared as they are, so the order of the keys and the compact writing count too.
        QCOMPARE(s->lastBody(kDelete), J("{'comId':101,'id':57,'type':1,'no':'PC0057'}"));
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Xoá thành công"), true}));
        QCOMPARE(SessionFixture::route(), FormSession::kAsker);
    }

    void theWidePaneLeavesEditModeAfterASave_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("after a save") << false;
        QTest::newRow("after a delete") << true;
    }
    void theWidePaneLeavesEditModeAfterASave()
    {
        QFETCH(bool, deleting);
        // The tablet's form opens without an argument: it has no kind and no id until openEntry()
        // or openNew() gives it one.
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        QSignalSpy saved(d, &CreateReceiptPaymentCtrl::saved);
        QSignalSpy deleted(d, &CreateReceiptPaymentCtrl::deleted);
        // GIVEN the wide pane before the list handed it anything: its empty state.
        QVERIFY(d->showEmptyState());
        QCOMPARE(d->title(), QString());
        QVERIFY(!d->showDelete());
        // WHEN the list hands it the payment 57, which is then saved or deleted
        s->answerEntry(kPayment);
        // The arguments are the comId, the type and the id, the same three values the by-id
        // request sends as its query.
        d->openEntry(101, 1, 57);
        s->waitIdle();
        QVERIFY(!d->showEmptyState());
        QVERIFY(d->isEdit());
        QCOMPARE(d->amountField()->text(), QStringLiteral("2,500,000"));
        if (deleting) {
            s->answer("PUT", kDelete, FormSession::envelope(true, QStringLiteral("Xoá thành công")));
            // Deletes without asking; the question belongs to askDelete(), so this call goes
            // straight to the request.
            d->deleteReceiptPayment();
        } else {
            s->answer("PUT", kUpdate, FormSession::envelope(true, QStringLiteral("Cập nhật thành công")));
            d->save();
        }
        s->waitIdle();
        // THEN the pane shows a new payment: the create title and button, no delete, no id
        QCOMPARE(saved.size(), deleting ? 0 : 1);
        QCOMPARE(deleted.size(), deleting ? 1 : 0);
        QVERIFY(!d->isEdit());
        QVERIFY(!d->entry().id);
        // The kind is what survives the reset: the handled entry was a payment, type 1, and so is
        // the new one. Amount, note and business type are emptied, and the date is the clock's
        // 2024-05-07 instead of the entry's 2025-03-04.
        QCOMPARE(d->entryType(), 1);
        QCOMPARE(d->title(), QStringLiteral("receiptPayment_createPayment"));
        QCOMPARE(d->buttonText(), QStringLiteral("receiptPayment_create"));
        QVERIFY(!d->showDelete());
        QCOMPARE(d->amountField()->text(), QStringLiteral("0"));
        QCOMPARE(d->noteText(), QString());
        QCOMPARE(d->businessTypeName(), QString());
        QCOMPARE(d->dateCreate(), QStringLiteral("2024-05-07 12:00:37"));
        // AND the next save creates an entry: never an update without an id
        type150000(d);
        s->answer("POST", kCreate, FormSession::envelope(true, QStringLiteral("Tạo thành công")));
        d->save();
        s->waitIdle();
        // The counts cover the whole test. In the save row the one update is the first save; in
        // the delete row there was none. Either way the second save must not add to it.
        QCOMPARE(s->sent(kUpdate), deleting ? 0 : 1);
        QCOMPARE(s->sent(kCreate), 1);
        // The key itself must be missing; an id written as null would fail here.
        QVERIFY(!QJsonDocument::fromJson(s->lastBody(kCreate)).object().contains(QStringLiteral("id")));
        QCOMPARE(QJsonDocument::fromJson(s->lastBody(kCreate)).object().value("type").toInt(), 1);
        // The signal is raised for updates and creates alike: 1 + 1 after a save, 0 + 1 after a
        // delete.
        QCOMPARE(saved.size(), deleting ? 1 : 2);
    }

    void aNewEntryFromTheListDropsTheOpenedOne()
    {
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        s->answerEntry(kPayment);
        d->openEntry(101, 1, 57);
        s->waitIdle();
        QVERIFY(d->isEdit());
        // The list's "Khoản thu" on the pane: a new receipt, whatever was shown.
        d->openNew(0);
        // Checked without a wait, because openNew() resets the form before it returns and has
        // nothing to read.
        QVERIFY(!d->isEdit());
        QCOMPARE(d->entryType(), 0);
        QCOMPARE(d->title(), QStringLiteral("receiptPayment_createReceive"));
        QCOMPARE(d->amountField()->text(), QStringLiteral("0"));
        QCOMPARE(d->noteText(), QString());
        // A receipt's business type does not follow the form to a payment.
        CreateReceiptPaymentModel picked;
        picked.businessType = 1;
        picked.businessTypeName = QStringLiteral("Lãi tiền gửi");
        // Puts the type into the form as the picker's result would, without opening the sheet.
        d->fillDataBusinessType(picked);
        // The form stands at type 0 and the request says 1, so the kind changes and the business
        // type just set is cleared. The request has no id, and its effect is checked at once.
        d->getReceiptPaymentDetail(ReceiptPaymentByIdRequest{std::nullopt, 1, std::nullopt});
        QCOMPARE(d->entryType(), 1);
        QCOMPARE(d->entry().businessType, std::optional<qint64>());
        QCOMPARE(d->businessTypeName(), QString());
        // The same kind keeps it.
        d->fillDataBusinessType(picked);
        // This time the form is already at type 1 and the request says 1 again, so the business
        // type 1 stays.
        d->getReceiptPaymentDetail(ReceiptPaymentByIdRequest{std::nullopt, 1, std::nullopt});
        QCOMPARE(d->entry().businessType, std::optional<qint64>(1));
    }

    // ---- linked entries ----

    void linkedEntriesAreReadOnly_data()
    {
        // Either link alone must lock the form, so the first row has only a billId and the second
        // only an rsInOutWardId.
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("to a bill") << J("{'id':61,'comId':101,'billId':812,'type':0,'amount':85000,"
                                        "'note':'Thanh toán hoá đơn HD812','date':'2024-05-06 18:20:00'}");
        QTest::newRow("to a warehouse document")
            << J("{'id':62,'comId':101,'type':1,'amount':1200000,'note':'Nhập kho','rsInOutWardId':33,"
                 "'date':'2024-05-05 08:00:00'}");
    }
    void linkedEntriesAreReadOnly()
    {
        QFETCH(QByteArray, entry);
        s->login();
        s->answerEntry(entry);
        const QJsonObject e = QJsonDocument::fromJson(entry).object();
        // The kind and the id are taken from the row's own JSON, so the form asks for the same
        // entry that the scripted answer describes.
        CreateReceiptPaymentCtrl *d
            = s->openForm(FormSession::argument(e.value("type").toInt(), e.value("id").toInteger()));
        QVERIFY(d->isLinked());
        QVERIFY(d->isEdit());
        QVERIFY(d->amountField()->isReadOnly());
        // The keypad writes nothing into a read-only amount.
        const QString shown = d->amountField()->text();
        d->amountField()->insertText(QStringLiteral("5"));
        QCOMPARE(d->amountField()->text(), shown);
        // No save at all: nothing is sent.
        d->save();
        s->waitIdle();
        QCOMPARE(s->sent(kUpdate) + s->sent(kCreate), 0);
        // It can still be deleted; the back-end's refusal is shown and the form stays.
        QVERIFY(d->showDelete());
        s->answer("PUT", kDelete,
            FormSession::envelope(false, QStringLiteral("Không thể xoá khoản thu chi gắn với chứng từ")));
        d->askDelete();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        QCOMPARE(s->sent(kDelete), 1);
        QCOMPARE(snackBars().last(),
            (std::pair<QString, QVariant>{QStringLiteral("Không thể xoá khoản thu chi gắn với chứng từ"), false}));
        QCOMPARE(d->entry().id, std::optional<qint64>(e.value("id").toInteger()));
        QVERIFY(d->isLinked());
        QCOMPARE(SessionFixture::route(), RoutePageReceiptPayment::createReceiptPaymentRoute);
    }

    // ---- one at a time ----

    void oneSaveOrDeleteAtATime_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void oneSaveOrDeleteAtATime()
    {
        QFETCH(bool, deleting);
        CreateReceiptPaymentCtrl *d = openPayment();
        const QString path = deleting ? kDelete : kUpdate;
        // The 300 ms hold the first request open while the further calls are made. With an instant
        // answer the form could be free again, and a second request would then be allowed.
        s->answer("PUT", path, FormSession::envelope(true, QStringLiteral("Thành công")), 300);
        if (deleting) {
            d->askDelete();
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
            QVERIFY(d->isSaving());
            // A second question is not even asked while the first delete runs.
            d->askDelete();
            // The first question closed when its button was pressed, so any dialog counted here
            // would be the second one.
            QCOMPARE(UiBus::instance().openDialogCount(), 0);
            // The guard has to be in the delete itself as well as in its question, since this call
            // doesn't pass through askDelete().
            d->deleteReceiptPayment();
        } else {
            d->save();
            // The flag is up when save() returns, long before the answer; that is what turns away
            // the next two calls.
            QVERIFY(d->isSaving());
            d->save();
            d->save();
        }
        QTRY_VERIFY(!d->isSaving());
        s->waitIdle();
        QCOMPARE(s->sent(path), 1);
    }

    void nothingIsSentWhileAReadRuns()
    {
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        s->answerEntry(kPayment, 300);
        d->openEntry(101, 1, 57);
        // Long enough for the read to start and well short of its 300 ms, so the save below falls
        // in the middle of it.
        QTest::qWait(30);
        QVERIFY(d->isLoading());
        d->save();
        QTRY_VERIFY(!d->isLoading());
        s->waitIdle();
        QCOMPARE(s->sent(kCreate) + s->sent(kUpdate), 0);
        // The ignored save doesn't disturb the read: its answer is still taken, and the form ends
        // up editing the payment.
        QVERIFY(d->isEdit());
    }

    // ---- checks and refusals ----

    void anEmptyAmountIsRefused()
    {
        s->login();
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(1));
        // Emptying the field is what makes the save fail its check. A new form's untouched "0"
        // counts as an amount.
        d->amountField()->clearEntry();
        d->save();
        s->waitIdle();
        QCOMPARE(s->sent(kCreate), 0);
        QCOMPARE(d->amountError(), QStringLiteral("Số tiền không được để trống!"));
        // The message goes as soon as an amount is typed.
        d->amountField()->insertText(QStringLiteral("7"));
        QCOMPARE(d->amountError(), QString());
    }

    void aRefusedSaveKeepsTheForm()
    {
        s->login();
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(0));
        type150000(d);
        d->setNoteText(QStringLiteral("Tiền điện"));
        s->answer("POST", kCreate, FormSession::envelope(false, QStringLiteral("Phân loại không tồn tại")));
        d->save();
        s->waitIdle();
        QCOMPARE(s->sent(kCreate), 1);
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Phân loại không tồn tại"), false}));
        QCOMPARE(d->amountField()->text(), QStringLiteral("150,000"));
        QCOMPARE(d->noteText(), QStringLiteral("Tiền điện"));
        // The flag must come down after a refusal too, or the user could not correct the entry and
        // save again.
        QVERIFY(!d->isSaving());
        QCOMPARE(SessionFixture::route(), RoutePageReceiptPayment::createReceiptPaymentRoute);
    }

    void aRefusalWithoutAReasonStillSaysSo()
    {
        s->login();
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(0));
        s->answer("POST", kCreate, FormSession::envelope(false, {}));
        // Nothing was typed, so the amount is still "0"; it passes the amount's check and the
        // request goes out to be refused.
        d->save();
        s->waitIdle();
        // With no message in the answer, the form falls back to its own general error text, still
        // marked as a failure.
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("label_errorDio"), false}));
    }

    // ---- the day ----

    void theDayPicker_data()
    {
        // The session's clock stands at 2024-05-07, so the allowed days run from 2023-01-01 to
        // 2024-05-07, both included. A day outside them isn't moved to the nearest limit: the
        // entry keeps its own 2025-03-04, even though that day lies outside the range itself.
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("dateCreate");
        QTest::newRow("a day in the last year keeps the time")
            << QDate(2023, 11, 20) << QStringLiteral("2023-11-20 09:15:00");
        QTest::newRow("1 January of last year is the first day")
            << QDate(2023, 1, 1) << QStringLiteral("2023-01-01 09:15:00");
        QTest::newRow("no day before it") << QDate(2022, 12, 31) << QStringLiteral("2025-03-04 09:15:00");
        QTest::newRow("no day after today") << QDate(2024, 5, 8) << QStringLiteral("2025-03-04 09:15:00");
    }
    void theDayPicker()
    {
        QFETCH(QDate, picked);
        QFETCH(QString, dateCreate);
        CreateReceiptPaymentCtrl *d = openPayment();
        d->pickDate();
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().last().toMap();
        const QVariantMap props = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(props.value(QStringLiteral("firstDate")).toString(), QStringLiteral("2023-01-01"));
        QCOMPARE(props.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2024-05-07"));
        // Closing the sheet directly can hand over a day outside the limits given to it, so the
        // last two rows test the controller's own check and not the calendar's.
        UiBus::instance().closeTopSheet(picked.toString(Qt::ISODate));
        QTest::qWait(20);
        QCOMPARE(d->dateCreate(), dateCreate);
    }

    void todayIsNeverLaterThanNow()
    {
        CreateReceiptPaymentCtrl *d = openPayment();
        d->setPickedDay(QDate(2024, 5, 7));
        // 09:15 of today is before now; an entry of 23:40 moved to today would not be.
        QCOMPARE(d->dateCreate(), QStringLiteral("2024-05-07 09:15:00"));
        s->answerEntry(J("{'id':58,'comId':101,'type':0,'amount':1000,'date':'2024-05-01 23:40:00'}"));
        d->getReceiptPaymentDetail(ReceiptPaymentByIdRequest{101, 0, 58});
        s->waitIdle();
        d->fillData();
        d->setPickedDay(QDate(2024, 5, 7));
        // The picked day with the entry's time would be 2024-05-07 23:40, later than the clock's
        // 12:00:37, so the clock's time is taken instead, seconds included. The body then cuts
        // them to 00.
        QCOMPARE(d->dateCreate(), QStringLiteral("2024-05-07 12:00:37"));
        QCOMPARE(QJsonDocument::fromJson(d->saveBody().toJsonUpdate()).object().value("date").toString(),
            QStringLiteral("2024-05-07 12:00:00"));
    }

    // ---- reads ----

    void aReadOvertakenByANewerOneIsDropped()
    {
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        // The newer read's answer comes first; the older one's, slow, comes after it.
        s->answerEntry(J("{'id':58,'comId':101,'type':0,'amount':1000,'note':'Mới hơn','date':'2024-05-01 10:00:00'}"));
        // Scripted last but used first: the newest waiting answer goes to the next request. The
        // read of 57 therefore takes this slow answer, and the read of 58 gets the quick one
        // scripted above.
        s->answerEntry(kPayment, 300);
        d->openEntry(101, 1, 57);
        // Lets the first read leave and take its answer before the second is sent; otherwise the
        // two answers could change places.
        QTest::qWait(30);
        d->openEntry(101, 0, 58);
        s->waitIdle(150);
        // Outlasts the 300 ms of the older answer. Without this wait the checks could pass before
        // the late answer had its chance to overwrite the form.
        QTest::qWait(300);
        QCOMPARE(d->entry().id, std::optional<qint64>(58));
        QCOMPARE(d->noteText(), QStringLiteral("Mới hơn"));
        QCOMPARE(d->entryType(), 0);
    }

    void aFailedReadKeepsTheFormAsItWas()
    {
        s->login(FormSession::kTablet);
        CreateReceiptPaymentCtrl *d = s->openForm();
        d->openNew(1);
        type150000(d);
        s->answer("GET", kById, FormSession::envelope(false, QStringLiteral("Không tìm thấy")));
        d->openEntry(101, 1, 99);
        s->waitIdle();
        QVERIFY(!d->isEdit());
        QCOMPARE(d->amountField()->text(), QStringLiteral("150,000"));
        // A failed read is silent, unlike a refused save or delete, which shows a snack bar.
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // ---- the business type's result ----

    void theBusinessTypeSheetsResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("businessType");
        QTest::addColumn<QString>("name");
        QTest::newRow("dismissed: kept") << "dismiss" << qint64(4) << "Lãi tiền gửi";
        QTest::newRow("confirmed untouched: the type shown") << "confirm" << qint64(4) << "Lãi tiền gửi";
        QTest::newRow("another tapped") << "tap" << qint64(5) << "Thu khác";
        // A type without an id reaches the form as 0 with an empty name. That is a set value,
        // different from the null of an entry for which no type was chosen.
        QTest::newRow("a type without id") << "noId" << qint64(0) << "";
    }
    void theBusinessTypeSheetsResult()
    {
        QFETCH(QString, how);
        QFETCH(qint64, businessType);
        QFETCH(QString, name);
        CreateReceiptPaymentCtrl *d = openPayment();
        s->answerTypes(how == QLatin1String("noId") ? J("[{'id':4,'businessTypeName':'Lãi tiền gửi'},{'type':'1'}]")
                                                    : cafeTypes());
        d->pickBusinessType();
        TypeReceiptPaymentCtrlImp *p = s->picker();
        QVERIFY(p);
        // The picker asks for the entry's kind and marks its type.
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("type")), QStringLiteral("1"));
        // The entry's type is marked before any tap, which is why confirming an untouched picker
        // gives 4 back.
        QCOMPARE(p->chosenId(), std::optional<qint64>(4));
        if (how == QLatin1String("dismiss")) {
            // Closing without a value stands for dismissing the sheet; the form gets no result and
            // keeps its type.
            UiBus::instance().closeTopSheet();
        } else {
            if (how == QLatin1String("tap"))
                p->selectBusinessType(rowOf(p, 5));
            // The type is picked by its place, 1, because rowOf() searches by id and this one has
            // none.
            if (how == QLatin1String("noId"))
                p->selectBusinessType(1);
            p->confirm();
        }
        QTest::qWait(20);
        QCOMPARE(d->entry().businessType, std::optional<qint64>(businessType));
        QCOMPARE(d->businessTypeName(), name);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so moc's output has to be
// included after it; without that the test's meta-object would be missing at link time.
QTEST_MAIN(TestReceiptPaymentForm)
#include "tst_receiptpaymentform.moc"
