import QtQuick

// A category group header with the marks of player statistics and videos.
CategoryRow {
    itemType: "CategoryViewModel"
    dataType: "Qorvalynx.ViewModels.Other.CategoryViewModel"
    showMarks: true
}
