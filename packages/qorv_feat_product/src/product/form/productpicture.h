#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace qorv::product {

/// The picture a product form sends: the picked image turned upright and written as a JPEG into
/// a folder of its own, so the user's file is only ever read. The folder goes with the picture
/// (on clear(), on the next pick, with the form).
class ProductPicture
{
public:
    ProductPicture() = default;
    ProductPicture(const ProductPicture &) = delete;
    ProductPicture &operator=(const ProductPicture &) = delete;

    /// Reads `sourcePath`, applies its orientation tag and writes the JPEG that the form sends,
    /// named after the source ("photo.png" gives "photo.jpg"). On failure the picture held
    /// before stays and `error` says why.
    bool setFromFile(const QString &sourcePath, QString *error = nullptr);
    /// Drops the picture and its file (after a save).
    void clear();

    [[nodiscard]] bool isEmpty() const { return m_path.isEmpty(); }
    /// The JPEG to send; empty when there is none.
    [[nodiscard]] const QString &path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

} // namespace qorv::product
