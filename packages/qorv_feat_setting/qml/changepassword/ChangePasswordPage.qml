import QtQuick
import Qorv.Core
import Qorv.Setting

// The password change: the page of "/changePassword" (its route gives the controller) or the
// settings' detail pane on a tablet, which has no route: the holder finds or registers the
// controller there. Phone and tablet layouts share one form.
AdaptivePage {
    id: root
    objectName: "changePasswordPage"

    property ChangePasswordCtr controller: holder.controller
    property var routeEntry: null

    ChangePasswordHolder {
        id: holder
    }

    phone: Component {
        ChangePasswordPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ChangePasswordPageW {
            controller: root.controller
        }
    }
}
