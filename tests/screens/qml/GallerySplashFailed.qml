import QtQuick
import Tillora.App

// The splash of a store that cannot be opened: its error and the retry under the logo.
SplashView {
    anchors.fill: parent
    failed: true
    errorText: "Không tạo được thư mục kho dữ liệu C:\\Users\\Public\\QORV Tillora"
}
