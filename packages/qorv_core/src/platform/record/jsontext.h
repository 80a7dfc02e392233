#pragma once

// A JSON text parsed once into a compact tape (simdjson's DOM), for the record reader: building
// a QJsonDocument first costs more than reading the records themselves. The parser stays behind
// this header, so record users do not compile it.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace qorv::rec {

class JsonText;

/// One value inside a JsonText; valid while the text lives. Copying is cheap (a tape position).
class JsonNode
{
public:
    enum Type : std::uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };

    /// A scalar's value, read in one call.
    struct Scalar
    {
        Type type = Null;
        bool boolean = false;
        qint64 integer = 0;
        quint64 unsignedInteger = 0;
        double number = 0;
        std::string_view text;
    };

    JsonNode() = default;

    [[nodiscard]] Type type() const;
    [[nodiscard]] Scalar scalar() const;
    /// The number of elements of an array (0 for another type).
    [[nodiscard]] std::size_t size() const;
    /// Writes the elements of an array into `out`, which holds size() nodes.
    void elements(JsonNode *out) const;
    /// The value as QJsonDocument would have parsed it (for kinds that read a QJsonValue).
    [[nodiscard]] QJsonValue toJsonValue() const;

private:
    friend class JsonText;
    friend class KeyIndex;
    // Left unset by the default constructor: a record read fills only the slots of the keys it finds.
    alignas(8) unsigned char m_raw[16];
};

/// The keys of one record's field table, looked up by the bytes of a JSON key.
class KeyIndex
{
public:
    explicit KeyIndex(std::vector<const char *> keys);

    /// Fills `values[i]` (and sets `present[i]`) with the value of the table's i-th key in the
    /// object `node`; keys not in the table are passed over, and of a repeated key the last one
    /// counts, as in QJsonDocument. False when `node` is not an object.
    bool collect(const JsonNode &node, JsonNode *values, bool *present) const;

    [[nodiscard]] std::size_t size() const { return m_keys.size(); }

private:
    [[nodiscard]] int find(std::string_view key, int guess) const;

    std::vector<std::string_view> m_keys; // table order
    std::vector<int> m_sameKey;           // the next field with the same key, or -1
    std::vector<bool> m_firstOfKey;       // no earlier field has the same key
    // The field whose key came after field i (the last slot: first) in the last object read: an
    // answer lists its records' keys in one order, so the next key is mostly the one guessed.
    // Threads reading at once may overwrite each other's guesses; a guess is always checked.
    mutable std::vector<std::atomic<int>> m_follows;
    std::vector<int> m_table; // open addressing by key hash: first field of a key, or -1
    std::size_t m_mask = 0;
};

/// A parsed JSON text. A text the fast parser refuses is not necessarily bad JSON for
/// QJsonDocument (its limits differ at the edges), so callers fall back to QJsonDocument then.
class JsonText
{
public:
    explicit JsonText(const QByteArray &text);
    ~JsonText();
    JsonText(const JsonText &) = delete;
    JsonText &operator=(const JsonText &) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] JsonNode root() const { return m_root; }

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
    JsonNode m_root;
    bool m_ok = false;
};

} // namespace qorv::rec
