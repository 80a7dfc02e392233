#pragma once

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <QStringList>

namespace qorv {

/// The logic of the application's own keypad for money, quantity and percentage inputs. It holds
/// the edited field's text and selection (the panel and the field keep them in step), checks and
/// formats every key so the field always holds a well-formed money text, and offers suggested
/// amounts. A selection or caret of -1 means the field has none.
class NumericKeyboard : public QObject
{
    Q_OBJECT
    // Options (the keypad's configuration by the field).
    Q_PROPERTY(QString customMaxValue READ customMaxValue WRITE setCustomMaxValue NOTIFY optionsChanged)
    Q_PROPERTY(bool isPercent READ isPercent WRITE setIsPercent NOTIFY optionsChanged)
    Q_PROPERTY(bool isReadOnly READ isReadOnly WRITE setIsReadOnly NOTIFY optionsChanged)
    Q_PROPERTY(int lastDecimal READ lastDecimal WRITE setLastDecimal NOTIFY optionsChanged)
    Q_PROPERTY(int typeFormatInput READ typeFormatInput WRITE setTypeFormatInput NOTIFY optionsChanged)
    Q_PROPERTY(bool visibilityRecommend READ visibilityRecommend WRITE setVisibilityRecommend NOTIFY optionsChanged)
    Q_PROPERTY(bool hasButtonBar READ hasButtonBar WRITE setHasButtonBar NOTIFY optionsChanged)
    Q_PROPERTY(int preferredHeight READ preferredHeight NOTIFY optionsChanged)
    // The edited field.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged BINDABLE bindableText)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(QStringList suggestionTexts READ suggestionTexts NOTIFY suggestionsChanged)

public:
    static constexpr int kNone = -1;
    static constexpr qint64 kSuggestionLimit = 50'000'000;
    static constexpr int kDefaultDecimals = 3;

    explicit NumericKeyboard(QObject *parent = nullptr);

    [[nodiscard]] QString customMaxValue() const { return m_customMaxValue; }
    void setCustomMaxValue(const QString &v) { setOption(m_customMaxValue, v); }
    [[nodiscard]] bool isPercent() const { return m_isPercent; }
    void setIsPercent(bool v) { setOption(m_isPercent, v); }
    [[nodiscard]] bool isReadOnly() const { return m_isReadOnly; }
    void setIsReadOnly(bool v) { setOption(m_isReadOnly, v); }
    /// kNone: the default of 3 decimals.
    [[nodiscard]] int lastDecimal() const { return m_lastDecimal; }
    void setLastDecimal(int v) { setOption(m_lastDecimal, v); }
    /// 0 formats as whole money; anything else (kNone included) as money with decimals.
    [[nodiscard]] int typeFormatInput() const { return m_typeFormatInput; }
    void setTypeFormatInput(int v) { setOption(m_typeFormatInput, v); }
    [[nodiscard]] bool visibilityRecommend() const { return m_visibilityRecommend; }
    void setVisibilityRecommend(bool v);
    [[nodiscard]] bool hasButtonBar() const { return m_hasButtonBar; }
    void setHasButtonBar(bool v) { setOption(m_hasButtonBar, v); }
    /// What the panel asks of the window: 300 high, 350 with a button bar.
    [[nodiscard]] int preferredHeight() const { return m_hasButtonBar ? 350 : 300; }

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    [[nodiscard]] QBindable<QString> bindableText() { return &m_text; }
    [[nodiscard]] int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int v);
    [[nodiscard]] int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int v);
    void setSelection(int start, int end);

    /// The suggested amounts for the current text (empty when they are hidden).
    [[nodiscard]] QList<qint64> suggestions() const { return m_suggestions; }
    [[nodiscard]] QStringList suggestionTexts() const;
    /// The suggested amounts for a field text (pure).
    [[nodiscard]] static QList<qint64> suggestionsFor(const QString &text);

    /// A text key ("0" to "9", "000", ".", or a blank key's empty text).
    Q_INVOKABLE void insertText(const QString &key);
    /// A suggested amount as money text: it replaces the text up to the end of the selection.
    Q_INVOKABLE void replaceText(const QString &amount);
    Q_INVOKABLE void pickSuggestion(int index);
    Q_INVOKABLE void backspace();
    /// "CE": the field becomes empty (not "0").
    Q_INVOKABLE void clearEntry();
    /// Done: the field gives up the focus, which closes the keypad, then `confirmed`.
    Q_INVOKABLE void done();

    /// The new text formatted, or the old one when the edit is refused.
    [[nodiscard]] QString formatValue(const QString &oldText, const QString &newText) const;

Q_SIGNALS:
    void optionsChanged();
    void textChanged();
    void selectionChanged();
    void suggestionsChanged();
    /// The field's text after a key (onChange); also after a refused key.
    void edited(const QString &text);
    /// The field was given a new value (the notifier is set again).
    void valueNotified();
    void focusReleased();
    void confirmed();

private:
    template<class T> void setOption(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT optionsChanged();
    }
    void updateValueNotifier(const QString &text);
    void store(const QString &newText);
    void updateSuggestions();
    [[nodiscard]] int decimalsAllowed() const { return m_lastDecimal == kNone ? kDefaultDecimals : m_lastDecimal; }
    /// The selection ordered; a field without a caret edits at its end.
    [[nodiscard]] std::pair<int, int> range() const;

    QString m_customMaxValue;
    bool m_isPercent = false;
    bool m_isReadOnly = false;
    int m_lastDecimal = kNone;
    int m_typeFormatInput = kNone;
    bool m_visibilityRecommend = true;
    bool m_hasButtonBar = false;
    int m_selectionStart = kNone;
    int m_selectionEnd = kNone;
    QList<qint64> m_suggestions;
    Q_OBJECT_BINDABLE_PROPERTY(NumericKeyboard, QString, m_text, &NumericKeyboard::textChanged)
    QPropertyNotifier m_textWatch; // the suggestions follow every change of the text
};

} // namespace qorv
