import QtQuick

// A category group header: flag, name, progress ring or arrow.
CategoryRow {
    itemType: "CategoryViewModel"
    dataType: "Qorvalynx.ViewModels.Other.CategoryViewModel"
}
