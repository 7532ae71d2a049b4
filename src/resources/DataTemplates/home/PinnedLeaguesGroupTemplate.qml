import QtQuick
import Qorvalynx.Resources

// The header of the user's pinned leagues at the top of the games list. Its title is read once,
// when the row gets its item.
CategoryRow {
    id: root
    itemType: "PinnedLeaguesCategoryViewModel"
    dataType: "Qorvalynx.ViewModels.Other.PinnedLeaguesCategoryViewModel"
    showFlag: false
    bindName: false
    onVmChanged: {
        if (vm?.Strings)
            title = Bind.text(vm.Strings.MainPageViewPinnedLeagues)
    }
}
