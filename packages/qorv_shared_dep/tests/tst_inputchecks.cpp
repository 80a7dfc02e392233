// The default checks of labelled fields, the formatter door QML uses, and the regrouping of
// number fields with their caret.
#include "assets.h"
#include "inputs/inputcheck.h"
#include "inputs/numbertext.h"
#include "utils/inputformatterbridge.h"

#include <QTest>

using namespace qorv;

// Table-driven checks with the expected messages written out in Vietnamese. The formatter and
// regrouping are compared as text plus caret, since a right text with a misplaced caret would
// still disturb typing.
class TestInputChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected messages are translated texts, so the translations must be loaded before any
    // row runs.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void defaultError_data()
    {
        // The code picks the check: in these rows 2 is the tax code, 7 the identity card, 8 the
        // phone and 9 the e-mail.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString empty = QStringLiteral("Tên khách hàng không được để trống!");
        QTest::newRow("required, empty") << 0 << true << "" << empty;
        // Blanks count as empty, for a required field as well as for an optional one.
        QTest::newRow("required, blank") << 0 << true << "   " << empty;
        QTest::newRow("required, filled") << 0 << true << "An"
                                          << "";
        // Being required replaces the check of the code: "123" passes here, yet fails in the
        // optional phone row below.
        QTest::newRow("required phone skips the phone check") << 8 << true << "123"
                                                              << "";
        QTest::newRow("required e-mail skips the e-mail check") << 9 << true << "x"
                                                                << "";
        QTest::newRow("optional, empty") << 8 << false << ""
                                         << "";
        QTest::newRow("optional, blank") << 9 << false << "  "
                                         << "";
        QTest::newRow("phone, three digits") << 8 << false << "123"
                                             << "Số điện thoại là số có 10-20 chữ số";
        // The plus sign does no harm: eleven digits follow it, within 10 to 20.
        QTest::newRow("phone, +84 and nine digits") << 8 << false << "+84912345678"
                                                    << "";
        QTest::newRow("e-mail without a dot") << 9 << false << "an@cuahang"
                                              << "Email không hợp lệ";
        QTest::newRow("e-mail in capitals") << 9 << false << "AN@CUAHANG.VN"
                                            << "";
        QTest::newRow("identity card, eight digits") << 7 << false << "12345678"
                                                     << "Căn cước công dân là số có 9-12 chữ số";
        QTest::newRow("identity card, twelve digits") << 7 << false << "012345678901"
                                                      << "";
        // Length is what decides: nine characters fall short of ten.
        QTest::newRow("tax code, nine characters") << 2 << false << "012345678"
                                                   << "Mã số thuế gồm 10-13 chữ số";
        QTest::newRow("tax code, ten characters") << 2 << false << "0123456789"
                                                  << "";
        // The dash counts: "012345678-" is ten characters.
        QTest::newRow("tax code counts the dash") << 2 << false << "012345678-"
                                                  << "";
        QTest::newRow("whole numbers: no check") << 1 << false << "abc"
                                                 << "";
        QTest::newRow("password: no check") << 10 << false << "a"
                                            << "";
        // A code with no check of its own accepts the text instead of failing.
        QTest::newRow("unknown code: no check") << 42 << false << "x"
                                                << "";
    }
    void defaultError()
    {
        QFETCH(int, code);
        QFETCH(bool, required);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(InputCheck::defaultError(code, required, QStringLiteral("Tên khách hàng"), text), expected);
    }

    void emptyMessageTranslatesTheLabel()
    {
        // The label may be a translation key, which is looked up before it goes into the sentence.
        // A label that is already plain text, as in the next check, is used unchanged.
        QCOMPARE(InputCheck::emptyMessage(QStringLiteral("shift_openingCash")),
            QStringLiteral("Tiền mặt đầu ca không được để trống!"));
        QCOMPARE(InputFormatterBridge::emptyMessage(QStringLiteral("Số tiền")),
            QStringLiteral("Số tiền không được để trống!"));
    }

    void fieldLimitFollowsTheChain()
    {
        // The phone mask keeps 14 characters; the field's own limit of 10 then cuts the paste.
        QVariantMap r = InputFormatterBridge::format(8, 10, QString(), 0, QStringLiteral("+84 912 345 678 9"), 17);
        // Without its blanks the paste is "+849123456789", 13 characters and so within the mask's
        // 14. The limit of 10 then leaves the plus sign and nine digits.
        QCOMPARE(r.value("text").toString(), QStringLiteral("+849123456"));
        // A field already at its limit keeps its text.
        r = InputFormatterBridge::format(8, 10, QStringLiteral("0912345678"), 10, QStringLiteral("09123456789"), 11);
        // The arguments are the code, the limit, the old text and caret, then the new text and
        // caret. The eleventh digit is refused and the caret returns to 10.
        QCOMPARE(r.value("text").toString(), QStringLiteral("0912345678"));
        QCOMPARE(r.value("cursor").toInt(), 10);
        // A refused money edit gives back the old value.
        r = InputFormatterBridge::format(4, -1, QStringLiteral("1,200"), 5, QStringLiteral("1,200x"), 6);
        // A limit of -1 means none, so it is the letter that gets this edit refused.
        QCOMPARE(r.value("text").toString(), QStringLiteral("1,200"));
        // A comma at the end, just typed, becomes a decimal point; one inside the text stays.
        QCOMPARE(InputFormatterBridge::comma(QStringLiteral("12,")), QStringLiteral("12."));
        QCOMPARE(InputFormatterBridge::comma(QStringLiteral("1,2")), QStringLiteral("1,2"));
        // Counts characters as a reader sees them: four letters and one emoji, although the thumb
        // and its skin tone take four UTF-16 units.
        QCOMPARE(InputFormatterBridge::length(QStringLiteral("Việt👍🏽")), 5);
    }

    void regroup_data()
    {
        QTest::addColumn<QString>("typed");
        // The caret counts the characters before it in the typed text, which comes without
        // grouping commas; caretAfter counts them in the grouped text.
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("decimals"); // -1: none
        QTest::addColumn<double>("max");   // -1: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("seven digits, caret at the end") << "1234567" << 7 << 0 << -1.0 << "1,234,567" << 9;
        QTest::newRow("insert after the first digit") << "19234567" << 2 << 0 << -1.0 << "19,234,567" << 2;
        // The caret stands after "120". Grouped, those digits read "12,0", so it moves from 3 to 4
        // to stay behind the same digit.
        QTest::newRow("insert mid group") << "12034567" << 3 << 0 << -1.0 << "12,034,567" << 4;
        QTest::newRow("a group removed before the caret") << "124567" << 2 << 0 << -1.0 << "124,567" << 2;
        QTest::newRow("leading zero at the end") << "05" << 2 << 0 << -1.0 << "5" << 1;
        // The zero before the caret is dropped, so the caret moves back to 0, still in front of
        // the 5.
        QTest::newRow("leading zero before the caret") << "05" << 1 << 0 << -1.0 << "5" << 0;
        QTest::newRow("zero before a point stays") << "0.5" << 1 << -1 << -1.0 << "0.5" << 1;
        // With no scale given, six decimals stay and the rest is cut, not rounded: rounding would
        // give 1.123457. A scale of 0 does round, as the 12.5 row shows.
        QTest::newRow("decimals cut after six") << "1.12345678" << 10 << -1 << -1.0 << "1.123456" << 8;
        QTest::newRow("two decimals, caret in the whole part") << "1234.5" << 2 << 2 << -1.0 << "1,234.5" << 3;
        QTest::newRow("whole at scale 0: a point rounds") << "12.5" << 4 << 0 << -1.0 << "13" << 2;
        QTest::newRow("held to the bound") << "2000000" << 7 << 0 << 1000000.0 << "1,000,000" << 9;
        // The bound replaces the whole number, yet the caret stays after the first digit instead
        // of jumping to the end.
        QTest::newRow("bound with the caret inside") << "2000000" << 1 << 0 << 1000000.0 << "1,000,000" << 1;
        QTest::newRow("empty gives 0") << "" << 0 << 0 << -1.0 << "0" << 1;
    }
    void regroup()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(int, decimals);
        QFETCH(double, max);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        // The typed value has a collapsed selection, its start and end both at the caret. The
        // table's -1 becomes an empty optional, which is how this function is told of no scale or
        // no bound.
        const auto got
            = NumberText::regroup({typed, caret, caret}, decimals < 0 ? std::nullopt : std::optional<int>(decimals),
                max < 0 ? std::nullopt : std::optional<double>(max));
        QCOMPARE(got.text, text);
        QCOMPARE(got.selectionEnd, caretAfter);
        // The selection must still be collapsed afterwards, or the next key would replace text.
        QCOMPARE(got.selectionStart, caretAfter);
        // QML's door gives the same.
        const QVariantMap viaBridge
            = InputFormatterBridge::regroup(typed, caret, decimals, max < 0 ? QVariant() : QVariant(max));
        // The bridge takes -1 itself for no scale, but an invalid QVariant for no bound, and
        // returns a single cursor instead of a selection.
        QCOMPARE(viaBridge.value("text").toString(), text);
        QCOMPARE(viaBridge.value("cursor").toInt(), caretAfter);
    }
};

QTEST_GUILESS_MAIN(TestInputChecks)
#include "tst_inputchecks.moc"
