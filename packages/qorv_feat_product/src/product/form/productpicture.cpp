/*
 * Decodes a picked image and writes it as a JPEG into a new temporary folder. The steps that can
 * fail work on locals, and the members change only after the commit, which is how a failure leaves
 * the earlier picture untouched.
 */
#include "productpicture.h"

#include "productlog.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace qorv::product {

namespace {
constexpr int kJpegQuality = 90;

bool failWith(QString *error, const QString &why)
{
    qCWarning(lcProduct) << "the product picture was not taken:" << why;
    if (error)
        *error = why;
    return false;
}
} // namespace

bool ProductPicture::setFromFile(const QString &sourcePath, QString *error)
{
    QImageReader reader(sourcePath);
    // Must be set before read(), which applies the orientation while it decodes.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return failWith(error, reader.errorString());

    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return failWith(error, dir->errorString());
    QString base = QFileInfo(sourcePath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("image");
    // The name is the source's own, inside a folder of ours: never a path the user gave.
    const QString target = dir->filePath(base + QLatin1String(".jpg"));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "JPEG", kJpegQuality) || !out.commit())
        return failWith(error, out.errorString());

    // Replacing the pointer deletes the previous folder and its file, so m_path has to follow at
    // once.
    m_dir = std::move(dir);
    m_path = target;
    return true;
}

void ProductPicture::clear()
{
    m_path.clear();
    m_dir.reset();
}

} // namespace qorv::product
