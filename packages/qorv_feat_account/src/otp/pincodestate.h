#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The state behind the PIN input of the one-time code page: a row of boxes that take one digit
/// each (anything else is dropped), filled in order; filling the last box completes the code.
class PinCodeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    /// The digits typed so far (at most `length`).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The message after a submit with too few digits (a translation key; empty otherwise).
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit PinCodeState(QObject *parent = nullptr);

    [[nodiscard]] int length() const { return m_length; }
    void setLength(int length);
    [[nodiscard]] QString text() const { return m_text; }
    /// Keeps the digits of `text`, cut to `length`; never completes (a binding sets it).
    void setText(const QString &text);
    [[nodiscard]] QString error() const { return m_error; }

    /// The digit in box `index`, or empty.
    Q_INVOKABLE QString digitAt(int index) const;
    /// What was typed into box `index` (a paste may hold several digits): its digits fill the
    /// boxes from there on; other characters are dropped. Returns the box that gets the focus.
    /// Filling the last box emits `completed`.
    Q_INVOKABLE int input(int index, const QString &typed);
    /// Backspace in box `index`: clears that box, or the one before when it is empty. Returns the
    /// box that gets the focus.
    Q_INVOKABLE int backspace(int index);
    /// Enter: false, with the wrong-code message, unless every box is filled.
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void clear() { setText({}); }

Q_SIGNALS:
    void lengthChanged();
    void textChanged();
    void errorChanged();
    /// The user typed the last digit.
    void completed(const QString &code);
    /// The user changed the digits (not a binding).
    void edited(const QString &code);

private:
    void store(const QString &text);
    void setError(const QString &error);
    [[nodiscard]] static QString digitsOf(const QString &text);

    int m_length = 6;
    QString m_text;
    QString m_error;
};

} // namespace qorv
