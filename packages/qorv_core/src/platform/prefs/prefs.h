#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace qorv {

/// A small key-value store of view preferences (the order of report cards, the last names typed)
/// on QSettings. The file uses the store's own value encoding, so a value reads back with the type
/// it was written with (whole numbers as qint64) across restarts; records are not accepted.
class Prefs
{
public:
    /// The default container: "prefs.dat" in this user's application data location.
    Prefs();
    /// Test hook (and other containers): the preferences kept in `filePath`.
    explicit Prefs(const QString &filePath);
    ~Prefs();
    Prefs(const Prefs &) = delete;
    Prefs &operator=(const Prefs &) = delete;

    static QString defaultFilePath();

    [[nodiscard]] QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    [[nodiscard]] bool contains(const QString &key) const;
    /// Writes and syncs; false when the value has no encoding or the file cannot be written.
    bool setValue(const QString &key, const QVariant &value);
    bool remove(const QString &key);

    [[nodiscard]] QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace qorv
