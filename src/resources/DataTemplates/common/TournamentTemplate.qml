import QtQuick

// The tournament header of the match lists under its role name: the statistics header.
TournamentStatisticsTemplate {
}
