import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The product management page on a tablet or desktop: three columns in the ratio 2 : 7 : 3. At
// the left the sections under a title bar with the back arrow; in the middle the chosen section's
// list under the page's title; at the right the chosen section's form. A tap on a list's row
// fills the form; a save or a delete there empties it and reloads the list. Nothing shows in the
// middle and at the right while no section is chosen.
FocusScope {
    id: root
    objectName: "productManagementPageW"
    required property ProductWindowManageCtrl controller
    readonly property int type: root.controller ? root.controller.currentTabType : -1

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "productManagement_sectionsColumn"
            Layout.preferredWidth: root.width * 2 / 12
            Layout.fillHeight: true
            spacing: 8
            QORVBackgroundAppBar {
                objectName: "productManagement_sectionsBar"
                Layout.fillWidth: true
                title: ""
            }
            ProductManageSections {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                sections: root.controller ? root.controller.tabs : []
                selectedType: root.type
                onChoose: (type) => root.controller.selectTab(type)
            }
            Item {
                Layout.fillHeight: true
            }
        }

        ColumnLayout {
            objectName: "productManagement_listColumn"
            Layout.preferredWidth: root.width * 7 / 12
            Layout.fillHeight: true
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "productManagement_listBar"
                Layout.fillWidth: true
                backButton: false
                title: root.controller ? root.controller.listTitle : ""
            }
            Loader {
                id: list
                objectName: "productManagement_list"
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: root.type === 0 ? productList : root.type === 1 ? groupList
                               : root.type === 2 ? toppingList : null
            }
        }

        Loader {
            id: form
            objectName: "productManagement_form"
            Layout.preferredWidth: root.width * 3 / 12
            Layout.fillHeight: true
            sourceComponent: root.type === 0 ? productForm : root.type === 1 ? groupForm
                           : root.type === 2 ? toppingForm : null
        }
    }

    Component {
        id: productList
        ProductWindowsPage {
            controller: root.controller.productWindowCtrl
        }
    }
    Component {
        id: groupList
        ProductGroupPage {
            controller: root.controller.productGroupCtrl
        }
    }
    Component {
        id: toppingList
        ProductToppingPage {
            controller: root.controller.productToppingCtrl
        }
    }
    Component {
        id: productForm
        ProductDetailPage {
            controller: root.controller.productDetailCtrl
        }
    }
    Component {
        id: groupForm
        ProductGroupDetailPage {
            controller: root.controller.productGroupDetailCtrl
        }
    }
    Component {
        id: toppingForm
        ProductToppingDetailPage {
            controller: root.controller.productToppingDetailCtrl
        }
    }
}
