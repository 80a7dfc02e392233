import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// A read-only choice field of the promotion form (the kind, the months, the days, the weekdays):
// its text with a drop-down arrow; a tap asks the controller to prepare the choice (`prepare`)
// and opens the choice sheet over it.
PromoTextField {
    id: root

    required property VoucherDetailController form
    // Fills the controller's working copy for this field's sheet.
    property var prepare: null

    readOnly: true
    trailing: Component {
        QORVIcon {
            glyph: "expand_more"
            size: 24
            color: Theme.textHint
        }
    }

    onTapped: {
        if (typeof root.prepare === "function")
            root.prepare()
        sheet.open()
    }

    QORVSheetPopup {
        id: sheet
        objectName: root.objectName + "_sheet"
        sheet: Component {
            PromoChoiceSheet {
                form: root.form
            }
        }
    }
}
