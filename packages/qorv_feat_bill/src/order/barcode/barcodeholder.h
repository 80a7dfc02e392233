#pragma once

#include "barcodectrl.h"
#include "component/sheetholder.h"

namespace qorv {

/// The barcode page's controller, made for the page's "lines" (the cart's lines).
class BarcodeHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList lines READ lines WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(qorv::BarcodeCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit BarcodeHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariantList lines() const { return m_lines; }
    /// Taken when the page is built.
    void setLines(const QVariantList &lines);
    [[nodiscard]] BarcodeCtrl *controller() const { return m_controller; }

Q_SIGNALS:
    void linesChanged();

protected:
    void build() override;

private:
    QVariantList m_lines;
    BarcodeCtrl *m_controller = nullptr;
};

} // namespace qorv
