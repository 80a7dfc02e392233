/*
 * Looks a setting up in layers: in-memory overrides, then the installation's file, then the
 * shipped defaults, then the caller's fallback.
 */
#include "appsettings.h"

#include <QDir>
#include <QStandardPaths>

namespace qorv {

AppSettings &AppSettings::instance()
{
    static AppSettings settings;
    return settings;
}

AppSettings::AppSettings()
    : m_installation(std::make_unique<QSettings>(installationFile(), QSettings::IniFormat))
    , m_defaults(std::make_unique<QSettings>(QString::fromLatin1(DefaultsResource), QSettings::IniFormat))
{
}

QString AppSettings::installationFile()
{
    // The folder depends on the organization and application names, so these must be set before
    // the first instance() call, which opens the file.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("tillora.ini"));
}

QVariant AppSettings::value(const QString &key, const QVariant &fallback) const
{
    if (const auto it = m_overrides.constFind(key); it != m_overrides.constEnd())
        return *it;
    if (m_installation->contains(key))
        return m_installation->value(key);
    return m_defaults->value(key, fallback);
}

int AppSettings::integer(const QString &key, int fallback) const
{
    bool ok = false;
    const int v = value(key, fallback).toInt(&ok);
    // Text that is no number gives the caller's fallback, not the shipped default: "12" yields 12,
    // "abc" yields fallback.
    return ok ? v : fallback;
}

void AppSettings::useFile(const QString &path)
{
    m_installation = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void AppSettings::setOverride(const QString &key, const QVariant &value)
{
    m_overrides.insert(key, value);
}

void AppSettings::clearOverrides()
{
    m_overrides.clear();
}

} // namespace qorv
