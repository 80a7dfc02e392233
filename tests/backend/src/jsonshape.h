#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qorv::backend {

/// The shape of a JSON text as it was written: each object's keys in their order (QJsonObject
/// sorts them, so a key-order contract can only be checked on the text itself), each list's
/// elements. Scalars are leaves.
class JsonShape
{
public:
    enum class Kind { Scalar, Object, Array };

    /// The shape of `text`; nullopt when it is not valid JSON.
    [[nodiscard]] static std::optional<JsonShape> read(const QByteArray &text);

    [[nodiscard]] Kind kind() const { return m_kind; }
    /// An object's keys in the order written (a repeated key appears twice).
    [[nodiscard]] const QStringList &keys() const { return m_keys; }
    /// The value of an object's first `key`; null when there is none.
    [[nodiscard]] const JsonShape *member(const QString &key) const;
    /// A list's elements.
    [[nodiscard]] const std::vector<JsonShape> &elements() const { return m_values; }

private:
    friend class JsonShapeReader;

    Kind m_kind = Kind::Scalar;
    QStringList m_keys;
    std::vector<JsonShape> m_values; ///< an object's values beside m_keys, or a list's elements
};

} // namespace qorv::backend
