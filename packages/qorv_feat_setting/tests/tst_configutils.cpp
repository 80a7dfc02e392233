/*
 * Checks the rules that read an invoice type out of a pattern, the encryption of the e-invoice
 * password and the lookup tables behind the pickers, by calling static functions without a window
 * or a session. Most tests take their cases from a data function of the same name. The cipher is
 * built from the settings at first use and then kept, so a test that overrides the key must reset
 * the cipher afterwards for the change to count. The cleanup after each test undoes both, which
 * keeps the tests independent of their order.
 */
#include "platform/settings/appsettings.h"
#include "settingendpoints.h"
#include "storeconfig/utils/configutils.h"
#include "storeconfig/values/configcollection.h"

#include <QTest>

using namespace qorv;

/// The pattern rules and the stored form of the e-invoice password.
class TestConfigUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Both steps are needed: with the override gone but the cipher kept, the next test would
        // still encrypt under this test's key.
        AppSettings::instance().clearOverrides();
        ConfigUtils::resetCipher();
    }

    void isSaleInv_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("sale");
        QTest::newRow("sales pattern starting with 2") << "2C23TAA" << true;
        QTest::newRow("VAT pattern starting with 1") << "1C23TAA" << false;
        // This row and the next two start with 1, yet count as sales patterns because of the
        // letters inside; the first digit alone does not decide.
        QTest::newRow("KPTQ inside") << "1C23KPTQ" << true;
        QTest::newRow("BLP inside") << "1BLP23" << true;
        QTest::newRow("GTTT inside") << "1GTTT/001" << true;
        QTest::newRow("empty") << "" << false;
    }
    void isSaleInv()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, sale);
        QCOMPARE(ConfigUtils::isSaleInv(pattern), sale);
    }

    void patternString_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("selected");
        // The columns cover two functions: what is displayed for a stored pattern, and whether a
        // candidate from the list is the stored one. An empty or blank piece after the bar is
        // dropped from the display, and outer spaces are trimmed.
        QTest::newRow("no bar") << "1C23TAA"
                                << "1C23TAA"
                                << "1C23TAA" << true;
        QTest::newRow("ends with a bar") << "1C23TAA|"
                                         << "1C23TAA"
                                         << "1C23TAA" << true;
        QTest::newRow("blank after the bar") << " 1C23TAA | "
                                             << "1C23TAA"
                                             << "1C23TAA" << true;
        // Display and selection part ways here: the text keeps both pieces, while the candidate is
        // matched against the piece before the bar.
        QTest::newRow("non-empty last piece shows whole") << "1C23TAA|01GTKT"
                                                          << "1C23TAA|01GTKT"
                                                          << "1C23TAA" << true;
        QTest::newRow("another pattern") << "1C23TAA"
                                         << "1C23TAA"
                                         << "2C23TAA" << false;
        QTest::newRow("empty") << ""
                               << ""
                               << "1C23TAA" << false;
    }
    void patternString()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        QFETCH(QString, candidate);
        QFETCH(bool, selected);
        QCOMPARE(ConfigUtils::patternString(pattern), shown);
        QCOMPARE(ConfigUtils::isPatternSelect(candidate, pattern), selected);
    }

    void patternRule_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("session"); // -1: absent
        QTest::addColumn<int>("expected");
        // A leading 2 gives 0 whatever the current and session types are. Any other non-empty
        // pattern keeps the current type, except that 0 becomes 1. The session's type matters for
        // an empty pattern alone, with 0 when it is absent.
        QTest::newRow("sales pattern forces 0") << "2C23TAA" << 2 << 1 << 0;
        QTest::newRow("VAT pattern while 0 becomes 1") << "1C23TAA" << 0 << 0 << 1;
        QTest::newRow("VAT pattern keeps 2") << "1C23TAA" << 2 << 0 << 2;
        QTest::newRow("VAT pattern keeps 1") << "1C23TAA" << 1 << 2 << 1;
        // isSaleInv() says true for such a pattern, but this rule looks at the leading digit, so a
        // current 0 still turns into 1.
        QTest::newRow("GTTT pattern not starting with 2 is not forced to 0") << "1GTTT" << 0 << 0 << 1;
        QTest::newRow("empty pattern takes the session's type") << "" << 0 << 2 << 2;
        QTest::newRow("empty pattern, no session type") << "" << 1 << -1 << 0;
    }
    void patternRule()
    {
        QFETCH(QString, pattern);
        QFETCH(int, current);
        QFETCH(int, session);
        QFETCH(int, expected);
        const std::optional<int> sessionType = session < 0 ? std::nullopt : std::optional<int>(session);
        QCOMPARE(ConfigUtils::invoiceTypeForPattern(pattern, current, sessionType), expected);
    }

    // Ciphertexts made independently with `openssl enc -aes-128-cbc -nosalt -base64` under the
    // shipped key text 5be1f07c3d9e4a12 and IV text e7a41d0c83f6b259.
    void passwordRoundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ascii") << "HoaDon@2024"
                               << "m0BXm17SUnlH8MPt+AAKSD==";
        // Twelve characters, but the two accented vowels take three bytes each in UTF-8, which
        // makes 16 bytes. That fills a block exactly, so a whole padding block follows: 32 bytes,
        // or 44 base64 characters.
        QTest::newRow("vietnamese, two blocks") << "Mật khẩu 123"
                                                << "Bq3s+npiDWh+JLmiNv8hzVfAlNCce3/eHQYagCJR49c=";
        QTest::newRow("six characters") << "123456"
                                        << "0P61M+tYfrKrQWoxZ6qqlw==";
        QTest::newRow("one full block gets a padding block") << "abcdefghijklmnop"
                                                             << "+9RqNT0K8GMhdLmClbjY4Unm1lohaQUcRP5IEsvtUr0=";
    }
    void passwordRoundTrip()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        // Comparing ciphertexts works because key and IV are fixed, so a password has one stored
        // form. The fixed strings also catch a change that breaks both directions alike, which a
        // plain round trip would miss.
        QCOMPARE(ConfigUtils::encryptPassword(password), std::optional<QString>(stored));
        QCOMPARE(ConfigUtils::decryptPassword(stored), password);
        // The stand-in back-end keeps the same form, so owner information it sends reads back.
        QCOMPARE(backend::SettingEndpoints::storedPassword(password), stored);
    }

    void storedFormFailures_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("not base64") << "không phải base64!";
        // Four base64 characters decode to 3 bytes, short of the 16 of an AES block. The next row
        // decodes to exactly 16, so it gets through decryption and is refused by the padding
        // check.
        QTest::newRow("not a whole block") << "AAAA";
        QTest::newRow("wrong padding after decryption") << "AAAAAAAAAAAAAAAAAAAAAA==";
    }
    void storedFormFailures()
    {
        QFETCH(QString, stored);
        // Each failure reads as an empty password, so a caller cannot tell a damaged form from a
        // missing one.
        QCOMPARE(ConfigUtils::decryptPassword(stored), QString());
    }

    void nothingIsStoredForNothing()
    {
        // An empty password yields no stored form at all, although the cipher could turn it into
        // one block of padding.
        QVERIFY(!ConfigUtils::encryptPassword(QString()));
        QCOMPARE(ConfigUtils::decryptPassword(std::nullopt), QString());
    }

    void keyComesFromTheSettingsOnce()
    {
        const QString shipped = *ConfigUtils::encryptPassword(QStringLiteral("HoaDon@2024"));
        // Built at first use and kept for the run: a later change of the setting does not apply.
        AppSettings::instance().setOverride(QStringLiteral("einvoice/keyText"), QStringLiteral("0123456789abcdef"));
        QCOMPARE(*ConfigUtils::encryptPassword(QStringLiteral("HoaDon@2024")), shipped);
        // Another installation's key reads another form, and cannot read this one.
        ConfigUtils::resetCipher();
        // The override set above takes effect now, because the reset makes this call build the
        // cipher again.
        const auto other = ConfigUtils::encryptPassword(QStringLiteral("HoaDon@2024"));
        QVERIFY(other);
        QVERIFY(*other != shipped);
        // Tested as different, not as empty: a wrong key usually fails the padding check, but by
        // chance it can pass and give garbage.
        QVERIFY(ConfigUtils::decryptPassword(shipped) != QStringLiteral("HoaDon@2024"));
    }

    void aKeyOfTheWrongSizeStoresNothing()
    {
        // AES-128 needs a key of 16 bytes and this one has 5. Encryption then gives no value and
        // decryption an empty string, even for a form that reads well under the shipped key.
        AppSettings::instance().setOverride(QStringLiteral("einvoice/keyText"), QStringLiteral("short"));
        ConfigUtils::resetCipher();
        QVERIFY(!ConfigUtils::encryptPassword(QStringLiteral("HoaDon@2024")));
        QCOMPARE(ConfigUtils::decryptPassword(QStringLiteral("m0BXm17SUnlH8MPt+AAKSD==")), QString());
    }

    void settingsHoldTheShippedValues()
    {
        // The ciphertexts in this file and in the page tests depend on these two values; changing
        // either means making them all again, and passwords already stored would no longer read
        // back.
        QCOMPARE(AppSettings::instance().text(QStringLiteral("einvoice/keyText")), QStringLiteral("5be1f07c3d9e4a12"));
        QCOMPARE(AppSettings::instance().text(QStringLiteral("einvoice/ivText")), QStringLiteral("e7a41d0c83f6b259"));
        QVERIFY(AppSettings::instance()
                    .text(QStringLiteral("einvoice/vtePortalUrl"))
                    .startsWith(QLatin1String("https://")));
    }

    void tables()
    {
        QCOMPARE(ConfigCollection::listInvoiceService().size(), 3);
        QCOMPARE(ConfigCollection::listInvoiceService().at(0).code, QStringLiteral("BILLEXA"));
        // The order is part of the contract: the page test taps choice 2 in the picker and expects
        // this code.
        QCOMPARE(ConfigCollection::listInvoiceService().at(2).code, QStringLiteral("VTE"));
        QCOMPARE(ConfigCollection::serviceLabel(QStringLiteral("NGP")), QStringLiteral("config_invoiceServiceNGP"));
        QCOMPARE(ConfigCollection::serviceLabel(QStringLiteral("XYZ")), QString());
        // The discount by product shows its long label.
        QCOMPARE(ConfigCollection::labelOf(ConfigCollection::discountTypes(), 1),
            QStringLiteral("config_discountByProduct"));
        QCOMPARE(ConfigCollection::labelOf(ConfigCollection::invoiceMethods(), 3),
            QStringLiteral("config_invoiceMethodTypeNewly"));
        // A value outside the table gives an empty label, just as an unknown service code does
        // above.
        QCOMPARE(ConfigCollection::labelOf(ConfigCollection::invoiceTypes(), 7), QString());
        QCOMPARE(ConfigCollection::printTemplates().size(), 5);
        QCOMPARE(ConfigCollection::printTemplates().at(4).titleKey, QStringLiteral("config_printerSettingServe"));
    }
};

// Nothing here needs a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestConfigUtils)
#include "tst_configutils.moc"
