/*
 * Drives NumericKeyboard without any window: the tests set its options, text and selection, call
 * the key methods and compare the text, the caret and the signals that result. The table test
 * keys() sends its rows through play(), which turns short key names into method calls, and the
 * other slots call the keypad directly for selections, read-only mode, suggestions and the done
 * key. Each slot or table row builds its own keypad, so no state passes between them. Signal spies
 * are attached after the setup calls wherever only the later calls should be counted.
 */
#include "keypad/numerickeyboard.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {

// Plays keys on a keypad: a digit text is a text key, "<" backspace, "CE" clear, "S<n>" the n-th
// suggested amount.
void play(NumericKeyboard &k, const QStringList &keys)
{
    // The named keys are tested before the fallback to insertText, so "CE" and "S1" are not typed
    // as letters. The number after "S" is passed on as a zero-based index: "S1" picks the second
    // amount, so a field holding 5, with 50, 500 and 5,000 on offer, becomes 500.
    for (const QString &key : keys) {
        if (key == QLatin1String("<"))
            k.backspace();
        else if (key == QLatin1String("CE"))
            k.clearEntry();
        else if (key.startsWith(QLatin1Char('S')))
            k.pickSuggestion(key.mid(1).toInt());
        else
            k.insertText(key);
    }
}

} // namespace

