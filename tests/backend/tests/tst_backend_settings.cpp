// The endpoints of the settings and notification screens: device registration, password change,
// display configuration, notifications and the store page; their refusals above all.
#include "backendclient.h"
#include "notificationendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kRegister = QStringLiteral("/api/client/common/register-owner-device");
const QString kLookup = QStringLiteral("/api/client/common/get-device-code/by-name");
const QString kChange = QStringLiteral("/api/client/user/change-password");
const QString kGetDisplay = QStringLiteral("/api/client/page/config/get-display_config");
const QString kUpdateDisplay = QStringLiteral("/api/client/page/config/update-display_config");
// The store id 101 is part of the path, so tests that use it log in to store 101, the default of
// client().
const QString kConfigs = QStringLiteral("/api/client/page/config/get-company-configs/101");
const QString kPage = QStringLiteral("/api/client/page/notification/get-with-paging");
const QString kStatus = QStringLiteral("/api/client/page/notification/update-status");
const QString kCount = QStringLiteral("/api/client/page/notification/count-unread");
} // namespace

class TestBackendSettings : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    // Without a user the client carries no token. The device and store page tests use it that way,
    // because those endpoints answer before anyone has logged in.
    std::unique_ptr<BackendClient> client(const QString &user = {}, qint64 store = 101)
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        if (!user.isEmpty())
            c->setToken(m_backend.login(user, store));
        return c;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test and data row, so registered devices, a changed password or read
        // marks do not reach the next one. The fixed numbers below, such as code 3 or 3 unread
        // notifications, depend on this.
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start());
    }

    // ---- devices ----

    void registrationGivesTheNextCode()
    {
        // No token is sent; the tax code in the body decides which store the device belongs to.
        const QJsonObject o = client()->post(kRegister, J("{'taxCode':'8888000001-001','name':'Quầy bar'}")).json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(o.value("data").toObject().value("deviceCode").toInt(), 3);
        // The lookup knows it afterwards.
        QUrlQuery q;
        // The lookup is given the same pair of tax code and name, and must return the code just
        // handed out instead of a new one.
        q.addQueryItem(QStringLiteral("taxCode"), QStringLiteral("8888000001-001"));
        q.addQueryItem(QStringLiteral("name"), QStringLiteral("Quầy bar"));
        QCOMPARE(client()->get(kLookup, q).json().value("data").toObject().value("deviceCode").toInt(), 3);
        // Another store's codes are its own.
        const QJsonObject other = client()->post(kRegister, J("{'taxCode':'8888000001-002','name':'Cột 2'}")).json();
        // The numbering runs separately for each tax code: the new device here gets 8, while the
        // one above got 3.
        QCOMPARE(other.value("data").toObject().value("deviceCode").toInt(), 8);
    }

    // A well-formed request that is refused gets HTTP 200 with a code in message. A name that is
    // not text, or no body at all, gets HTTP 400, and the code column is not looked at.
    void registrationRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("code");
        QTest::newRow("a name with a code")
            << J("{'taxCode':'8888000001-001','name':'Quầy thu ngân 1'}") << 200 << "DEVICE_NAME_EXISTED";
        // A name of blanks counts as no name, so it is refused instead of being registered.
        QTest::newRow("blank name") << J("{'taxCode':'8888000001-001','name':'  '}") << 200 << "NAME_REQUIRED";
        QTest::newRow("unknown tax code") << J("{'taxCode':'0000','name':'Quầy'}") << 200 << "COMPANY_NOT_FOUND";
        QTest::newRow("a name of the wrong kind") << J("{'taxCode':'8888000001-001','name':5}") << 400 << "";
        QTest::newRow("no body") << QByteArray() << 400 << "";
    }
    void registrationRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, code);
        const Answer a = client()->post(kRegister, body);
        QCOMPARE(a.status, http);
        // The 400 rows stop at the HTTP status; only a 200 answer is checked for status false and
        // the code.
        if (http == 200) {
            QVERIFY(!a.json().value("status").toBool());
            QCOMPARE(a.json().value("message").toArray().first().toObject().value("code").toString(), code);
        }
    }

    void nameKeptWithoutACodeGetsOne()
    {
        // Puts a device with a null code straight into the store, a state that registering does
        // not leave behind. Unlike the name in the first refusal row, this one is known but has no
        // code yet.
        m_backend.store().devices().append(
            QJsonObject{{"taxCode", "8888000001-001"}, {"name", "Quầy 3"}, {"deviceCode", QJsonValue::Null}});
        // The record without a code does not use up a number, so the device gets 3, the same code
        // a new name gets in registrationGivesTheNextCode.
        const QJsonObject o = client()->post(kRegister, J("{'taxCode':'8888000001-001','name':'Quầy 3'}")).json();
        QCOMPARE(o.value("data").toObject().value("deviceCode").toInt(), 3);
        // Counts the records of that name by adding each comparison as 0 or 1. The result must be
        // 1: the code is written into the kept record, and no second record is added.
        int named = 0;
        for (const QJsonObject &d : m_backend.store().devices())
            named += d.value("name").toString() == QStringLiteral("Quầy 3");
        QCOMPARE(named, 1);
    }

    // ---- password ----

    void passwordChangeNeedsAToken()
    {
        // The body has all three fields, so the 401 comes from the missing token and not from the
        // body.
        QCOMPARE(client()->post(kChange, J("{'oldPassword':'a','newPassword':'b','confirmPassword':'b'}")).status, 401);
    }

    // The outcome is told by status and reason together, with HTTP 200 for refusals too. Success
    // and the unchanged password give a fixed code as the reason, while the other refusals give
    // the text for the user, so a reader has to cope with both forms.
    void passwordChangeOutcomes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("changed") << J("{'oldPassword':'PhucVu@2024','newPassword':'PhucVu@2025','confirmPassword':'"
                                      "PhucVu@2025','isLogoutAll':true}")
                                 << true << "changePassword_SUCCESS";
        QTest::newRow("same as the old one")
            << J("{'oldPassword':'PhucVu@2024','newPassword':'PhucVu@2024','confirmPassword':'PhucVu@2024'}") << false
            << "changePassword_PASSWORD_DUPLICATE_CODE";
        QTest::newRow("wrong current") << J(
            "{'oldPassword':'x','newPassword':'PhucVu@2025','confirmPassword':'PhucVu@2025'}")
                                       << false << "Mật khẩu hiện tại không chính xác";
        QTest::newRow("confirmation differs")
            << J("{'oldPassword':'PhucVu@2024','newPassword':'PhucVu@2025','confirmPassword':'PhucVu@2026'}") << false
            << "Mật khẩu xác nhận không trùng khớp với mật khẩu mới";
        // "Ab1" has 3 characters, below the lower limit of 6. The confirmation matches, so the
        // length is the one thing wrong.
        QTest::newRow("too short") << J("{'oldPassword':'PhucVu@2024','newPassword':'Ab1','confirmPassword':'Ab1'}")
                                   << false << "Mật khẩu phải từ 6 đến 50 ký tự";
    }
    void passwordChangeOutcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, status);
        QFETCH(QString, reason);
        const QJsonObject o = client(QStringLiteral("phucvu.giobien"))->post(kChange, body).json();
        QCOMPARE(o.value("status").toBool(), status);
        QCOMPARE(o.value("reason").toString(), reason);
        // The stored password is the real proof: it becomes the new one after success and stays
        // PhucVu@2024 after each refusal.
        QCOMPARE(m_backend.store().user(QStringLiteral("phucvu.giobien"))->password,
            status ? QStringLiteral("PhucVu@2025") : QStringLiteral("PhucVu@2024"));
        if (status)
            QCOMPARE(o.value("data").toObject().value("userName").toString(), QStringLiteral("phucvu.giobien"));
    }

    // A body of the wrong shape gets HTTP 400, unlike the refusals above. The first lacks the new
    // password and its confirmation; the second has text where isLogoutAll should be a bool.
    // Leaving isLogoutAll out is allowed, as several rows above do.
    void passwordChangeBodyKinds()
    {
        QCOMPARE(
            client(QStringLiteral("phucvu.giobien"))->post(kChange, J("{'oldPassword':'PhucVu@2024'}")).status, 400);
        QCOMPARE(client(QStringLiteral("phucvu.giobien"))
                     ->post(kChange,
                         J("{'oldPassword':'PhucVu@2024','newPassword':'a','confirmPassword':'a','isLogoutAll':'yes'}"))
                     .status,
            400);
    }

    // ---- display configuration ----

    void displayConfigIsTheStoreConfigurationsText()
    {
        auto c = client(QStringLiteral("minhkhoa"));
        const QJsonObject record = c->get(kGetDisplay).json().value("data").toObject();
        QCOMPARE(record.value("id").toInt(), 9101);
        QCOMPARE(record.value("companyId").toInt(), 101);
        QVERIFY(record.value("value").isString());
        // The same text is offered by two endpoints, as value in the display record and as
        // displayConfig in the store's configurations. They must be equal before the update and
        // still belong together after it.
        const QString configText = c->get(kConfigs).json().value("data").toObject().value("displayConfig").toString();
        QCOMPARE(record.value("value").toString(), configText);

        // Changes a copy of the record that was read, so id and companyId go back as they came.
        // The update refuses a record whose ids do not fit the store.
        QJsonObject changed = record;
        changed.insert(QStringLiteral("value"),
            QString::fromUtf8(J("[{'code':'HOME','displayName':'Trang chính','position':1,"
                                "'active':true,'isHiddenAble':false,'isRenameAble':true,'parentCode':null}]")));
        const QJsonObject answer = c->put(kUpdateDisplay, QJsonDocument(changed).toJson()).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(),
            QStringLiteral("Cập nhật cấu hình hiển thị thành công"));
        // Reads the other endpoint again to show that the update reached the store's
        // configurations and not just the display record.
        QVERIFY(c->get(kConfigs)
                    .json()
                    .value("data")
                    .toObject()
                    .value("displayConfig")
                    .toString()
                    .contains(QStringLiteral("Trang chính")));
    }

    // The first two rows name a record that is not this store's own; the last two name the right
    // record but carry a value that is not a list of entries with codes. An empty list is used in
    // the first two so that the value is not what is refused.
    void displayConfigUpdateRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("another store") << J("{'id':9102,'companyId':102,'value':'[]','description':''}")
                                       << "DISPLAY_CONFIG_NOT_FOUND";
        QTest::newRow("another record") << J("{'id':1,'companyId':101,'value':'[]','description':''}")
                                        << "DISPLAY_CONFIG_NOT_FOUND";
        QTest::newRow("not a list") << J("{'id':9101,'companyId':101,'value':'{}','description':''}")
                                    << "DISPLAY_CONFIG_INVALID";
        QTest::newRow("an entry without code")
            << J("{'id':9101,'companyId':101,'value':'[{}]','description':''}") << "DISPLAY_CONFIG_INVALID";
    }
    void displayConfigUpdateRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        auto c = client(QStringLiteral("minhkhoa"));
        // Taken before the request, so the last check can show that a refused update left the
        // configuration as it was.
        const QString before = c->get(kConfigs).json().value("data").toObject().value("displayConfig").toString();
        const QJsonObject o = c->put(kUpdateDisplay, body).json();
        QVERIFY(!o.value("status").toBool());
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), code);
        QCOMPARE(c->get(kConfigs).json().value("data").toObject().value("displayConfig").toString(), before);
    }

    // ---- notifications ----

    void notificationPages()
    {
        auto c = client(QStringLiteral("minhkhoa"));
        // Pages count from 0, so page 1 of size 20 skips 20 of the 25 notifications and returns 5.
        // The blank type filters nothing: type=1 alone gives 8.
        QUrlQuery q(QStringLiteral("page=1&size=20&isUnRead=false&type="));
        const QJsonObject o = c->get(kPage, q).json();
        QCOMPARE(o.value("count").toInt(), 25);
        QCOMPARE(o.value("data").toArray().size(), 5);
        // The store id is used to choose the notifications but is not sent along with them.
        QVERIFY(!o.value("data").toArray().first().toObject().contains("comId"));
        QCOMPARE(c->get(kPage, QUrlQuery(QStringLiteral("page=0&size=20&type=1"))).json().value("count").toInt(), 8);
        // The same 3 that the unread counter reports in readMarksKeepTheCountTrue; the filtered
        // page and the counter must agree.
        QCOMPARE(
            c->get(kPage, QUrlQuery(QStringLiteral("page=0&size=20&isUnRead=true"))).json().value("count").toInt(), 3);
        QCOMPARE(c->get(kPage, QUrlQuery(QStringLiteral("page=x"))).status, 400);
        // Each store sees its own.
        QCOMPARE(client(QStringLiteral("minhkhoa"), 102)->get(kPage).json().value("count").toInt(), 2);
    }

    void demoTimesFollowTheClock()
    {
        // The demo program moves the seed's times so that its newest notification is 5 minutes old.
        const QDateTime now(QDate(2026, 12, 21), QTime(10, 30));
        // Moves the times in the store itself, so the page read next shows them. With now at
        // 10:30, the newest notification must read 10:25.
        NotificationEndpoints::bringTimesTo(m_backend.store(), now);
        const QJsonArray page = client(QStringLiteral("minhkhoa"))->get(kPage).json().value("data").toArray();
        // The request names no page or size, and 20 of the 25 notifications come back.
        QCOMPARE(page.size(), 20);
        QCOMPARE(page.first().toObject().value("createTime").toString(), QStringLiteral("2026-12-21 10:25:00"));
        QCOMPARE(page.first().toObject().value("id").toInt(), 1);
    }

    // The steps build on each other: 3 unread, then 2 after marking one, then 0 after marking all.
    // The order of the calls must stay as it is.
    void readMarksKeepTheCountTrue()
    {
        auto c = client(QStringLiteral("minhkhoa"));
        QCOMPARE(c->get(kCount).json().value("data").toInt(), 3);
        QVERIFY(c->put(kStatus, J("{'id':1,'readAll':false}")).json().value("status").toBool());
        QCOMPARE(c->get(kCount).json().value("data").toInt(), 2);
        QVERIFY(!c->put(kStatus, J("{'id':26,'readAll':false}")).json().value("status").toBool()); // store 102's
        // With readAll true the id may be null. It covers the logged-in store only, as the count
        // of store 102 shows afterwards.
        QVERIFY(c->put(kStatus, J("{'id':null,'readAll':true}")).json().value("status").toBool());
        QCOMPARE(c->get(kCount).json().value("data").toInt(), 0);
        QCOMPARE(client(QStringLiteral("minhkhoa"), 102)->get(kCount).json().value("data").toInt(), 1);
        // Neither an id nor readAll says what to mark, so this is a bad request and not an update
        // of nothing.
        QCOMPARE(c->put(kStatus, J("{'readAll':false}")).status, 400);
    }

    // ---- the store page ----

    void storePageIsHtml()
    {
        // This path answers with a web page instead of the usual JSON object, so the test looks at
        // the raw body. The content type is compared by its beginning, which leaves room for a
        // charset after it.
        const Answer a = client()->get(QStringLiteral("/store/apps/tillora-pos"));
        QCOMPARE(a.status, 200);
        QVERIFY(a.contentType.startsWith("text/html"));
        QVERIFY(a.body.contains("shoebox-media-api-cache-apps"));
    }
};

QTEST_GUILESS_MAIN(TestBackendSettings)
#include "tst_backend_settings.moc"
