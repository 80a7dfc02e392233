import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared
import Qorv.Setting
import Qorv.Notification
import Qorv.Bill

// The gallery window: one page at a time, with the window overlay over it.
QQC2.ApplicationWindow {
    id: root
    width: 390
    height: 844
    visible: true
    color: Theme.scaffoldBackgroundColor
    title: "Tillora gallery"

    // ---- THE PAGES OF THE GALLERY: add a page here (a QML file in this folder) ----
    readonly property var pages: [
        "GalleryButtons.qml",
        "GalleryRows.qml",
        "GalleryBanner.qml",
        "GalleryLists.qml",
        "GalleryImages.qml",
        "GalleryBase.qml",
        "GalleryDialogs.qml",
        "GalleryOverlay.qml",
        "GalleryInputs.qml",
        "GalleryBuilders.qml",
        "GalleryVatTyped.qml",
        "GalleryDatePicker.qml",
        "GalleryDatePickerYears.qml",
        "GallerySplash.qml",
        "GallerySplashFailed.qml",
        "GalleryAccountLogin.qml",
        "GalleryAccountLoginErrors.qml",
        "GalleryAccountSelectCompany.qml",
        "GalleryAccountRegister.qml",
        "GalleryAccountOtp.qml",
        "GalleryAccountSuccess.qml",
        "GalleryAccountForgotPassword.qml",
        "GalleryAccountSetPassword.qml",
        "GalleryConfig.qml",
        "GalleryConfigSelling.qml",
        "GalleryConfigFailed.qml",
        "GalleryConfigPicker.qml",
        "GalleryConfigPattern.qml",
        "GalleryConfigAccount.qml",
        "GalleryFrameCafe.qml",
        "GalleryFrameFuel.qml",
        "GalleryShiftMoney.qml",
        "GallerySettings.qml",
        "GalleryEnvSwitcher.qml",
        "GalleryDateFilter.qml",
        "GalleryDateFilterCustomize.qml",
        "GalleryLogList.qml",
        "GalleryLogRequest.qml",
        "GalleryLogResponse.qml",
        "GalleryPassword.qml",
        "GalleryPasswordForced.qml",
        "GalleryDeviceName.qml",
        "GalleryDeviceNameRegistered.qml",
        "GalleryHomeDeviceName.qml",
        "GalleryDisplayConfig.qml",
        "GalleryDisplayConfigDetail.qml",
        "GalleryHistoryVersion.qml",
        "GalleryNotifications.qml",
        "GalleryOrderComponents.qml",
        "GalleryUpdateMoney.qml",
        "GalleryUpdateText.qml",
        "GalleryDateRangePicker.qml",
        "GalleryCreateOrderCafe.qml",
        "GalleryCreateOrderCafeFull.qml",
        "GalleryCreateOrderCafeCart.qml",
        "GalleryCreateOrderCafeVoucher.qml",
        "GalleryCreateOrderFuel.qml",
        "GalleryCreateOrderFuelFull.qml",
        "GalleryFuelPanel.qml",
        "GalleryHosePicker.qml",
        "GalleryCategoryPage.qml",
        "GalleryBarcodePage.qml",
        "GalleryBarcodePageLines.qml",
        "GallerySelectCustomer.qml",
        "GalleryPayment.qml",
        "GalleryPaymentCard.qml",
        "GalleryPaymentRefund.qml",
        "GalleryExchangePoint.qml",
        "GalleryExchangePointNoRate.qml",
        "GalleryExchangePointEntry.qml",
        "GalleryDiscountVat.qml",
        "GalleryDiscountVatOff.qml",
        "GalleryCreateOrderTaxReduction.qml",
        "GalleryCancelKitchen.qml",
        "GalleryGiftPicker.qml",
        "GalleryGiftPickerChosen.qml",
        "GalleryVoucherPage.qml",
        "GalleryBillFilter.qml",
        "GalleryBillFilterPeriod.qml",
        "GalleryBillFilterPeriods.qml",
        "GalleryBillDetailProcessing.qml",
        "GalleryBillDetailDebt.qml",
        "GalleryBillDetailCancelled.qml",
        "GalleryBillDetailOffline.qml",
        "GalleryBillDetailMenu.qml",
        "GalleryBillsList.qml",
        "GalleryBillsListOffline.qml",
        "GalleryBillsListOfflineSheet.qml",
        "GalleryBillsListSelected.qml",
        "GalleryTablePage.qml",
        "GalleryTablePageFuel.qml",
        "GalleryTableFilter.qml",
        "GalleryPrinterWizardStep1.qml",
        "GalleryPrinterWizardStep2.qml",
        "GalleryPrinterWizardStep3.qml",
        "GalleryPrinterWizardBluetooth.qml",
        "GalleryTemplateEditor.qml",
        "GalleryTemplateEditorKitchen.qml",
        "GalleryTemplateEditorSheet.qml",
        "GalleryPrinterList.qml",
        "GalleryPrinterListDetail.qml",
        "GalleryPrinterChoice.qml",
        "GalleryPrinterDetail.qml",
        "GalleryPrinterDetailErrors.qml",
        "GalleryReceipt.qml",
        "GalleryPreviewBill.qml",
        "GalleryPreviewAreas.qml",
        "GalleryAreaForm.qml",
        "GalleryTableForm.qml",
        "GalleryAreaPicker.qml",
        "GalleryReservationList.qml",
        "GalleryReservationForm.qml",
        "GalleryKitchenPhone.qml",
        "GalleryKitchenPhoneCompletion.qml",
        "GalleryKitchenTablet.qml",
        "GalleryKitchenTabletTable.qml",
        "GalleryKitchenEmpty.qml",
        "GalleryProcessingAreaList.qml",
        "GalleryProcessingAreaListEmpty.qml",
        "GalleryProcessingAreaDetail.qml",
        "GalleryProcessingAreaCreate.qml",
        "GalleryProcessingAreaDetailSearch.qml",
        "GalleryProcessingAreaPicker.qml",
        "GalleryProductProcessingArea.qml",
        "GalleryUnitDetail.qml",
        "GalleryProductDetailCreate.qml",
        "GalleryProductDetailEdit.qml",
        "GalleryGroupPicker.qml",
        "GalleryToppingPicker.qml",
        "GalleryInventoryWarning.qml",
        "GalleryProductUnitsCard.qml",
        "GalleryProductUnitsCardEmpty.qml",
        "GalleryUnitChoice.qml",
        "GalleryUnitChoiceSearch.qml",
        "GalleryProductUnitCreate.qml",
        "GalleryProductUnitEdit.qml",
        "GalleryProductUnitSheet.qml",
        "GalleryProductGroupList.qml",
        "GalleryProductGroupCreate.qml",
        "GalleryProductGroupEdit.qml",
        "GalleryProductList.qml",
        "GalleryProductWindows.qml",
        "GalleryProductGroupSheet.qml",
        "GalleryProductGroupQuickAdd.qml",
        "GalleryToppingGroupList.qml",
        "GalleryToppingGroupCreate.qml",
        "GalleryToppingGroupEdit.qml",
        "GalleryToppingGroupLinks.qml",
        "GalleryToppingGroupProducts.qml",
        "GalleryToppingGroupQuickAdd.qml",
    ]
    // -------------------------------------------------------------------------------

    property int pageIndex: -1
    onPageIndexChanged: overlay.snackBar.hide()
    Material.accent: Theme.appPrimaryColor
    Material.primary: Theme.appPrimaryColor

    Loader {
        id: page
        anchors.fill: parent
        source: root.pageIndex >= 0 ? Qt.resolvedUrl(root.pages[root.pageIndex]) : ""
    }
    QORVOverlay {
        id: overlay
    }
}
