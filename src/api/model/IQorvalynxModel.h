// The marker base of the service's reply records, and the forward declarations of the record family
// (records nest one another across files).
#pragma once

#include <memory>

namespace Qorvalynx::API::Model {

struct IQorvalynxModel
{
};

// Object equality over shared records: both null equal, one null unequal, else the record's operator==.
template <class T>
bool ObjectEquals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    if (!a || !b)
        return !a && !b;
    return a == b || *a == *b;
}

struct Sport;
struct Event;
struct Status;
struct StatusTime;
struct Time;
struct Score;
struct InningScore;
struct LiveChanges;
struct SearchComplete;
struct Team;
struct TeamColors;
struct Player;
struct Tournament;
struct UniqueTournament;
struct Category;
struct Season;
struct DefaultTournament;
struct EventList;
struct EventGroup;
struct SportTeamList;
struct TournamentList;
struct UniqueTournamentList;
struct CategoryList;
struct EventDetails;
struct Incident;
struct RoundInfo;
struct Venue;
struct Stadium;
struct City;
struct Country;
struct Referee;
struct Manager;
struct PreviousLegMatchInfo;
struct Vote;
struct Info;
struct InfoMessage;
struct InfoNotification;
struct SSL;
struct Chat;
struct Filter;
struct RSS;
struct NewsRSS;
struct UserProfile;
struct UserSync;
struct UserNickname;
struct AuthResponse;
struct AuthLoginResponse;
struct AuthRegisterResponse;
struct AuthRegisterPropertyError;
// Records of the statistics, line-up, cricket and rating families.
struct CricketBowler;
struct CricketBatsman;
struct CricketPlayer;
struct PlayerRating;
struct TeamExtraInfo;
struct LineupsPlayer;
struct PlayerStatisticsInfo;

} // namespace Qorvalynx::API::Model
