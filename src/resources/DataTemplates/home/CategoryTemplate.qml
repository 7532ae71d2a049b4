import QtQuick

// The category header of the games and leagues lists under its role name: with the marks.
CategoryIndicatorsTemplate {
}
