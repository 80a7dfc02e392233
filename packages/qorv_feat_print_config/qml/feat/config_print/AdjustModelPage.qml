import QtQuick
import Qorv.Core
import Qorv.PrintConfig

// The template editor, the page of "/adjust_model": the rows of one template type, each with its
// print tick and its font size, a sheet per row for the rest, and "Lưu và xem mẫu". The route
// registers the controller; both layouts share it.
AdaptivePage {
    id: root
    objectName: "adjustModelPage"

    required property AdjustModelCtrl controller
    property var routeEntry: null

    phone: Component {
        AdjustModelLayout {
            controller: root.controller
        }
    }
    wide: Component {
        AdjustModelLayout {
            controller: root.controller
            wide: true
        }
    }
}
