#pragma once

#include <QMetaType>
#include <QString>

#include <compare>

namespace qorv {

/// A key of a box: a text or a non-negative whole number. Keys sort with every number before
/// every text, numbers ascending and texts by UTF-16 code unit. A negative number makes an
/// invalid key, which every write refuses.
class BoxKey
{
public:
    BoxKey() = default;
    BoxKey(int n) // NOLINT(google-explicit-constructor): keys read as literals at call sites
        : BoxKey(qint64(n))
    {
    }
    BoxKey(qint64 n) // NOLINT(google-explicit-constructor)
        : m_kind(n >= 0 ? Kind::Int : Kind::Invalid)
        , m_int(n)
    {
    }
    BoxKey(const QString &text) // NOLINT(google-explicit-constructor)
        : m_kind(Kind::Text)
        , m_text(text)
    {
    }
    BoxKey(const char *utf8) // NOLINT(google-explicit-constructor)
        : BoxKey(QString::fromUtf8(utf8))
    {
    }

    [[nodiscard]] bool isValid() const { return m_kind != Kind::Invalid; }
    [[nodiscard]] bool isInt() const { return m_kind == Kind::Int; }
    [[nodiscard]] bool isText() const { return m_kind == Kind::Text; }
    [[nodiscard]] qint64 toInt() const { return isInt() ? m_int : -1; }
    [[nodiscard]] const QString &toText() const { return m_text; }
    /// For messages: the number, or the text in quotes.
    [[nodiscard]] QString describe() const;

    friend bool operator==(const BoxKey &a, const BoxKey &b)
    {
        return a.m_kind == b.m_kind && (a.isText() ? a.m_text == b.m_text : a.m_int == b.m_int);
    }
    friend std::strong_ordering operator<=>(const BoxKey &a, const BoxKey &b)
    {
        if (a.m_kind != b.m_kind)
            return a.m_kind <=> b.m_kind;
        if (a.isText()) {
            const int c = a.m_text.compare(b.m_text);
            return c < 0 ? std::strong_ordering::less
                         : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
        }
        return a.m_int <=> b.m_int;
    }

private:
    enum class Kind { Invalid, Int, Text }; // order: numbers sort before texts
    Kind m_kind = Kind::Invalid;
    qint64 m_int = -1;
    QString m_text;
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::BoxKey)
