/*
 * Parses a JSON text with simdjson and gives access to it through small nodes that hold a raw copy
 * of a DOM element. JsonText owns the parser, and its nodes and the string views taken from them
 * point into that parser's memory, so they must not be used after it is gone. KeyIndex maps an
 * object's keys to field numbers: it is built once from a list of keys, and collect() then walks
 * an object and puts each known value into the slots of its fields. It learns the usual key order
 * as it goes, so objects of the same shape mostly skip the hash lookup.
 */
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <simdjson.h>

#include <cstring>

namespace qorv::rec {

namespace dom = simdjson::dom;

// A node is a DOM element (a document pointer and a tape position), kept in plain bytes so that
// the header needs no parser.
static_assert(sizeof(dom::element) <= sizeof(JsonNode) && std::is_trivially_copyable_v<dom::element>);

namespace {
dom::element elementOf(const unsigned char *raw)
{
    dom::element e;
    // Copied rather than cast, since the raw bytes are not a dom::element object; the
    // static_assert above makes sure that it fits and may be copied this way.
    std::memcpy(static_cast<void *>(&e), raw, sizeof(e));
    return e;
}
void store(unsigned char *raw, const dom::element &e)
{
    std::memcpy(raw, static_cast<const void *>(&e), sizeof(e));
}

JsonNode::Type typeOf(const dom::element &e)
{
    switch (e.type()) {
    case dom::element_type::ARRAY: return JsonNode::Array;
    case dom::element_type::OBJECT: return JsonNode::Object;
    case dom::element_type::INT64: return JsonNode::Int;
    case dom::element_type::UINT64: return JsonNode::UInt;
    case dom::element_type::DOUBLE: return JsonNode::Double;
    case dom::element_type::STRING: return JsonNode::String;
    case dom::element_type::BOOL: return JsonNode::Bool;
    case dom::element_type::NULL_VALUE: return JsonNode::Null;
    }
    return JsonNode::Null;
}

QString textOf(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Builds a Qt value that owns its data, calling itself for each nested array or object.
QJsonValue toJson(const dom::element &e)
{
    switch (e.type()) {
    case dom::element_type::ARRAY: {
        QJsonArray a;
        for (const dom::element x : dom::array(e))
            a.append(toJson(x));
        return a;
    }
    case dom::element_type::OBJECT: {
        QJsonObject o;
        for (const dom::key_value_pair kv : dom::object(e))
            o.insert(textOf(kv.key), toJson(kv.value)); // a repeated key: the last counts
        return o;
    }
    case dom::element_type::INT64: return QJsonValue(qint64(int64_t(e)));
    // QJsonDocument keeps a whole number beyond the signed range as a double.
    case dom::element_type::UINT64: return QJsonValue(double(uint64_t(e)));
    case dom::element_type::DOUBLE: return QJsonValue(double(e));
    case dom::element_type::STRING: return QJsonValue(textOf(std::string_view(e)));
    case dom::element_type::BOOL: return QJsonValue(bool(e));
    case dom::element_type::NULL_VALUE: return QJsonValue(QJsonValue::Null);
    }
    return QJsonValue(QJsonValue::Null);
}
} // namespace

JsonNode::Type JsonNode::type() const
{
    return typeOf(elementOf(m_raw));
}

// Reads type and value in one step. For numbers, `number` is filled as well, but a double is exact
// only up to 2^53: 9007199254740993 gives 9007199254740992 there, while `integer` keeps it exact.
// The text is a view, not a copy.
JsonNode::Scalar JsonNode::scalar() const
{
    const dom::element e = elementOf(m_raw);
    Scalar s;
    s.type = typeOf(e);
    switch (s.type) {
    case Bool: s.boolean = bool(e); break;
    case Int:
        s.integer = int64_t(e);
        s.number = double(s.integer);
        break;
    // The parser reports a whole number as unsigned only when it is above 9223372036854775807, the
    // largest signed value.
    case UInt:
        s.unsignedInteger = uint64_t(e);
        s.number = double(s.unsignedInteger);
        break;
    case Double: s.number = double(e); break;
    case String: s.text = std::string_view(e); break;
    default: break;
    }
    return s;
}

std::size_t JsonNode::size() const
{
    const dom::element e = elementOf(m_raw);
    return e.type() == dom::element_type::ARRAY ? dom::array(e).size() : 0;
}

// Writes one node per element, in document order. No room is passed or checked, so `out` must hold
// them all; for anything but an array it stays untouched.
void JsonNode::elements(JsonNode *out) const
{
    const dom::element e = elementOf(m_raw);
    if (e.type() != dom::element_type::ARRAY)
        return;
    for (const dom::element x : dom::array(e))
        store((out++)->m_raw, x);
}

QJsonValue JsonNode::toJsonValue() const
{
    return toJson(elementOf(m_raw));
}

namespace {
std::size_t hashOf(std::string_view key)
{
    std::size_t h = 14695981039346656037ULL;
    // Goes through unsigned char so that bytes above 127 hash the same whether char is signed or
    // not. The multiplication wraps around, as unsigned arithmetic does.
    for (const char c : key)
        h = (h ^ std::size_t(static_cast<unsigned char>(c))) * 1099511628211ULL;
    return h;
}
} // namespace

KeyIndex::KeyIndex(std::vector<const char *> keys)
{
    m_keys.reserve(keys.size());
    for (const char *k : keys)
        m_keys.emplace_back(k);
    m_sameKey.assign(m_keys.size(), -1);
    // The size is a power of two, so that the mask can replace a division, and at least twice the
    // number of keys: 5 keys give 16 slots. Half of them stay empty at least, which is what ends
    // the probing loops.
    std::size_t size = 8;
    while (size < 2 * m_keys.size())
        size *= 2;
    m_mask = size - 1;
    m_table.assign(size, -1);
    for (std::size_t i = m_keys.size(); i-- > 0;) {
        // Filled from the back, so that a key two fields share starts at the first of them.
        std::size_t h = hashOf(m_keys[i]) & m_mask;
        while (m_table[h] >= 0 && m_keys[std::size_t(m_table[h])] != m_keys[i])
            h = (h + 1) & m_mask;
        // Links fields that share a key, in rising order. For the keys a, b, a, field 2 goes in
        // first, then field 0 takes over its slot and points to 2, so the chain runs 0, 2, -1.
        m_sameKey[i] = m_table[h];
        m_table[h] = int(i);
    }
    m_firstOfKey.assign(m_keys.size(), false);
    for (const int first : m_table) {
        if (first >= 0)
            m_firstOfKey[std::size_t(first)] = true;
    }
    // For each field, the field whose key came next the last time; the extra slot at the end
    // stands for the start of an object.
    m_follows = std::vector<std::atomic<int>>(m_keys.size() + 1);
    for (auto &f : m_follows)
        f.store(-1, std::memory_order_relaxed);
}

int KeyIndex::find(std::string_view key, int guess) const
{
    // The guess is only a hint and is checked in full. It must also be the first field of its key,
    // or the earlier fields of the chain would be missed.
    if (guess >= 0 && std::size_t(guess) < m_keys.size() && m_firstOfKey[std::size_t(guess)]
        && m_keys[std::size_t(guess)] == key)
        return guess;
    for (std::size_t h = hashOf(key) & m_mask; m_table[h] >= 0; h = (h + 1) & m_mask) {
        if (m_keys[std::size_t(m_table[h])] == key)
            return m_table[h];
    }
    return -1;
}

// Fills `values` and `present`, which need one entry per key. Entries of absent keys are not
// touched, so the caller must clear `present` beforehand. When a key is repeated, the last value
// wins.
bool KeyIndex::collect(const JsonNode &node, JsonNode *values, bool *present) const
{
    const dom::element e = elementOf(node.m_raw);
    if (e.type() != dom::element_type::OBJECT)
        return false;
    std::size_t previous = m_keys.size(); // the slot of "first"
    for (const dom::key_value_pair kv : dom::object(e)) {
        std::atomic<int> &follows = m_follows[previous];
        // With the keys id and name, a first object in that order stores 0 in slot 2 and 1 in slot
        // 0, and the next such object matches both by guess. Relaxed order is enough, since find()
        // verifies what it is given.
        const int guess = follows.load(std::memory_order_relaxed);
        const int first = find(kv.key, guess);
        // An unknown key leaves `previous` alone, so the guess for the key after it still follows
        // from the last known one.
        if (first < 0)
            continue;
        if (first != guess)
            follows.store(first, std::memory_order_relaxed);
        previous = std::size_t(first);
        for (int i = first; i >= 0; i = m_sameKey[std::size_t(i)]) {
            store(values[i].m_raw, kv.value);
            present[i] = true;
        }
    }
    return true;
}

struct JsonText::Parser
{
    dom::parser parser;
};

JsonText::JsonText(const QByteArray &text)
    : m_parser(std::make_unique<Parser>())
{
    // The parser reads a little past the end; a buffer with room to spare is read in place.
    const bool padded = text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    dom::element root;
    // The last argument asks the parser to make its own padded copy, needed when the buffer has
    // too little spare room. On failure the root and m_ok are left as they were.
    if (m_parser->parser.parse(text.constData(), std::size_t(text.size()), !padded).get(root) != simdjson::SUCCESS)
        return;
    store(m_root.m_raw, root);
    m_ok = true;
}

JsonText::~JsonText() = default;

} // namespace qorv::rec
