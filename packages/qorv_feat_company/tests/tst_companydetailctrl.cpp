// The store form's controller against the in-process stand-in: the owner companies an addition
// offers (the user's id in the path, the first one chosen, a second preparation choosing it
// again, a refusal keeping those it had, a slow answer dropped), the checks of the name and the
// phone, the bodies of a creation and an update, the confirmation, the permission codes, a save
// refused or not answered, a save that runs once at a time, an addition without an owner company,
// and what a successful save leaves on a phone and on a tablet (the stand-in then serves the new
// store to the login and the staff store list).
#include "companytesthelpers.h"

#include "employeeendpoints.h"
#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QJsonArray>

using namespace qorv;
using namespace qorv::company;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kRefused = BasicFunction::kRefusedMessage;
const QString kNameEmpty = QStringLiteral("Tên cửa hàng, chi nhánh không được để trống!");
const QString kPhoneWrong = QStringLiteral("Số điện thoại là số có 10-20 chữ số");
const QString kNoOwner = QStringLiteral("Chưa chọn công ty chủ cho cửa hàng");

/// The store `id` of the list.
Company storeOf(const CompanyCtrl *c, qint64 id)
{
    for (const Company &s : c->stores()) {
        if (s.id == id)
            return s;
    }
    return {};
}
} // namespace

class TestCompanyDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CompanySession> s;
    QStringList refusals;

    /// The tablet's list with its form, the plus button pressed.
    std::pair<CompanyCtrl *, DetailsCompanyCtrl *> tabletAdding(const QStringList &codes = CompanySession::kAllCodes)
    {
        s->login(CompanySession::kTablet, codes);
        CompanyCtrl *c = s->openList();
        c->addStore();
        s->waitIdle();
        return {c, c->detailsCompanyCtrl()};
    }
    /// Fills the form and confirms the dialog.
    void save(DetailsCompanyCtrl *d, const QString &name, const QString &phone = {})
    {
        d->setNameText(name);
        d->setPhoneText(phone);
        d->confirm();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(CompanySession::startCase(server)); }
    void init()
    {
        s = std::make_unique<CompanySession>(server);
        refusals.clear();
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        BasicFunction::setPresenter({});
        s.reset();
    }

    void anAdditionOffersTheUsersOwnerCompanies()
    {
        s->login();
        s->openList();
        DetailsCompanyCtrl *d = s->openDetail();
        QVERIFY(d->isAdding());
        QCOMPARE(d->title(), QStringLiteral("companyManage_addStore"));
        QCOMPARE(d->buttonText(), QStringLiteral("companyManage_confirm"));
        QCOMPARE(server.requestsTo(CompanySession::kOwners).size(), 1);
        QCOMPARE(d->ownerList().size(), 1);
        QCOMPARE(d->chosenOwnerId(), std::optional<qint64>(501));
        QCOMPARE(d->chosenOwnerTaxCode(), QStringLiteral("8888000001"));
        QCOMPARE(d->ownerChoices(),
            (QVariantList{QVariantMap{{"key", 501.0}, {"label", QStringLiteral("Trần Minh Khoa")}}}));
        QVERIFY(!d->isLoadingOverlay());
    }

    void withoutAUserThePathEndsInZero()
    {
        s->login();
        auto user = std::make_shared<LastUser>();
        s->fx->box->put(SessionKeys::lastUser, QVariant::fromValue(user));
        QVERIFY(finish(AppInfor::instance().initData()));
        s->openDetail();
        QCOMPARE(server.requestsTo(backend::CompanyEndpoints::ownerPath + QStringLiteral("0")).size(), 1);
    }

    void theChosenOwnerFollowsTheDropDownAndResetsOnTheNextAddition()
    {
        auto [c, d] = tabletAdding();
        server.addScript(Script::on("GET", CompanySession::kOwners)
                             .json(QJsonObject{{"status", true},
                                 {"data",
                                     QJsonArray{QJsonObject{{"id", 501}, {"name", "Gió Biển"}, {"taxCode", "1"}},
                                         QJsonObject{{"id", 502}, {"name", "Sóng Xanh"}, {"taxCode", "2"}}}}})
                             .times(2));
        c->addStore();
        s->waitIdle();
        QCOMPARE(d->ownerChoices().size(), 2);
        d->changeCompanyOwner(502);
        QCOMPARE(d->chosenOwnerId(), std::optional<qint64>(502));
        QCOMPARE(d->chosenOwnerTaxCode(), QStringLiteral("2"));
        // A second tap on the plus button loads them again and chooses the first; the list holds
        // each owner company once.
        c->addStore();
        s->waitIdle();
        QCOMPARE(d->chosenOwnerId(), std::optional<qint64>(501));
        QCOMPARE(d->ownerList().size(), 2);
        QCOMPARE(d->ownerChoices().size(), 2);
    }

    void aRefusedOwnerListKeepsTheOwners()
    {
        auto [c, d] = tabletAdding();
        d->changeCompanyOwner(777);
        server.addScript(
            Script::on("GET", CompanySession::kOwners)
                .json(QJsonObject{{"status", false}, {"message", QJsonArray{QJsonObject{{"message", "Lỗi"}}}}}));
        c->addStore();
        s->waitIdle();
        QCOMPARE(d->ownerList().size(), 1);
        QCOMPARE(d->chosenOwnerId(), std::optional<qint64>(501));
        QCOMPARE(countShown("snackbar"), 0);
        QVERIFY(!d->isLoadingOverlay());
    }

    void aStoreTappedWhileTheOwnersLoadKeepsItsForm()
    {
        auto [c, d] = tabletAdding();
        server.addScript(Script::on("GET", CompanySession::kOwners)
                             .delay(300)
                             .json(QJsonObject{{"status", true}, {"data", QJsonArray{}}}));
        c->addStore();
        c->openStore(1);
        QTest::qWait(450);
        QVERIFY(!d->isAdding());
        QCOMPARE(d->nameText(), QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        // The late answer of the addition changed nothing.
        QCOMPARE(d->ownerList().size(), 1);
        QVERIFY(!d->isLoadingOverlay());
    }

    void theChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("phoneError");
        QTest::newRow("a name and no phone") << QStringLiteral("Chi nhánh") << QString() << QString() << QString();
        QTest::newRow("an empty name") << QString() << QString() << kNameEmpty << QString();
        QTest::newRow("a name of blanks") << QStringLiteral("   ") << QString() << kNameEmpty << QString();
        QTest::newRow("a short phone") << QStringLiteral("Chi nhánh") << QStringLiteral("0912") << QString()
                                       << kPhoneWrong;
        QTest::newRow("a phone") << QStringLiteral("Chi nhánh") << QStringLiteral("0912345678") << QString()
                                 << QString();
        QTest::newRow("a phone with a country code")
            << QStringLiteral("Chi nhánh") << QStringLiteral("+84912345678") << QString() << QString();
    }
    void theChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, nameError);
        QFETCH(QString, phoneError);
        s->login();
        s->openList();
        DetailsCompanyCtrl *d = s->openDetail();
        d->setNameText(name);
        d->setPhoneText(phone);
        d->confirm();
        QCOMPARE(d->nameError(), nameError);
        QCOMPARE(d->phoneError(), phoneError);
        // A failing field asks nothing; a valid form asks for the confirmation.
        QCOMPARE(dialogs().size(), nameError.isEmpty() && phoneError.isEmpty() ? 1 : 0);
        QVERIFY(server.requestsTo(CompanySession::kCreate).isEmpty());
    }

    void theCreationBody()
    {
        auto [c, d] = tabletAdding();
        d->setNameText(QStringLiteral("Chi nhánh"));
        d->setAddressText(QStringLiteral("  "));
        d->setDescriptionText(QString());
        d->confirm();
        QCOMPARE(dialogs(), (QStringList{QStringLiteral("companyManage_confirmAddStore")}));
        // Cancel closes the dialog and sends nothing.
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QVERIFY(server.requestsTo(CompanySession::kCreate).isEmpty());
        save(d, QStringLiteral("  Chi nhánh Cột Đồng Hồ "));
        QCOMPARE(server.requestsTo(CompanySession::kCreate).size(), 1);
        QCOMPARE(s->lastBody(CompanySession::kCreate),
            QByteArray(R"({"comOwnerId":501,"comId":null,"name":"Chi nhánh Cột Đồng Hồ","address":"",)"
                       R"("phone":null,"description":""})"));
        QCOMPARE(server.requestsTo(CompanySession::kCreate).last().method, QByteArray("POST"));
    }

    void theUpdateBody()
    {
        s->login(CompanySession::kTablet);
        CompanyCtrl *c = s->openList();
        DetailsCompanyCtrl *d = c->detailsCompanyCtrl();
        c->openStore(1);
        s->waitIdle();
        d->setDescriptionText(QStringLiteral(" Mở cửa 24/24 "));
        // The seeded phone has no run of ten digits: it is refused until it is written as one.
        d->confirm();
        QCOMPARE(d->phoneError(), kPhoneWrong);
        QCOMPARE(dialogs().size(), 0);
        d->setPhoneText(QStringLiteral("02033846789"));
        QCOMPARE(d->phoneError(), QString());
        d->confirm();
        QCOMPARE(dialogs(), (QStringList{QStringLiteral("companyManage_confirmUpdateStore")}));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        QCOMPARE(server.requestsTo(CompanySession::kUpdate).last().method, QByteArray("PUT"));
        QCOMPARE(s->lastBody(CompanySession::kUpdate),
            QByteArray(R"({"comOwnerId":501,"comId":102,"name":"Cửa hàng xăng dầu Bãi Cháy",)"
                       R"("address":"Km 5 Quốc lộ 18, phường Bãi Cháy, TP. Hạ Long, Quảng Ninh",)"
                       R"("phone":"02033846789","description":"Mở cửa 24/24"})"));
        // The stand-in keeps the description; the list shows it after the reload.
        QCOMPARE(storeOf(c, 102).description, QStringLiteral("Mở cửa 24/24"));
        QCOMPARE(
            snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Cập nhật cửa hàng thành công"), true}));
    }

    void thePermissionOfASave_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("an addition") << true << CompanySession::kAllCodes << true;
        QTest::newRow("an addition without 2901") << true << QStringList{"2902", "2903"} << false;
        QTest::newRow("a change") << false << CompanySession::kAllCodes << true;
        QTest::newRow("a change without 2903") << false << QStringList{"2901", "2902"} << false;
    }
    void thePermissionOfASave()
    {
        QFETCH(bool, adding);
        QFETCH(QStringList, codes);
        QFETCH(bool, sent);
        s->login(CompanySession::kTablet);
        CompanyCtrl *c = s->openList();
        DetailsCompanyCtrl *d = c->detailsCompanyCtrl();
        if (adding)
            c->addStore();
        else
            c->openStore(0);
        s->waitIdle();
        CompanySession::grant(codes);
        save(d, QStringLiteral("Chi nhánh mới"));
        const QString path = adding ? CompanySession::kCreate : CompanySession::kUpdate;
        QCOMPARE(server.requestsTo(path).size(), sent ? 1 : 0);
        QCOMPARE(refusals, sent ? QStringList{} : QStringList{kRefused});
    }

    void aSuccessfulAdditionOnATablet()
    {
        auto [c, d] = tabletAdding();
        c->toggleGroup(501);
        save(d, QStringLiteral("Chi nhánh Cột Đồng Hồ"), QStringLiteral("0912345678"));
        // The list shows the new store, the message is green, and the panel has left the form:
        // it holds no store, so nothing could be saved from it.
        QCOMPARE(c->stores().size(), 4);
        const Company added = storeOf(c, 103);
        QCOMPARE(added.name, QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QCOMPARE(added.phone, QStringLiteral("0912345678"));
        QCOMPARE(c->caculateComOwnerChild(501), 3);
        QVERIFY(!c->hasAdding());
        QCOMPARE(d->nameText(), QString());
        QVERIFY(!d->isSaving());
        QVERIFY(!d->isLoadingOverlay());
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Thêm cửa hàng thành công"), true}));
        // The stand-in serves it as one of the owner's stores: its tax code, the staff store list,
        // and a login into it.
        const backend::DemoCompany *stored = server.store().company(103);
        QVERIFY(stored);
        QCOMPARE(stored->taxCode, QStringLiteral("8888000001-003"));
        QVERIFY(!server.login(QStringLiteral("minhkhoa"), 103).isEmpty());
    }

    void aRefusedSave_data()
    {
        QTest::addColumn<QJsonArray>("messages");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("with a message") << QJsonArray{QJsonObject{
            {"code", "X"}, {"message", "Tên cửa hàng đã tồn tại"}}}
                                        << QStringList{"Tên cửa hàng đã tồn tại"};
        QTest::newRow("without a message") << QJsonArray{} << QStringList{};
    }
    void aRefusedSave()
    {
        QFETCH(QJsonArray, messages);
        QFETCH(QStringList, snacks);
        auto [c, d] = tabletAdding();
        server.addScript(
            Script::on("POST", CompanySession::kCreate).json(QJsonObject{{"status", false}, {"message", messages}}));
        save(d, QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QCOMPARE(shownTexts("snackbar"), snacks);
        if (!snacks.isEmpty())
            QCOMPARE(snackBars().last().second, QVariant(false));
        // The form and the adding flag stay as they were.
        QCOMPARE(d->nameText(), QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QCOMPARE(c->isAdding(), std::optional<bool>(true));
        QVERIFY(!d->isSaving());
        QVERIFY(!d->isLoadingOverlay());
    }

    void theStandInRefusesAnOwnerCompanyThatIsNotTheCallers()
    {
        auto [c, d] = tabletAdding();
        d->changeCompanyOwner(999);
        save(d, QStringLiteral("Chi nhánh lạ"));
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{backend::CompanyEndpoints::notYourOwner, false}));
        QCOMPARE(server.store().companies().size(), 2);
    }

    void noAnswerKeepsTheForm()
    {
        auto [c, d] = tabletAdding();
        server.addScript(Script::on("POST", CompanySession::kCreate).status(502).raw("Bad gateway", "text/plain"));
        save(d, QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QCOMPARE(d->nameText(), QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QVERIFY(!d->isSaving());
        QVERIFY(!d->isLoadingOverlay());
        QCOMPARE(c->isAdding(), std::optional<bool>(true));
    }

    void aSaveRunsOnceAtATime()
    {
        auto [c, d] = tabletAdding();
        server.addScript(Script::on("POST", CompanySession::kCreate).delay(300));
        d->setNameText(QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        d->updateCompany();
        QVERIFY(d->isSaving());
        // A second press of the button, or of the dialog's confirm, does nothing.
        d->updateCompany();
        d->confirm();
        QCOMPARE(dialogs().size(), 0);
        // Nor does a tap in the list take the form away from the save.
        c->openStore(1);
        QVERIFY(d->isAdding());
        tryVerify([&] { return !d->isSaving(); }, "the save");
        s->waitIdle();
        QCOMPARE(server.requestsTo(CompanySession::kCreate).size(), 1);
        QCOMPARE(server.store().companies().size(), 3);
    }

    void anAdditionWithoutAnOwnerCompany()
    {
        s->login(CompanySession::kTablet);
        server.addScript(Script::on("GET", CompanySession::kOwners)
                             .json(QJsonObject{{"status", true}, {"data", QJsonArray{}}})
                             .always());
        CompanyCtrl *c = s->openList();
        DetailsCompanyCtrl *d = c->detailsCompanyCtrl();
        c->addStore();
        s->waitIdle();
        QVERIFY(d->ownerChoices().isEmpty());
        QCOMPARE(d->chosenOwnerId(), std::nullopt);
        d->setNameText(QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        d->confirm();
        QCOMPARE(d->ownerError(), kNoOwner);
        QCOMPARE(dialogs().size(), 0);
        // Not even a save called directly sends it.
        d->updateCompany();
        s->waitIdle();
        QVERIFY(server.requestsTo(CompanySession::kCreate).isEmpty());
    }

    void aSuccessfulSaveOnAPhone_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("an addition") << true;
        QTest::newRow("a change") << false;
    }
    void aSuccessfulSaveOnAPhone()
    {
        QFETCH(bool, adding);
        s->login();
        CompanyCtrl *c = s->openList();
        Router::instance().push(QStringLiteral("/asker"));
        if (adding)
            c->addStore();
        else
            c->openStore(1);
        QCOMPARE(SessionFixture::route(), CompanyCtrl::kDetailRoute);
        DetailsCompanyCtrl *d = s->openDetail(SessionFixture::routeArgument());
        QCOMPARE(d->isAdding(), adding);
        QCOMPARE(d->nameText(), adding ? QString() : QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        QPointer<DetailsCompanyCtrl> guard(d);
        save(d, QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        s->waitIdle();
        // The page closed, the list reloaded and shows the back-end's message in green.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        QCOMPARE(storeOf(c, adding ? 103 : 102).name, QStringLiteral("Chi nhánh Cột Đồng Hồ"));
        QCOMPARE(
            snackBars().last().first, adding ? backend::CompanyEndpoints::created : backend::CompanyEndpoints::updated);
        QCOMPARE(c->isAdding(), std::optional<bool>(false));
    }
};

QTEST_MAIN(TestCompanyDetailCtrl)
#include "tst_companydetailctrl.moc"
