import QtQuick
import QtQuick.Controls

// A menu item type of its own, so that the application's styles can single out the menu items
// that use it.
MenuItem {
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
}
