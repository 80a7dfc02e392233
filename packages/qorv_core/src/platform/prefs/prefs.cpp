/*
 * Keeps preferences in a QSettings object whose file format is defined here: the whole map is
 * encoded as one value with the store's binary writer and read back with its reader. Reads go
 * straight to QSettings. A change is synced to the file at once, so that its result can be
 * returned to the caller.
 */
#include "prefs.h"

#include "platform/store/binaryreader.h"
#include "platform/store/binarywriter.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcPrefs, "qorv.core.prefs")

bool readPrefs(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    // An empty file counts as an empty map, not as a read failure.
    if (bytes.isEmpty())
        return true;
    BinaryReader r(bytes);
    QVariant v;
    if (!r.readValue(v) || v.metaType().id() != QMetaType::QVariantMap) {
        // Preferences are worth less than a working application: start empty, and let the next
        // write replace the file (QSettings would refuse to write over a file it failed to read).
        qCWarning(lcPrefs) << "unreadable preferences file, starting empty:" << r.error();
        return true;
    }
    map = v.toMap();
    return true;
}

bool writePrefs(QIODevice &device, const QSettings::SettingsMap &map)
{
    BinaryWriter w;
    if (!w.writeValue(QVariant(map)))
        return false;
    // A short write counts as a failure too.
    return device.write(w.data()) == w.data().size();
}

QSettings::Format prefsFormat()
{
    // Registered once, at first use, and shared by every Prefs object; each further registration
    // would take another of Qt's limited custom formats.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("dat"), readPrefs, writePrefs);
    return format;
}
} // namespace

Prefs::Prefs()
    : Prefs(defaultFilePath())
{
}

Prefs::Prefs(const QString &filePath)
{
    // The folder may not exist yet at the first start, and the file cannot be created without it.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    m_settings = std::make_unique<QSettings>(filePath, prefsFormat());
}

Prefs::~Prefs() = default;

QString Prefs::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/prefs.dat");
}

QVariant Prefs::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool Prefs::contains(const QString &key) const
{
    return m_settings->contains(key);
}

bool Prefs::setValue(const QString &key, const QVariant &value)
{
    // Tried on its own first, because writePrefs() encodes the map as a whole: a value without an
    // encoding must be turned away before it gets in among the others.
    BinaryWriter probe;
    if (!probe.writeValue(value)) {
        qCWarning(lcPrefs) << "preference" << key << "not written:" << probe.error();
        return false;
    }
    m_settings->setValue(key, value);
    // QSettings would otherwise write later, and status() could not yet tell whether this change
    // reached the file.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPrefs) << "preferences file not written:" << m_settings->fileName();
        return false;
    }
    return true;
}

bool Prefs::remove(const QString &key)
{
    m_settings->remove(key);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString Prefs::filePath() const
{
    return m_settings->fileName();
}

} // namespace qorv