class TestKeypad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("isPercent");
        QTest::addColumn<int>("lastDecimal");
        QTest::addColumn<int>("typeFormatInput");
        QTest::addColumn<QString>("customMax");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");

        // kNone leaves a numeric option unset, so the rows using it pin the defaults: three
        // decimals for a percent and a cap of 10^12 for money.
        const int none = NumericKeyboard::kNone;
        QTest::newRow("5 in an empty field") << "" << false << none << none << "" << QStringList{"5"} << "5";
        // "000" is one key that inserts three characters in a single call, so 5 becomes 5000 and
        // is shown as 5,000, and edited is expected once for it.
        QTest::newRow("then 000 groups") << "" << false << none << none << "" << QStringList{"5", "000"} << "5,000";
        QTest::newRow("digits regroup") << "" << false << none << none << ""
                                        << QStringList{"7", "6", "5", "4", "3", "2", "1"} << "7,654,321";
        QTest::newRow("percent with 2 decimals")
            << "" << true << 2 << 1 << "" << QStringList{"1", ".", "2", "5"} << "1.25";
        // With lastDecimal at 2 the text stops at 1.25. The 7 would make 1.257, so it is dropped,
        // and the text is not rounded to 1.26.
        QTest::newRow("a third decimal is refused")
            << "" << true << 2 << 1 << "" << QStringList{"1", ".", "2", "5", "7"} << "1.25";
        QTest::newRow("default of 3 decimals")
            << "" << true << none << none << "" << QStringList{"1", ".", "2", "3", "4", "5"} << "1.234";
        QTest::newRow("a second point is refused")
            << "" << true << none << none << "" << QStringList{"1", ".", "2", "."} << "1.2";
        // typeFormatInput 0 wins over isPercent: the field takes whole numbers, so the point is
        // dropped. With typeFormatInput 1, as in the rows above, the point is kept.
        QTest::newRow("point in whole money is dropped")
            << "" << true << none << 0 << "" << QStringList{"1", "2", "."} << "12";
        QTest::newRow("CE empties the field") << "5,000" << false << none << none << "" << QStringList{"CE"} << "";
        // Deleting the last character leaves "0", while CE in the row above leaves an empty field.
        // Code that tests for an empty field must not expect backspace to produce one.
        QTest::newRow("backspace on one character") << "5" << false << none << none << "" << QStringList{"<"} << "0";
        QTest::newRow("backspace regroups") << "12,345" << false << none << none << "" << QStringList{"<"} << "1,234";
        // A further 0 would make 10,000,000, above the row's maximum of 1,000,000, so the text has
        // to stay as it was. The maximum is given as grouped text, commas included.
        QTest::newRow("at the cap a digit changes nothing")
            << "1,000,000" << false << none << none << "1,000,000" << QStringList{"0"} << "1,000,000";
        QTest::newRow("cap holds for whole money too")
            << "1,000,000" << false << none << 0 << "1,000,000" << QStringList{"0"} << "1,000,000";
        // With no custom maximum the built-in one applies: another 0 would turn 10^12 into 10^13.
        QTest::newRow("money 10^12 cap") << "1,000,000,000,000" << false << none << none << "" << QStringList{"0"}
                                         << "1,000,000,000,000";
        // The lone minus is not a number yet, but it has to survive formatting, or the next row
        // could never reach -5,000 by typing the sign first.
        QTest::newRow("a lone minus stays") << "" << false << none << none << "" << QStringList{"-"} << "-";
        QTest::newRow("negative amount") << "" << false << none << none << "" << QStringList{"-", "5", "000"}
                                         << "-5,000";
        QTest::newRow("a trailing minus is refused") << "5" << false << none << none << "" << QStringList{"-"} << "5";
        QTest::newRow("a letter is refused") << "5" << false << none << none << "" << QStringList{"a"} << "5";
        QTest::newRow("a blank key changes nothing") << "5" << false << none << none << "" << QStringList{""} << "5";
        QTest::newRow("suggestion replaces the text")
            << "5" << false << none << none << "" << QStringList{"S1"} << "500";
        QTest::newRow("default suggestion") << "" << false << none << none << "" << QStringList{"S2"} << "500,000";
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(bool, isPercent);
        QFETCH(int, lastDecimal);
        QFETCH(int, typeFormatInput);
        QFETCH(QString, customMax);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);

        // The options go in before the text, so the start text is set under the row's own format
        // and cap. The caret is then put at the end, because insertText and backspace act at the
        // selection. The spy comes last, so that it counts the played keys and nothing from the
        // setup.
        NumericKeyboard k;
        k.setIsPercent(isPercent);
        k.setLastDecimal(lastDecimal);
        k.setTypeFormatInput(typeFormatInput);
        k.setCustomMaxValue(customMax);
        k.setText(start);
        k.setSelection(int(start.size()), int(start.size()));
        QSignalSpy edited(&k, &NumericKeyboard::edited);
        play(k, keys);
        QCOMPARE(k.text(), expected);
        QCOMPARE(k.selectionStart(), int(expected.size())); // the caret ends after the text
        QCOMPARE(k.selectionEnd(), int(expected.size()));
        QCOMPARE(edited.count(), keys.size()); // every key reports, a refused one too
        // last() needs at least one recorded signal, so a row must play at least one key. For the
        // refused third decimal five keys give five signals, and the last one carries 1.25.
        QCOMPARE(edited.last().first().toString(), expected);
    }

    void suggestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("empty") << "" << QList<qint64>{5000, 50000, 500000};
        QTest::newRow("zero") << "0" << QList<qint64>{5000, 50000, 500000};
        QTest::newRow("5,000") << "5,000" << QList<qint64>{50000, 500000, 5000000};
        // Suggestions are the amount times 10, 100 and 1,000, without those above a limit.
        // 4,000,000 keeps 40,000,000 and loses 400,000,000. The next rows narrow the limit down:
        // 50,000,000 is still offered, but 60,000,000 is not, and when nothing is left the three
        // defaults return.
        QTest::newRow("4,000,000: one under the limit") << "4,000,000" << QList<qint64>{40000000};
        QTest::newRow("50,000: two") << "50,000" << QList<qint64>{500000, 5000000, 50000000};
        QTest::newRow("6,000,000: none, so the defaults") << "6,000,000" << QList<qint64>{5000, 50000, 500000};
        QTest::newRow("a lone minus") << "-" << QList<qint64>{5000, 50000, 500000};
        QTest::newRow("the cap") << "1,000,000,000,000" << QList<qint64>{5000, 50000, 500000};
    }
    void suggestions()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(NumericKeyboard::suggestionsFor(text), expected);

        NumericKeyboard k;
        QSignalSpy changed(&k, &NumericKeyboard::suggestionsChanged);
        k.setText(text);
        QCOMPARE(k.suggestions(), expected);
        const QList<qint64> defaults{5000, 50000, 500000};
        // A new keypad already offers the defaults, so a text that leads to them again must not
        // signal a change. "5,000" gives one signal, "0" gives none.
        QCOMPARE(changed.count(), expected == defaults ? 0 : 1);
    }

    void suggestionTextsAndVisibility()
    {
        NumericKeyboard k;
        k.setText(QStringLiteral("5,000"));
        QCOMPARE(k.suggestionTexts(), (QStringList{"50,000", "500,000", "5,000,000"}));
        // Hiding the suggestions empties the list itself, so index 0 in the pick below is out of
        // range and must leave the text alone.
        k.setVisibilityRecommend(false);
        QVERIFY(k.suggestions().isEmpty());
        k.pickSuggestion(0); // nothing to pick
        QCOMPARE(k.text(), QStringLiteral("5,000"));
    }

    void backspaceOverSelection()
    {
        NumericKeyboard k;
        k.setText(QStringLiteral("12,345"));
        // Selection offsets count characters of the formatted text, commas included. Removing 0 to
        // 2 from "12,345" leaves ",345", which is formatted again to "345" with the caret after
        // it, at 3.
        k.setSelection(0, 2); // "12"
        QSignalSpy edited(&k, &NumericKeyboard::edited);
        k.backspace();
        QCOMPARE(k.text(), QStringLiteral("345")); // formatted like any other edit
        QCOMPARE(k.selectionStart(), 3);
        QCOMPARE(edited.count(), 1);

        // Start 3 and end 0 describe the same range as 0 and 3, so the keypad has to order the two
        // ends itself. Removing everything gives "0", as backspace on a single character does.
        k.setSelection(3, 0); // a backward selection of everything
        k.backspace();
        QCOMPARE(k.text(), QStringLiteral("0"));
    }

    void readOnlyLeavesTheFieldButReports()
    {
        NumericKeyboard k;
        k.setIsReadOnly(true);
        // Read-only blocks the keys, not the program: setText still fills the field after the
        // option is on.
        k.setText(QStringLiteral("5,000"));
        k.setSelection(0, 5);
        QSignalSpy edited(&k, &NumericKeyboard::edited);
        QSignalSpy notified(&k, &NumericKeyboard::valueNotified);
        k.backspace(); // over the selection
        k.insertText(QStringLiteral("1"));
        k.clearEntry();
        k.pickSuggestion(0);
        k.setSelection(5, 5);
        k.backspace();
        QCOMPARE(k.text(), QStringLiteral("5,000"));
        QCOMPARE(notified.count(), 0);
        // Five key calls were made, and setSelection is not one of them. Backspace is played
        // twice, over a selection and at a plain caret, since both cases must respect read-only.
        QCOMPARE(edited.count(), 5);
        for (const auto &args : edited)
            QCOMPARE(args.first().toString(), QStringLiteral("5,000"));
    }

    void backspaceAtStartOrWithoutCaretDoesNothing()
    {
        NumericKeyboard k;
        k.setText(QStringLiteral("123"));
        QSignalSpy edited(&k, &NumericKeyboard::edited);
        // Backspace with nothing before the caret is silent, unlike a refused key, which still
        // emits edited. A field without a caret is treated the same way here, although insertText
        // would append to it.
        k.setSelection(0, 0);
        k.backspace();
        k.setSelection(NumericKeyboard::kNone, NumericKeyboard::kNone);
        k.backspace();
        QCOMPARE(k.text(), QStringLiteral("123"));
        QCOMPARE(edited.count(), 0);
    }

    void backspaceRemovesACharacterOutsideTheBasicPlane()
    {
        NumericKeyboard k;
        // U+1F600 takes two UTF-16 units, so the text has size 3 and the caret stands at 3.
        // Backspace must remove both units, as taking one would leave half a surrogate pair
        // behind.
        const QString text = QStringLiteral("1") + QString::fromUcs4(U"\U0001F600");
        k.setText(text);
        k.setSelection(int(text.size()), int(text.size()));
        k.backspace();
        QCOMPARE(k.text(), QStringLiteral("1"));
    }

    void keysAtTheCaret()
    {
        NumericKeyboard k;
        k.setText(QStringLiteral("1,234"));
        k.setSelection(1, 1); // after the "1"
        k.insertText(QStringLiteral("9"));
        QCOMPARE(k.text(), QStringLiteral("19,234"));
        k.setSelection(0, 2); // replace "19"
        k.insertText(QStringLiteral("5"));
        QCOMPARE(k.text(), QStringLiteral("5,234"));
        // A field without a caret takes the key at its end.
        k.setSelection(NumericKeyboard::kNone, NumericKeyboard::kNone);
        // The 0 lands after "5,234", and regrouping the digits 52340 moves the comma, giving
        // "52,340".
        k.insertText(QStringLiteral("0"));
        QCOMPARE(k.text(), QStringLiteral("52,340"));
    }

    void doneReleasesFocusThenConfirms()
    {
        NumericKeyboard k;
        QStringList order;
        connect(&k, &NumericKeyboard::focusReleased, this, [&] { order << QStringLiteral("focus"); });
        connect(&k, &NumericKeyboard::confirmed, this, [&] { order << QStringLiteral("confirm"); });
        // The order is compared right after done() with no event loop in between, so both signals
        // have to be emitted before done() returns. A handler of confirmed can then rely on the
        // focus having been released.
        k.done();
        QCOMPARE(order, (QStringList{"focus", "confirm"}));
    }

    void notifiesOnlyOnChange()
    {
        NumericKeyboard k;
        QSignalSpy text(&k, &NumericKeyboard::textChanged);
        QSignalSpy options(&k, &NumericKeyboard::optionsChanged);
        k.clearEntry(); // already empty
        QCOMPARE(text.count(), 0);
        k.setIsPercent(true);
        k.setIsPercent(true);
        // Setting the same value twice signals once, so a listener is not woken for nothing. It
        // also shows that a new keypad starts with isPercent off.
        QCOMPARE(options.count(), 1);
        QCOMPARE(k.preferredHeight(), 300);
        k.setHasButtonBar(true);
        // The button bar adds 50 to the preferred height of 300.
        QCOMPARE(k.preferredHeight(), 350);
    }
};

QTEST_GUILESS_MAIN(TestKeypad)
#include "tst_keypad.moc"
