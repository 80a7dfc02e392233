/*
 * Checks the text field filters of InputFormatters from two sides: text typed one character at a
 * time, where each result becomes the old text for the next key, and text pasted in one step over
 * an old text. Both tables reach the filter by its input code through forInputCode; the last test
 * calls single filters directly to see where the selection lands. The way in matters, since a
 * filter sees one edit at a time: typed "12,5" gives "12.5", while pasted "1,5" gives "15".
 */
#include "utils/inputformatters.h"

#include <QTest>

using namespace qorv;

Q_DECLARE_METATYPE(qorv::EditValue)

namespace {
// Types `keys` one character at a time at the end of the field, through an input code.
EditValue typeInto(int code, std::optional<int> maxLength, const QString &keys)
{
    EditValue value;
    // Steps by UTF-16 unit, so a character outside the basic plane would arrive as two halves; the
    // emoji rows are therefore pasted, not typed.
    for (const QChar c : keys)
        value = InputFormatters::forInputCode(code, maxLength, value, EditValue::atEnd(value.text + c));
    return value;
}
} // namespace

class TestInputFormatters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("maxLength"); // -1: none
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        // The grouping is redone on already grouped text: after six keys the field holds
        // "765,432", and adding "1" must give "7,654,321", not a comma left in its old place.
        QTest::newRow("money regroups") << 4 << -1 << "7654321"
                                        << "7,654,321";
        QTest::newRow("money drops a typed point") << 4 << -1 << "12."
                                                   << "12";
        QTest::newRow("money refuses letters") << 4 << -1 << "12a3"
                                               << "123";
        // The dash comes with the eleventh digit, not after the tenth; the ten-digit row below
        // checks that no dash is left hanging at the end.
        QTest::newRow("tax code: dash after the tenth digit") << 2 << -1 << "01234567890"
                                                              << "0123456789-0";
        QTest::newRow("tax code: at most 13 digits") << 2 << -1 << "0123456789012345"
                                                     << "0123456789-012";
        QTest::newRow("tax code: a typed dash is dropped") << 2 << -1 << "01234-567890"
                                                           << "0123456789-0";
        QTest::newRow("tax code: ten digits, no dash") << 2 << -1 << "0123456789"
                                                       << "0123456789";
        QTest::newRow("identity card: at most 12") << 7 << -1 << "0123456789012"
                                                   << "012345678901";
        // The plus sign counts towards the 14: it is kept with 13 digits, and the last three
        // digits are refused.
        QTest::newRow("phone: at most 14") << 8 << -1 << "+8491234567890123"
                                           << "+8491234567890";
        QTest::newRow("phone: spaces dropped") << 8 << -1 << "+84 912 345"
                                               << "+84912345";
        // A refused character takes no room in the limit: "a" is dropped at length 2, "3" still
        // fits as the third, and "4" is one too many.
        QTest::newRow("whole numbers") << 1 << 3 << "12a34"
                                       << "123";
        QTest::newRow("signed whole numbers") << 5 << -1 << "-12a.5"
                                              << "-125";
        // While typing, the comma is the last character at the moment it is entered, so "12,"
        // becomes "12." before the "5" arrives.
        QTest::newRow("decimal: trailing comma is a point") << 6 << -1 << "12,5"
                                                            << "12.5";
        QTest::newRow("codes and user names") << 3 << -1 << "Nguyễn_Van-A.1 x"
                                              << "Nguyn_Van-A.1x";
        QTest::newRow("password: no spaces") << 10 << -1 << "mat khau 1"
                                             << "matkhau1";
        QTest::newRow("plain text limit") << 0 << 5 << "abcdefgh"
                                          << "abcde";
        QTest::newRow("e-mail field is plain text") << 9 << 4 << "a@b.vn"
                                                    << "a@b.";
        QTest::newRow("unknown code is plain text") << 42 << -1 << "anything goes"
                                                    << "anything goes";
    }
    void typing()
    {
        QFETCH(int, code);
        QFETCH(int, maxLength);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // The int column cannot hold an absent value, so a negative number stands for nullopt.
        const auto got = typeInto(code, maxLength < 0 ? std::nullopt : std::optional<int>(maxLength), keys);
        QCOMPARE(got.text, expected);
        // Inserted commas and dashes must push the caret along, or the next key would land inside
        // the text.
        QCOMPARE(got.selectionEnd, int(expected.size()));
    }

    void pasting_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money rounds a pasted fraction") << 4 << -1 << ""
                                                        << "12.5"
                                                        << "13";
        QTest::newRow("money keeps an empty text") << 4 << -1 << "12"
                                                   << ""
                                                   << "";
        // The comma is not last in the pasted text, so it is removed instead of turned into a
        // point.
        QTest::newRow("decimal: an inner comma is filtered out") << 6 << -1 << ""
                                                                 << "1,5"
                                                                 << "15";
        QTest::newRow("password: pasted spaces removed") << 10 << -1 << ""
                                                         << " a b c "
                                                         << "abc";
        // The old text already has 5 characters, so the whole edit is refused; the next row starts
        // from 3, and there the new text is cut to 5.
        QTest::newRow("limit: at the limit the old text stays") << 0 << 5 << "abcde"
                                                                << "abcdefgh"
                                                                << "abcde";
        QTest::newRow("limit: under it the paste is cut") << 0 << 5 << "abc"
                                                          << "abcdefgh"
                                                          << "abcde";
        // Zero is passed on as a real limit value, while -1 becomes nullopt; both must leave the
        // text uncut.
        QTest::newRow("limit 0 is none") << 0 << 0 << ""
                                         << "abcdefgh"
                                         << "abcdefgh";
        QTest::newRow("limit -1 is none") << 0 << -1 << ""
                                          << "abcdefgh"
                                          << "abcdefgh";
        // Three visible characters take 10 UTF-16 units (2 + 4 + 4), so a limit counted in units
        // would cut this text.
        QTest::newRow("emoji count once") << 0 << 3 << ""
                                          << "😀👍🏽🇻🇳"
                                          << "😀👍🏽🇻🇳";
        // Each accented letter is two code units but counts as one, so a limit of 2 keeps four
        // units and drops the "x".
        QTest::newRow("combining marks count once") << 0 << 2 << ""
                                                    << "e\u0301e\u0301x"
                                                    << "e\u0301e\u0301";
        QTest::newRow("tax code: pasted with dashes") << 2 << -1 << ""
                                                      << "0-1-2-3-4-5-6-7-8-9-0-1"
                                                      << "0123456789-01";
    }
    void pasting()
    {
        QFETCH(int, code);
        QFETCH(int, maxLength);
        QFETCH(QString, oldText);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        const auto got
            = InputFormatters::forInputCode(code, maxLength < 0 ? std::nullopt : std::optional<int>(maxLength),
                EditValue::atEnd(oldText), EditValue::atEnd(pasted));
        QCOMPARE(got.text, expected);
    }

    void selectionFollowsFilteredText()
    {
        // "12a3" with the caret after "a": the caret stays after the "2".
        const auto got = InputFormatters::allow(QStringLiteral("[0-9]"), {QStringLiteral("12a3"), 3, 3});
        QCOMPARE(got, (EditValue{QStringLiteral("123"), 2, 2}));
        // A caret in the middle of a masked text stays after the same typed character.
        const auto masked
            = InputFormatters::mask(QStringLiteral("##########-###"), {QStringLiteral("012345678901"), 4, 4});
        // The dash goes in at index 10, behind the caret at 4, so the caret does not move.
        QCOMPARE(masked, (EditValue{QStringLiteral("0123456789-01"), 4, 4}));
        // Comma keeps the selection; a field without a caret is kept as it is.
        QCOMPARE(InputFormatters::comma({QStringLiteral("12,"), 3, 3}), (EditValue{QStringLiteral("12."), 3, 3}));
        QCOMPARE(InputFormatters::deny(QStringLiteral(" "), {QStringLiteral("a b"), -1, -1}),
            (EditValue{QStringLiteral("ab"), -1, -1}));
        QCOMPARE(InputFormatters::graphemeCount(QStringLiteral("Tiếng Việt")), 10);
    }
};

QTEST_GUILESS_MAIN(TestInputFormatters)
#include "tst_inputformatters.moc"
