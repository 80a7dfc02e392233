/*
 * Holds the state of the product-group form and turns it into the texts and request bodies that
 * the save and delete code uses. The setters store a value and then emit the signal the page's
 * bindings listen to. The asked id, the loaded group and the load failure together decide the
 * mode, so they share modeChanged.
 */
#include "productgroupdetailctrl.h"

#include "platform/tr/tr.h"

namespace qorv::product {

QString ProductGroupDetailCtrl::title() const
{
    return m_tr.t(isCreate() ? QStringLiteral("productGroup_addProductGroup")
                             : QStringLiteral("productGroupDetail_editProductGroup"));
}

QString ProductGroupDetailCtrl::saveButtonText() const
{
    return m_tr.t(isCreate() ? QStringLiteral("productGroupDetail_add") : QStringLiteral("productGroupDetail_save"));
}

void ProductGroupDetailCtrl::setNameText(const QString &text)
{
    if (m_nameText == text)
        return;
    m_nameText = text;
    // The error goes once the name has a visible character; typing just spaces leaves it standing.
    if (!text.trimmed().isEmpty())
        setNameError(QString());
    Q_EMIT nameTextChanged();
}

void ProductGroupDetailCtrl::setDescriptionText(const QString &text)
{
    if (m_descriptionText == text)
        return;
    m_descriptionText = text;
    Q_EMIT descriptionTextChanged();
}

void ProductGroupDetailCtrl::setSheetId(quint64 id)
{
    if (m_sheetId == id)
        return;
    m_sheetId = id;
    Q_EMIT isBottomSheetChanged();
}

void ProductGroupDetailCtrl::setNameError(const QString &text)
{
    if (m_nameError == text)
        return;
    m_nameError = text;
    Q_EMIT nameErrorChanged();
}

void ProductGroupDetailCtrl::setAskedId(std::optional<qint64> id)
{
    if (m_askedId == id)
        return;
    m_askedId = id;
    Q_EMIT modeChanged();
}

void ProductGroupDetailCtrl::setProductGroup(std::optional<ProductGroupResponse> group)
{
    // Emitted without comparing, since a reload may bring the same id with other contents.
    m_productGroup = std::move(group);
    Q_EMIT modeChanged();
}

void ProductGroupDetailCtrl::setLoadFailed(bool on)
{
    if (m_loadFailed == on)
        return;
    m_loadFailed = on;
    Q_EMIT modeChanged();
}

ProductGroupRequest ProductGroupDetailCtrl::createProductGroupRequest() const
{
    ProductGroupRequest request;
    // Without a loaded group the id stays as the request was constructed, which is the create
    // case.
    if (m_productGroup)
        request.id = m_productGroup->id;
    request.name = m_nameText.trimmed();
    request.description = m_descriptionText.trimmed();
    return request;
}

DeleteProductGroupRequest ProductGroupDetailCtrl::deleteProductGroupRequest() const
{
    DeleteProductGroupRequest request;
    if (m_productGroup)
        request.id = m_productGroup->id;
    return request;
}

void ProductGroupDetailCtrl::resetController()
{
    setAskedId(std::nullopt);
    setProductGroup(std::nullopt);
    setLoadFailed(false);
    setNameText(QString());
    setDescriptionText(QString());
    // Cleared explicitly, because setNameText with an empty text never removes the error.
    setNameError(QString());
}

} // namespace qorv::product
