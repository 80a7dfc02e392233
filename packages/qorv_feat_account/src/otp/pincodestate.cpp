/*
 * Keeps the code as one string without gaps, in which box n is character n. Bindings come in
 * through setText and the user's keys through input and backspace; only the latter two emit
 * edited, so a binding cannot pass for typing.
 */
#include "pincodestate.h"

namespace qorv {

PinCodeState::PinCodeState(QObject *parent)
    : QObject(parent)
{
}

QString PinCodeState::digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

void PinCodeState::setLength(int length)
{
    length = qMax(length, 1);
    if (m_length == length)
        return;
    m_length = length;
    Q_EMIT lengthChanged();
    // Shortening from 6 to 4 cuts "123456" to "1234", without edited or completed.
    store(m_text.left(m_length));
}

void PinCodeState::store(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void PinCodeState::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void PinCodeState::setText(const QString &text)
{
    store(digitsOf(text).left(m_length));
    if (m_text.isEmpty())
        setError({});
}

QString PinCodeState::digitAt(int index) const
{
    return index >= 0 && index < m_text.size() ? m_text.mid(index, 1) : QString();
}

int PinCodeState::input(int index, const QString &typed)
{
    // Boxes fill in order: typing past the first empty box types into it.
    index = qBound(0, index, int(m_text.size()));
    const QString digits = digitsOf(typed);
    if (digits.isEmpty())
        return qMin(index, m_length - 1);
    // Typed digits overwrite rather than insert: "99" into box 1 of "1234" gives "1994", and the
    // focus goes to box 3.
    const QString next = (m_text.left(index) + digits + m_text.mid(index + digits.size())).left(m_length);
    const bool wasFull = m_text.size() == m_length;
    store(next);
    setError({});
    Q_EMIT edited(m_text);
    const int reached = int(index + digits.size());
    // Correcting a middle box of a full code does not complete it again; retyping the last box
    // does, which lets the user send the same code once more.
    if (m_text.size() == m_length && (!wasFull || reached >= m_length))
        Q_EMIT completed(m_text);
    return qMin(reached, m_length - 1);
}

int PinCodeState::backspace(int index)
{
    if (m_text.isEmpty())
        return 0;
    index = qBound(0, index, int(m_text.size()));
    if (index == m_text.size())
        --index; // an empty box: the one before is cleared
    QString next = m_text;
    // Later digits move one box left, "1234" without box 1 becoming "134", so no gap arises.
    next.remove(index, 1);
    store(next);
    Q_EMIT edited(m_text);
    return index;
}

bool PinCodeState::submit()
{
    const bool full = m_text.size() == m_length;
    setError(full ? QString() : QStringLiteral("account_wrongOtp"));
    return full;
}

} // namespace qorv
