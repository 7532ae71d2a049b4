// The GET endpoint operations of the service client, declared once. IDataService, DataService and
// FakeDataService are generated from these tables, so they cannot drift apart.
//
// One row per operation:
//   X(Name, TemplateConstant, "path template", ReplyType, Reader, (argument names in token order))
// Every argument is text, filled into the template by position and percent-encoded as one path segment.
// ReplyType is RecordOf<R>, ListOf<R>, DictionaryOf<R> or another alias of DataServiceTypes.h; Reader is
// the matching function of Readers (Readers::Record<R>, Readers::List<R>, Readers::Dictionary<R> ...).
// Adding an operation is one row here (and the include of its record below).
// QORV_DATA_SERVICE_STATUS_OPERATIONS holds the operations that also take a status callback.
#pragma once

#include "api/client/DataServiceTypes.h"
#include "api/model/CategoryList.h"
#include "api/model/DefaultTournament.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"

#define QORV_DATA_SERVICE_GET_OPERATIONS(X)                                                                                      \
    X(GetListCategoriesAsync, ListCategoriesUriPattern, "/list/categories/{sport}/{date}/{timeZoneOffset}",                     \
      RecordOf<Model::CategoryList>, Readers::Record<Model::CategoryList>, (sport, date, timeZoneOffset))                      \
    X(GetListDefaultTournamentsAsync, ListDefaultTournamentsUriPattern, "/list/default-tournaments/{countryCode}",               \
      ListOf<Model::DefaultTournament>, Readers::List<Model::DefaultTournament>, (countryCode))                                \
    X(GetListEventDatesAsync, ListEventDatesUriPattern, "/list/eventdates/{sport}/{date}/{timeZoneOffset}",                     \
      IntListDictionary, Readers::IntLists, (sport, date, timeZoneOffset))                                                     \
    X(GetListLiveAsync, ListLiveUriPattern, "/list/live/{sport}", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, \
      (sport))                                                                                                                  \
    X(GetListPopularAsync, ListPopularUriPattern, "/list/popular/{sport}", RecordOf<Model::EventList>,                          \
      Readers::Record<Model::EventList>, (sport))                                                                              \
    X(GetListScheduledAsync, ListScheduledUriPattern, "/list/scheduled/{sport}/{categoryId}/{date}",                            \
      RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (sport, categoryId, date))                                \
    X(GetListSportsAsync, ListSportsUriPattern, "/list/sports/{date}/{timeZoneOffset}", DictionaryOf<Model::Sport>,             \
      Readers::Dictionary<Model::Sport>, (date, timeZoneOffset))

#define QORV_DATA_SERVICE_STATUS_OPERATIONS(X)

// Argument lists of the table rows: (a, b) -> "const QString& a, const QString& b" and "a, b".
#define QORV_DS_CAT_(a, b) a##b
#define QORV_DS_CAT(a, b) QORV_DS_CAT_(a, b)
#define QORV_DS_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N
#define QORV_DS_COUNT(...) QORV_DS_COUNT_(__VA_OPT__(__VA_ARGS__, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define QORV_DS_P0()
#define QORV_DS_P1(a) const QString& a
#define QORV_DS_P2(a, b) QORV_DS_P1(a), const QString& b
#define QORV_DS_P3(a, b, c) QORV_DS_P2(a, b), const QString& c
#define QORV_DS_P4(a, b, c, d) QORV_DS_P3(a, b, c), const QString& d
#define QORV_DS_P5(a, b, c, d, e) QORV_DS_P4(a, b, c, d), const QString& e
#define QORV_DS_P6(a, b, c, d, e, f) QORV_DS_P5(a, b, c, d, e), const QString& f
#define QORV_DS_P7(a, b, c, d, e, f, g) QORV_DS_P6(a, b, c, d, e, f), const QString& g
#define QORV_DS_P8(a, b, c, d, e, f, g, h) QORV_DS_P7(a, b, c, d, e, f, g), const QString& h
#define QORV_DS_PARAMS_(...) QORV_DS_CAT(QORV_DS_P, QORV_DS_COUNT(__VA_ARGS__))(__VA_ARGS__)
#define QORV_DS_PARAMS(args) QORV_DS_PARAMS_ args
#define QORV_DS_ARGS_(...) __VA_ARGS__
#define QORV_DS_ARGS(args) QORV_DS_ARGS_ args
// The same list with a comma after it when it is not empty (to append further parameters).
#define QORV_DS_PARAMS_COMMA_(...) QORV_DS_PARAMS_(__VA_ARGS__) __VA_OPT__(, )
#define QORV_DS_PARAMS_COMMA(args) QORV_DS_PARAMS_COMMA_ args
