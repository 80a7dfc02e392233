/*
 * Runs the text validators over one table of inputs and checks how numbers and MD5 hashes are
 * written as text. Each row names a check, a text and the expected verdict, and the test function
 * picks the validator from the name. The remaining two tests compare formatter results with fixed
 * strings. Nothing is shared between rows, so they can be added or moved freely.
 */
#include "utils/formatutils.h"
#include "utils/validators.h"

#include <QTest>

using namespace qorv;

class TestValidators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        QTest::newRow("phone: ten digits") << "phone"
                                           << "0912345678" << true;
        QTest::newRow("phone: + and eleven digits") << "phone"
                                                    << "+84912345678" << true;
        // Ten digits are the least, and twenty still pass, so the length is not tied to one
        // country's numbers.
        QTest::newRow("phone: twenty digits") << "phone"
                                              << "01234567890123456789" << true;
        QTest::newRow("phone: nine digits") << "phone"
                                            << "091234567" << false;
        // Spaces inside the number are not removed for the check, so a caller has to strip them
        // first.
        QTest::newRow("phone: split by spaces") << "phone"
                                                << "0912 345 678" << false;
        QTest::newRow("phone: blank") << "phone"
                                      << "   " << false;
        QTest::newRow("phone: null") << "phone" << QString() << false;
        // These ten full-width characters are digits in Unicode, and QChar::isDigit would accept
        // them. The check must count just 0 to 9.
        QTest::newRow("phone: wide digits are not digits") << "phone"
                                                           << "０９１２３４５６７８" << false;

        QTest::newRow("id: nine digits") << "id"
                                         << "012345678" << true;
        QTest::newRow("id: twelve digits") << "id"
                                           << "001099012345" << true;
        QTest::newRow("id: eight digits") << "id"
                                          << "01234567" << false;
        // The digits may stand anywhere in the text, so a pass does not mean that the text is a
        // bare number.
        QTest::newRow("id: digits inside a text") << "id"
                                                  << "CCCD 012345678" << true;

        QTest::newRow("password: five") << "password"
                                        << "abcde" << false;
        QTest::newRow("password: six") << "password"
                                       << "abcdef" << true;
        // The length limits are inclusive: 6 and 50 characters pass, 5 and 51 fail.
        QTest::newRow("password: fifty") << "password" << QString(50, QLatin1Char('x')) << true;
        QTest::newRow("password: fifty-one") << "password" << QString(51, QLatin1Char('x')) << false;
        // Six spaces are long enough, yet a password of blanks alone is refused.
        QTest::newRow("password: six spaces") << "password"
                                              << "      " << false;
        // Outer spaces count towards the length. Trimmed, this text would have four characters and
        // fail.
        QTest::newRow("password: spaces count") << "password"
                                                << " abcd " << true;

        QTest::newRow("email: plain") << "email"
                                      << "nguyen.van.a@example.com" << true;
        QTest::newRow("email: capitals") << "email"
                                         << "Nguyen.Van.A@Example.COM" << true;
        QTest::newRow("email: sub-domains") << "email"
                                            << "ban-hang@cua-hang.example.com.vn" << true;
        QTest::newRow("email: specials") << "email"
                                         << "a+b_c!#$%&'*/=?^`{|}~-d@example.com" << true;
        // Quotes allow a space in the local part, while the same kind of space without quotes
        // fails further down.
        QTest::newRow("email: quoted local part") << "email"
                                                  << "\"nguyen van a\"@example.com" << true;
        // Letters beyond ASCII are accepted on both sides of the @, so a pattern limited to a-z
        // would break this row.
        QTest::newRow("email: accented letters") << "email"
                                                 << "nguyễn@ví-dụ.vn" << true;
        QTest::newRow("email: no dot in the domain") << "email"
                                                     << "a@localhost" << false;
        // The last label may neither end nor start with a digit, as 1com below shows. Earlier
        // labels may start with one.
        QTest::newRow("email: last label ends with a digit") << "email"
                                                             << "a@example.com1" << false;
        QTest::newRow("email: no local part") << "email"
                                              << "@example.com" << false;
        QTest::newRow("email: two @") << "email"
                                      << "a@b@example.com" << false;
        QTest::newRow("email: dot at the end of the local part") << "email"
                                                                 << "a.@example.com" << false;
        QTest::newRow("email: space") << "email"
                                      << "a b@example.com" << false;
        // In many regular expressions a closing $ also matches just before a final newline, so the
        // end of the text has to be matched strictly to refuse this.
        QTest::newRow("email: trailing newline") << "email"
                                                 << "a@example.com\n"
                                                 << false;
        QTest::newRow("email: blank") << "email"
                                      << "  " << false;
        // There is no limit on the local part at this length: 250 characters pass.
        QTest::newRow("email: long local part") << "email" << QString(250, QLatin1Char('a')) + "@example.com" << true;
        QTest::newRow("email: label starting with a digit") << "email"
                                                            << "a@1example.com" << true;
        QTest::newRow("email: last label starting with a digit") << "email"
                                                                 << "a@example.1com" << false;
        QTest::newRow("email: label starting with a dash") << "email"
                                                           << "a@-example.com" << false;
        QTest::newRow("email: empty label") << "email"
                                            << "a@example..com" << false;
        // The @ inside the quotes belongs to the local part, and the one after them separates the
        // domain. Without quotes, two of them fail.
        QTest::newRow("email: @ inside a quoted local part") << "email"
                                                             << "\"a@b\"@example.com" << true;
        // The text has 83 characters and forty dots, and fails only at its last label, the digit
        // 1. A pattern that can split the labels in many ways would try them all before giving up.
        QTest::newRow("email: a long pasted text fails")
            << "email" << QStringLiteral("a@") + QStringLiteral("a.").repeated(40) + QStringLiteral("1") << false;

        QTest::newRow("ip: four parts") << "ip"
                                        << "192.168.1.10" << true;
        QTest::newRow("ip: zeros and 255") << "ip"
                                           << "0.0.0.255" << true;
        // A part may have leading zeros, so 010 passes as it stands. The text is not rewritten,
        // and a reader that takes such a part as octal would get another address.
        QTest::newRow("ip: leading zero") << "ip"
                                          << "010.0.0.1" << true;
        // Each part goes up to 255, so counting three digits is not enough.
        QTest::newRow("ip: 256") << "ip"
                                 << "256.1.1.1" << false;
        QTest::newRow("ip: three parts") << "ip"
                                         << "192.168.1" << false;
        QTest::newRow("ip: five parts") << "ip"
                                        << "1.2.3.4.5" << false;
        // The text is checked as given, so callers have to trim it first.
        QTest::newRow("ip: untrimmed") << "ip"
                                       << " 192.168.1.1" << false;
        QTest::newRow("ip: trailing newline") << "ip"
                                              << "192.168.1.1\n"
                                              << false;
        QTest::newRow("ip: empty") << "ip"
                                   << "" << false;
    }
    void checks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        bool got = false;
        // The row's first column chooses the validator. A name that matches no branch ends in the
        // IP check, so a new kind of row needs its own branch before the last one.
        if (check == QLatin1String("phone"))
            got = Validators::isPhoneValidate(text);
        else if (check == QLatin1String("id"))
            got = Validators::isIdentityCard(text);
        else if (check == QLatin1String("password"))
            got = Validators::isPasswordValidate(text);
        else if (check == QLatin1String("email"))
            got = Validators::isEmail(text);
        else
            got = Validators::isIpAddress(text);
        QCOMPARE(got, valid);
    }

    void numberTexts()
    {
        QCOMPARE(FormatUtils::formatNumber(5, 3), QStringLiteral("005"));
        // The width is a minimum: 5 is filled up to 005, but 12345 is longer than three digits and
        // is not cut.
        QCOMPARE(FormatUtils::formatNumber(12345, 3), QStringLiteral("12345"));
        // A missing number is written like 0, so it can't be told from a real 0 in the text.
        QCOMPARE(FormatUtils::formatNumber(std::nullopt, 3), QStringLiteral("000"));
        // Bill numbers are filled to nine digits, so 42 gets seven zeros in front. Device codes
        // use three.
        QCOMPARE(FormatUtils::formatBillNo(42), QStringLiteral("000000042"));
        QCOMPARE(FormatUtils::formatDeviceCode(7), QStringLiteral("007"));
        QCOMPARE(FormatUtils::formatDeviceCode(std::nullopt), QStringLiteral("000"));
    }

    void md5()
    {
        // A null string gives the hash of no bytes at all and not an empty result.
        QCOMPARE(FormatUtils::converMd5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(FormatUtils::converMd5(QStringLiteral("1234")), QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055"));
        // The hash is taken over bytes, so this row also pins how accented letters are encoded.
        // Another encoding would leave the ASCII row above unchanged and fail just here.
        QCOMPARE(
            FormatUtils::converMd5(QStringLiteral("Cửa hàng")), QStringLiteral("b4cf4d793c35ac6175ba042b31221dcb"));
    }
};

// The generated main sets up a core application without a GUI, which is enough for these plain
// text functions.
QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
