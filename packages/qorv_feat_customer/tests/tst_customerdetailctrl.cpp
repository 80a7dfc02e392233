// The customer detail's controller over the stand-in: the create body sent from the form (its
// keys in their order, the card-less store's question), the update body of a loaded customer,
// create or update decided by the loaded id, a record given to edit that stays one when the
// card-kind check fails, the delete behind its permission and question, the tax-code lookup
// filling name and address, and one save at a time.
#include "customerdetail/customerdetailctrlimp.h"

#include "platform/record/recordio.h"
#include "platform/settings/appsettings.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include "storetestsession.h"
#include "testjson.h"
#include "uibusreader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
constexpr qint64 kCafe = 101;
const QString kCardKinds = QStringLiteral("/api/client/page/card/get-all");
const QString kDefaultCard = QStringLiteral("/api/client/page/card/get-default/101");
const QString kCreate = QStringLiteral("/api/client/page/customer/create");
const QString kUpdate = QStringLiteral("/api/client/page/customer/update");
// Ends with the id of lan(), so a request on this path also proves which customer was deleted.
const QString kDelete = QStringLiteral("/api/client/page/customer/delete/2");
const QString kCompany = QStringLiteral("/api/company/info");
// Tests that need a refusal grant a part of these: "0301" alone lets a create through and refuses
// an update, while "0302" with "0303" refuses the delete.
const QStringList kOwnerCodes{
    QStringLiteral("0301"), QStringLiteral("0302"), QStringLiteral("0303"), QStringLiteral("0304")};

// Nguyễn Thị Lan of the café, as the list hands her over.
CustomerResponse lan()
{
    // The update test compares the sent body with these values byte for byte, so an edit here has
    // to be carried over there. The text is dereferenced unchecked and must parse.
    return *rec::fromJsonText<CustomerResponse>(
        J("{'id':2,'comId':101,'code':'KH2','name':'Nguyễn Thị Lan','phoneNumber':'0912345678',"
          "'address':'Phường Hồng Hải, TP. Hạ Long','type':1,'active':true,'pointBalance':120,'moneyBalance':150000,"
          "'gender':2,'city':'Quảng Ninh','district':'Hồng Hải','birthday':'1990-05-12',"
          "'cardInformation':{'cardId':1,'cardCode':1001,'cardName':'Thẻ Vàng','point':120,'amount':150000,"
          "'redeemValue':1000}}"));
}

QByteArray kinds(bool any)
{
    // An empty list is a good answer that says the store has no card kinds.
    // failedCardCheckKeepsTheRecord covers the other way to get there, a check without a readable
    // answer.
    return any ? J("{'status':true,'data':[{'id':3,'name':'Thẻ Thân thiết'}],'count':1}")
               : J("{'status':true,'data':[],'count':0}");
}
} // namespace

class TestCustomerDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    // Works with the session's box, so cleanup resets it before the session.
    ClosingPtr<CustomerDetailCtrlImp> ctrl;

    /// The store's card kinds (`any`) and its default card, answered for every opening.
    void cardAnswers(bool any)
    {
        // Has to run before the controller is opened, since onInit asks for the card kinds. A
        // store with no kinds still answers for a default card here.
        server.addScript(Script::on("GET", kCardKinds).json(kinds(any)).always());
        server.addScript(Script::on("GET", kDefaultCard)
                             .json(J("{'status':true,'data':{'id':3,'name':'Thẻ Thân thiết'}}"))
                             .always());
    }

    /// The controller of the phone route for `argument`, once it has opened it.
    void open(const QVariant &argument = {})
    {
        // An invalid argument opens the create form, a customer opens that record.
        ctrl.reset(new CustomerDetailCtrlImp(argument, Services::process(), s->fx->box));
        ctrl->onInit();
        // Card kinds are asked for in both cases. The default card is awaited only when a record
        // was handed over. Both waits see the request and not its answer, so the 30 ms at the end
        // let the answers reach the controller.
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCardKinds).size() > 0; }, 5000));
        if (argument.isValid())
            QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kDefaultCard).size() > 0; }, 5000));
        QTest::qWait(30);
    }

    /// The body the stand-in received last on `path`.
    QByteArray lastBody(const QString &path) const
    {
        // Empty when nothing arrived, so a comparison with an expected body fails instead of
        // reading past the end of the list.
        const auto received = server.requestsTo(path);
        return received.isEmpty() ? QByteArray() : received.last().body;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StoreTestSession::startCase(server));
        AppSettings::instance().setOverride(QStringLiteral("companyInfo/baseUrl"), server.baseUrl());
        AppSettings::instance().setOverride(QStringLiteral("companyInfo/accessValue"), QStringLiteral("demo-access"));
    }

    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        // Granted anew each time, because some tests narrow the grants and the next row must not
        // inherit that.
        StoreTestSession::grant(kOwnerCodes);
        AppConfig::instance().setIsOffline(false);
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        UiBus::instance().reset();
    }

    void cleanup()
    {
        ctrl.reset();
        UiBus::instance().reset();
        // The configuration is shared by the whole process, and two tests switch it to offline.
        // Reset here, it is back online even when a check ended such a test early.
        AppConfig::instance().setIsOffline(false);
        s.reset();
    }

    // GIVEN a new customer typed into the create form WHEN it is saved THEN the create body holds
    // the fifteen keys in their order, the trimmed texts, empty contacts as null and the opening
    // balances of the card tab.
    void createSendsTheCreateBody()
    {
        cardAnswers(true);
        server.addScript(Script::on("POST", kCreate)
                             .json(J("{'status':true,'reason':'Thêm khách hàng thành công','data':{'id':40,'comId':101,"
                                     "'name':'Trần Văn Bình'}}")));
        open();
        // What a blank form holds: no birthday, the gender 3, which is also what is sent when
        // nobody chooses one, and two tabs where a loaded customer has three.
        QVERIFY(!ctrl->isEdit());
        QCOMPARE(ctrl->typeCustomer(), QStringLiteral("Khách hàng"));
        QCOMPARE(ctrl->birthdayText(), QStringLiteral("--/--/----"));
        QCOMPARE(ctrl->gender(), 3);
        QCOMPARE(ctrl->title(), QStringLiteral("customerDetail_addCustomer"));
        QCOMPARE(ctrl->numberOfTab(), 2);

        // The blanks around the name are there to be trimmed, and "1,234" and "200,000" carry the
        // grouping that the body must not have.
        ctrl->setName(QStringLiteral("  Trần Văn Bình "));
        ctrl->setPhone(QStringLiteral("0987111222"));
        ctrl->setAddress(QStringLiteral("Phường Bãi Cháy"));
        // The form holds the type as its label; this one goes out as the number 2.
        ctrl->setTypeCustomer(QStringLiteral("Khách hàng và nhà cung cấp"));
        ctrl->setBirthdayDate(QDate(1992, 3, 4));
        ctrl->setCardCode(QStringLiteral("1,234"));
        ctrl->setPoint(QStringLiteral("50"));
        ctrl->setAmount(QStringLiteral("200,000"));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCreate).size() == 1; }, 5000));
        // Compared byte for byte, so the order of the keys counts. Untouched contacts, city and
        // district go out as null, 'code2' as an empty text; "1,234" becomes 1234 and "200,000"
        // becomes 200000.0.
        QCOMPARE(lastBody(kCreate),
            J("{'name':'Trần Văn Bình','code2':'','address':'Phường Bãi Cháy','phoneNumber':'0987111222',"
              "'email':null,'taxCode':null,'idNumber':null,'description':null,'comId':101,'type':2,'city':null,"
              "'district':null,'gender':3,'cardInformation':{'cardCode':1234,'point':50,'amount':200000.0},"
              "'birthday':'1992-03-04'}"));
        QVERIFY(QTest::qWaitFor([] { return !snackBars().isEmpty(); }, 2000));
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Thêm khách hàng thành công"), QVariant(true)));
        // One save must not reach both endpoints.
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
    }

    // A store without card kinds asks before it saves opening points or money; cancelling sends
    // nothing and keeps the form; confirming sends it.
    void cardlessStoreAsksFirst()
    {
        cardAnswers(false);
        server.addScript(Script::on("POST", kCreate).json(J("{'status':true,'reason':'ok','data':null}")));
        open();
        QVERIFY(!ctrl->haveCard());
        // Only the name is typed. The balances stay as the form opened them, and that is already
        // enough to bring up the question.
        ctrl->setName(QStringLiteral("Hà"));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        QVERIFY(dialogs().last().contains(QStringLiteral("Xác nhận lưu thông tin bổ sung")));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        // A request sent in spite of the cancel would need a moment to arrive; without the pause
        // the next check could pass too early.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QCOMPARE(ctrl->name(), QStringLiteral("Hà"));
        // Saving again asks again, which also shows that the cancelled save did not leave the
        // controller busy.
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        // Waits for the end of the save and not just for its request, because a save started while
        // the controller is busy is dropped.
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCreate).size() == 1 && !ctrl->isBusy(); }, 5000));
        // With "0" in both balances no question is asked.
        UiBus::instance().reset();
        ctrl->setName(QStringLiteral("Hà"));
        ctrl->setPoint(QStringLiteral("0"));
        ctrl->setAmount(QStringLiteral("0"));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCreate).size() == 2; }, 5000));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    // GIVEN a loaded customer WHEN she is saved THEN the update body holds the sixteen keys, her id,
    // her card's kind, the empty phone as null and the empty e-mail as a text.
    void updateSendsTheUpdateBody()
    {
        cardAnswers(true);
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'Cập nhật thành công'}")));
        open(QVariant::fromValue(lan()));
        QVERIFY(ctrl->isEdit());
        QCOMPARE(ctrl->title(), QStringLiteral("customerDetail_customerDetail"));
        QCOMPARE(ctrl->numberOfTab(), 3);
        QCOMPARE(ctrl->rankName(), QStringLiteral("Thẻ Vàng"));
        // The card code and the amount are grouped for display, and the birthday turns from
        // 1990-05-12 into day, month, year. The body further down has the plain forms again.
        QCOMPARE(ctrl->cardCode(), QStringLiteral("1,001"));
        QCOMPARE(ctrl->amount(), QStringLiteral("150,000"));
        QCOMPARE(ctrl->birthdayText(), QStringLiteral("12/05/1990"));
        // A loaded customer's points are not edited in the form; they change through the sheet of
        // the action menu.
        QVERIFY(ctrl->pointsReadOnly());

        ctrl->setPhone(QString());
        ctrl->setDescription(QStringLiteral(" khách quen "));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kUpdate).size() == 1; }, 5000));
        // Where a create sends null for an empty e-mail, tax code or identity number, the update
        // sends an empty text; only the emptied phone is null. The card goes with its kind, code
        // and balances, but with an empty 'cardName' and without the rate of the loaded record.
        QCOMPARE(lastBody(kUpdate),
            J("{'id':2,'name':'Nguyễn Thị Lan','code2':'','address':'Phường Hồng Hải, TP. Hạ Long','phoneNumber':null,"
              "'email':'','taxCode':'','idNumber':'','description':'khách quen','comId':101,'type':1,"
              "'city':'Quảng Ninh','district':'Hồng Hải','gender':2,'cardInformation':{'cardId':1,'cardCode':1001,"
              "'cardName':'','point':120,'amount':150000.0},'birthday':'1990-05-12'}"));
        // The fifteen keys of the create body and the id.
        QCOMPARE(QJsonDocument::fromJson(lastBody(kUpdate)).object().size(), 16);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // Whether a save creates or updates is the loaded record's id alone: a customer without a name
    // is still updated, under the update permission.
    void theLoadedIdDecides_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("loadedName");
        QTest::addColumn<QStringList>("granted");
        // The path the save has to arrive at; empty when it must arrive at neither.
        QTest::addColumn<QString>("sentTo");
        QTest::newRow("existing, named") << qint64(2) << QStringLiteral("Lan") << kOwnerCodes << kUpdate;
        // The name is no sign of a new customer: this record has an id and so stays an update.
        QTest::newRow("existing, without a name") << qint64(2) << QString() << kOwnerCodes << kUpdate;
        // The refused update must not turn into a create, although "0301" would allow one.
        QTest::newRow("existing, update refused")
            << qint64(2) << QStringLiteral("Lan") << QStringList{QStringLiteral("0301")} << QString();
        // Filled in but with id 0, so it is new to the store: it is created, and the create
        // permission alone is enough.
        QTest::newRow("a phone contact") << qint64(0) << QStringLiteral("Minh") << QStringList{QStringLiteral("0301")}
                                         << kCreate;
    }
    void theLoadedIdDecides()
    {
        QFETCH(qint64, id);
        QFETCH(QString, loadedName);
        QFETCH(QStringList, granted);
        QFETCH(QString, sentTo);
        cardAnswers(true);
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'ok'}")));
        // Both endpoints are ready to answer, so a save sent to the wrong one shows up in the
        // counts.
        server.addScript(Script::on("POST", kCreate).json(J("{'status':true,'reason':'ok'}")));
        CustomerResponse record = lan();
        record.id = id;
        record.name = loadedName;
        // A contact that is not yet a customer has no card either.
        if (id == 0)
            record.cardInformation.reset();
        open(QVariant::fromValue(record));
        // Narrowed after the opening, so that only the save meets the missing permission.
        StoreTestSession::grant(granted);
        // The row without a loaded name needs one typed, or the rule for the name would stop the
        // save before the id is looked at.
        ctrl->setName(QStringLiteral("Tên mới"));
        ctrl->importCustomer();
        // A fixed wait, because the refused row has no request to wait for. The counts are then
        // exact for both endpoints.
        QTest::qWait(300);
        const int updates = server.requestsTo(kUpdate).size();
        const int creates = server.requestsTo(kCreate).size();
        QCOMPARE(updates, sentTo == kUpdate ? 1 : 0);
        QCOMPARE(creates, sentTo == kCreate ? 1 : 0);
        if (sentTo.isEmpty())
            QCOMPARE(dialogs().last(), BasicFunction::kRefusedMessage);
        if (sentTo == kUpdate)
            QCOMPARE(QJsonDocument::fromJson(lastBody(kUpdate)).object().value(QStringLiteral("id")).toInteger(), id);
    }

    // A card-kind check that gets no answer leaves the store as one without kinds, and the record
    // given to edit is still opened and saved as an update.
    void failedCardCheckKeepsTheRecord()
    {
        // An HTML page in place of JSON is an answer that cannot be read, so neither card request
        // brings anything usable.
        server.addScript(Script::on("GET", kCardKinds).fault(Fault::HtmlErrorPage).always());
        server.addScript(Script::on("GET", kDefaultCard).fault(Fault::HtmlErrorPage).always());
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'ok'}")));
        ctrl.reset(new CustomerDetailCtrlImp(QVariant::fromValue(lan()), Services::process(), s->fx->box));
        ctrl->onInit();
        // Waits for the record itself and not for the requests: the point is that the opening goes
        // on to the customer after the failed check.
        QVERIFY(QTest::qWaitFor([&] { return ctrl->customerId() == 2; }, 5000));
        QVERIFY(ctrl->isEdit());
        QCOMPARE(ctrl->name(), QStringLiteral("Nguyễn Thị Lan"));
        QVERIFY(!ctrl->haveCard());
        // No button is pressed here. The update goes out without the question that a create gets
        // in a store without kinds, although this card has 120 points and 150,000 đ.
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kUpdate).size() == 1; }, 5000));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // The form's rules, each under its field; a wrong field sends nothing.
    void formRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Blanks alone count as empty, in line with the trimming on save.
        QTest::newRow("name empty") << "name"
                                    << "  " << QStringLiteral("Tên khách hàng không được để trống!");
        QTest::newRow("name given") << "name"
                                    << "Lan" << QString();
        QTest::newRow("phone short") << "phone"
                                     << "09123" << QStringLiteral("Số điện thoại là số có 10-20 chữ số");
        // The length applies only to a phone that was given; an empty one is allowed.
        QTest::newRow("phone empty") << "phone"
                                     << "" << QString();
        // The lower bound from both sides: 9 digits are refused, the 10 of the next row pass.
        QTest::newRow("tax code of 9") << "taxCode"
                                       << "570123456" << QStringLiteral("Mã số thuế gồm 10-13 chữ số");
        QTest::newRow("tax code of 10") << "taxCode"
                                        << "5701234567" << QString();
        QTest::newRow("identity card short") << "idNumber"
                                             << "12345" << QStringLiteral("Căn cước công dân là số có 9-12 chữ số");
        QTest::newRow("e-mail wrong") << "email"
                                      << "lan@" << QStringLiteral("Email không hợp lệ");
        QTest::newRow("e-mail right") << "email"
                                      << "lan@example.vn" << QString();
    }
    void formRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        cardAnswers(true);
        open();
        // fieldError judges the text it is handed, without that text being in the form. The rows
        // with a valid text are finished after this.
        QCOMPARE(ctrl->fieldError(field, text), error);
        if (error.isEmpty())
            return;
        // A valid name first, so that the field under test is the only wrong one; the name's own
        // row overwrites it below.
        ctrl->setName(QStringLiteral("Lan"));
        QSignalSpy failed(ctrl.get(), &CustomerDetailCtrl::validationFailed);
        if (field == QStringLiteral("name"))
            ctrl->setName(text);
        else if (field == QStringLiteral("phone"))
            ctrl->setPhone(text);
        else if (field == QStringLiteral("taxCode"))
            ctrl->setTaxCode(text);
        else if (field == QStringLiteral("idNumber"))
            ctrl->setIdNumber(text);
        else
            ctrl->setEmail(text);
        // With both balances at 0 the question about opening points and money has no cause, so
        // only the wrong field can stop the save.
        ctrl->setPoint(QStringLiteral("0"));
        ctrl->setAmount(QStringLiteral("0"));
        ctrl->importCustomer();
        QTest::qWait(100);
        // Exactly one signal for the failed save, and nothing was sent.
        QCOMPARE(failed.size(), 1);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // The delete passes its permission, asks with the customer's name and sends the customer asked
    // about; a refusal of the back-end shows its reason and changes nothing.
    void deleteBehindItsGuard_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("refusedByServer");
        QTest::newRow("granted") << true << false << false;
        QTest::newRow("permission refused") << false << false << false;
        QTest::newRow("offline") << true << true << false;
        QTest::newRow("the back-end refuses") << true << false << true;
    }
    void deleteBehindItsGuard()
    {
        QFETCH(bool, granted);
        QFETCH(bool, offline);
        QFETCH(bool, refusedByServer);
        cardAnswers(true);
        // Scripted for each row, so a delete that gets past its guard would be answered and seen.
        server.addScript(Script::on("PUT", kDelete)
                             .json(refusedByServer ? J("{'status':false,'reason':'Khách hàng đã phát sinh giao dịch'}")
                                                   : J("{'status':true,'reason':''}")));
        open(QVariant::fromValue(lan()));
        // Both switches come after the opening, which needs its own requests answered. These codes
        // leave out "0301" and "0304", and the delete is refused under them.
        if (!granted)
            StoreTestSession::grant({QStringLiteral("0302"), QStringLiteral("0303")});
        AppConfig::instance().setIsOffline(offline);
        QSignalSpy changed(ctrl.get(), &CustomerDetailCtrlImp::customersChanged);
        ctrl->deleteCustomer();
        // Refused or offline, the delete ends before any request and the customer stays open. Only
        // the missing permission is checked for its dialog.
        if (!granted || offline) {
            QTest::qWait(100);
            QVERIFY(server.requestsTo(kDelete).isEmpty());
            if (!granted)
                QCOMPARE(dialogs().last(), BasicFunction::kRefusedMessage);
            QCOMPARE(ctrl->customerId(), 2);
            return;
        }
        // The dialog is there as soon as deleteCustomer returns. Its text is read as the question
        // with the name directly after it, hence no blank between the two.
        QCOMPARE(dialogs().last(), QStringLiteral("Bạn có muốn xoá khách hàng này không?Nguyễn Thị Lan"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kDelete).size() == 1; }, 5000));
        QVERIFY(QTest::qWaitFor([] { return !snackBars().isEmpty(); }, 2000));
        if (refusedByServer) {
            // The reason of the back-end is shown as a failure. The customer stays loaded, and no
            // listener is told of a change that did not happen.
            QCOMPARE(snackBars().last(),
                std::make_pair(QStringLiteral("Khách hàng đã phát sinh giao dịch"), QVariant(false)));
            QCOMPARE(ctrl->customerId(), 2);
            QCOMPARE(changed.size(), 0);
            return;
        }
        // The answer's reason is empty, so the controller's own text stands in for it.
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("customerDetail_deleteSuccess"), QVariant(true)));
        QCOMPARE(changed.size(), 1);
    }

    // The lookup runs from 10 characters: the company's name and address replace what was typed;
    // a tax code it does not know leaves them and says so.
    void taxCodeLookup_data()
    {
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QByteArray>("answer");
        // Also the expected value of canLookupTaxCode, as a lookup is sent exactly when it is
        // allowed.
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // One character below the limit. No answer is scripted, since no request may come.
        QTest::newRow("nine characters") << "570123456" << QByteArray() << false << "Tên gõ"
                                         << "Địa chỉ gõ";
        QTest::newRow("found") << "5701234567"
                               << J("{'success':true,'data':{'ComName':'Công ty TNHH Vận tải Hạ Long Xanh',"
                                    "'ComAddress':'Phường Giếng Đáy, TP. Hạ Long'},'error':null}")
                               << true << "Công ty TNHH Vận tải Hạ Long Xanh"
                               << "Phường Giếng Đáy, TP. Hạ Long";
        // The limit is on the characters and has no upper bound at 13: this code has 14 with its
        // dash and reaches the service unchanged.
        QTest::newRow("with its branch") << "5701234567-001"
                                         << J("{'success':true,'data':{'ComName':'Chi nhánh Bãi Cháy',"
                                              "'ComAddress':'Bãi Cháy'}}")
                                         << true << "Chi nhánh Bãi Cháy"
                                         << "Bãi Cháy";
        // Long enough to be sent. The answer is readable but has no company, so both fields must
        // keep what was typed.
        QTest::newRow("not found") << "0100000000" << J("{'success':false,'data':null,'error':'NOT_FOUND'}") << true
                                   << "Tên gõ"
                                   << "Địa chỉ gõ";
    }
    void taxCodeLookup()
    {
        QFETCH(QString, taxCode);
        QFETCH(QByteArray, answer);
        QFETCH(bool, sent);
        QFETCH(QString, name);
        QFETCH(QString, address);
        cardAnswers(true);
        if (!answer.isEmpty())
            server.addScript(Script::on("GET", kCompany).json(answer));
        open();
        ctrl->setName(QStringLiteral("Tên gõ"));
        ctrl->setAddress(QStringLiteral("Địa chỉ gõ"));
        ctrl->setTaxCode(taxCode);
        QCOMPARE(ctrl->canLookupTaxCode(), sent);
        // Called even when canLookupTaxCode is false, which shows that the method keeps the limit
        // itself and does not leave it to a disabled button.
        ctrl->getInforCustomer();
        if (sent) {
            QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCompany).size() == 1; }, 5000));
            // The request arrives before its answer has been used. Name and address can be read
            // once the controller is no longer busy.
            QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 5000));
            QCOMPARE(server.requestsTo(kCompany).last().queryValue(QStringLiteral("taxCode")), taxCode);
        } else {
            QTest::qWait(100);
            QVERIFY(server.requestsTo(kCompany).isEmpty());
        }
        QCOMPARE(ctrl->name(), name);
        QCOMPARE(ctrl->address(), address);
        // A lookup that was sent but left the typed name marks the "not found" row, the only one
        // with a message to check.
        if (sent && name == QStringLiteral("Tên gõ"))
            QCOMPARE(
                snackBars().last(), std::make_pair(QStringLiteral("customerDetail_notFoundInfor"), QVariant(false)));
    }

    // A second tap while a save runs sends nothing more.
    void oneSaveAtATime()
    {
        cardAnswers(true);
        // Long enough for the second save and the delete to fall inside the first save.
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'ok'}")).delay(400));
        open(QVariant::fromValue(lan()));
        ctrl->importCustomer();
        // The next calls have to meet a running save, so the test goes on only when the controller
        // reports it.
        QVERIFY(QTest::qWaitFor([&] { return ctrl->isBusy(); }, 2000));
        ctrl->importCustomer();
        // Saving and deleting share the one busy state: the delete does not even get to its
        // question, which the dialog count at the end confirms.
        ctrl->deleteCustomer();
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 5000));
        QTest::qWait(100);
        QCOMPARE(server.requestsTo(kUpdate).size(), 1);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    // The wide window: the pane starts empty, shows what the list hands it, and after a save
    // becomes a blank create form with the default card as its rank.
    void widePane()
    {
        cardAnswers(true);
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'ok'}")));
        // Overrides the phone size of init, and before the controller is built, so that no
        // argument means an empty pane here and not a create form.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        ctrl.reset(new CustomerDetailCtrlImp({}, Services::process(), s->fx->box));
        ctrl->onInit();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCardKinds).size() > 0; }, 5000));
        QTest::qWait(50);
        QVERIFY(ctrl->isEmptyPane());
        QSignalSpy changed(ctrl.get(), &CustomerDetailCtrlImp::customersChanged);
        // The record is shown as soon as the call returns; the pane does not wait for the default
        // card to fill the form.
        ctrl->openCustomer(QVariant::fromValue(lan()));
        QVERIFY(!ctrl->isEmptyPane());
        QCOMPARE(ctrl->name(), QStringLiteral("Nguyễn Thị Lan"));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return changed.size() == 1; }, 5000));
        // The rank changes from Lan's gold card to the default kind, and only after another answer
        // has arrived, hence the wait after the signal.
        QVERIFY(QTest::qWaitFor([&] { return ctrl->rankName() == QStringLiteral("Thẻ Thân thiết"); }, 5000));
        // Blank form and empty pane are different states: now there is no loaded customer, but the
        // form is open for the next one.
        QVERIFY(!ctrl->isEdit());
        QVERIFY(!ctrl->isEmptyPane());
        QCOMPARE(ctrl->name(), QString());
        QCOMPARE(ctrl->point(), QStringLiteral("0"));
        QCOMPARE(ctrl->cardCode(), QStringLiteral("0"));
    }

    // A wide pane handed another customer before the first one's default card answered keeps
    // the second one's rank; the delete asked about one customer deletes that one.
    void supersededOpeningIsDropped()
    {
        server.addScript(Script::on("GET", kCardKinds).json(kinds(true)).always());
        // Two answers stand for the same path, this lasting one and the single delayed one added
        // after it. The test relies on the first request taking the delayed one and the second
        // request this one.
        server.addScript(Script::on("GET", kDefaultCard)
                             .json(J("{'status':true,'data':{'id':3,'name':'Thẻ Thân thiết'}}"))
                             .always());
        // The first opening's answer comes last.
        server.addScript(Script::on("GET", kDefaultCard)
                             .json(J("{'status':true,'data':{'id':3,'name':'Thẻ Thân thiết'}}"))
                             .delay(600));
        server.addScript(Script::on("PUT", kDelete).json(J("{'status':true,'reason':''}")));
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        ctrl.reset(new CustomerDetailCtrlImp({}, Services::process(), s->fx->box));
        ctrl->onInit();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCardKinds).size() > 0; }, 5000));
        // Without a card of her own her rank comes from the default card. Her late answer would
        // therefore write "Thẻ Thân thiết" over Lan's rank if it were still applied.
        CustomerResponse cardless = lan();
        cardless.id = 4;
        cardless.name = QStringLiteral("Vũ Thị Hồng Nhung");
        cardless.cardInformation.reset();
        ctrl->openCustomer(QVariant::fromValue(cardless));
        // Directly after the first call, with no turn of the event loop between them, so the first
        // opening is still under way.
        ctrl->openCustomer(QVariant::fromValue(lan()));
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kDefaultCard).size() == 2; }, 5000));
        // Longer than the 600 ms of the delayed answer, so it has arrived by the time the pane is
        // checked.
        QTest::qWait(900);
        QCOMPARE(ctrl->customerId(), 2);
        QCOMPARE(ctrl->rankName(), QStringLiteral("Thẻ Vàng"));
        // Asked about Lan, the pane then shows Nhung: Lan is deleted, Nhung stays on the pane.
        ctrl->deleteCustomer();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        // The pane changes hands while the question is still open, so the controller has to keep
        // the customer it asked about apart from the one it shows.
        ctrl->openCustomer(QVariant::fromValue(cardless));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        // The path ends in 2, so it is Lan who was deleted. Nhung, with id 4, stays loaded because
        // the delete was not about her.
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kDelete).size() == 1; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 5000));
        QCOMPARE(ctrl->customerId(), 4);
        QCOMPARE(ctrl->name(), QStringLiteral("Vũ Thị Hồng Nhung"));
    }

    // The tabs follow the type and the offline flag.
    void tabsFollowTypeAndNetwork()
    {
        cardAnswers(true);
        open(QVariant::fromValue(lan()));
        QCOMPARE(ctrl->numberOfTab(), 3);
        // The last of the three tabs. A supplier has one tab, so index 2 no longer exists after
        // the change of type and has to fall back to 0.
        ctrl->setTabIndex(2);
        ctrl->setTypeCustomer(QStringLiteral("Nhà cung cấp"));
        QVERIFY(ctrl->isSupplier());
        QCOMPARE(ctrl->numberOfTab(), 1);
        QCOMPARE(ctrl->tabIndex(), 0);
        QVERIFY(!ctrl->showBalances());
        QCOMPARE(ctrl->menuEntries().size(), 1);
        ctrl->setTypeCustomer(QStringLiteral("Khách hàng"));
        // Going back to a customer restores the tabs and the menu, so both follow the current type
        // and not the one that was loaded.
        QCOMPARE(ctrl->numberOfTab(), 3);
        QCOMPARE(ctrl->menuEntries().size(), 5);
        AppConfig::instance().setIsOffline(true);
        // Offline the history tab goes, which takes three tabs to two. The form can still be read
        // but not changed, and there is no menu.
        QCOMPARE(ctrl->numberOfTab(), 2);
        QVERIFY(ctrl->formReadOnly());
        QVERIFY(!ctrl->showMenu());
        QVERIFY(!ctrl->showHistory());
    }
};

// Each test file builds to a program of its own, with the main() from this macro. The moc include
// after it provides the meta-object code of the class above, which is defined in this .cpp file.
QTEST_MAIN(TestCustomerDetailCtrl)
#include "tst_customerdetailctrl.moc"
