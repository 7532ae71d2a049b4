// Invented names for the sample world: countries, places, people and clubs, drawn from fixed syllable
// tables so that every id always gets the same name.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace Qorvalynx::SampleService::Names {

struct CountryName
{
    QString Name;
    QString Flag; // flag key, lower case
    int Mcc = 0;  // mobile country code
};

// The fixed list of invented countries.
const QList<CountryName>& Countries();

QString Place(uint64_t seed);       // a town name
QString FirstName(uint64_t seed);
QString LastName(uint64_t seed);
QString Person(uint64_t seed);      // "First Last"
QString ShortPerson(uint64_t seed); // "F. Last"
// The person of a number of the world's roll: "First Last" or "F. Last". Different numbers below
// PeopleCount() always give different names.
QString RollPerson(uint64_t number, uint64_t seed, bool shortForm = false);
uint64_t PeopleCount();
QString Club(uint64_t seed, const QString& place); // a club name built on a town
QString Colour(uint64_t seed);      // "#rrggbb"
// A URL key: lower case, words joined by '-'.
QString Slugify(const QString& text);

} // namespace Qorvalynx::SampleService::Names
