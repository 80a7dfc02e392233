#pragma once

namespace qorv {

/// What went wrong with a store or box operation; the text of lastError() says it in words.
enum class StoreError {
    None,
    NotOpen,           ///< the store is not open (or was closed)
    BoxClosed,         ///< the box was closed
    InvalidArgument,   ///< an empty box name, a key of the wrong size, a negative key
    UnknownType,       ///< a value whose type has no adapter (or an unknown type id on disk)
    AlreadyRegistered, ///< a type id (or value type) registered twice
    WrongKey,          ///< an encrypted box opened with another key, or without one
    Corrupt,           ///< stored bytes that do not decode or do not authenticate
    Locked,            ///< another process has the store open
    Io,                ///< SQLite or the file system failed (disk full, permissions)
};

} // namespace qorv
