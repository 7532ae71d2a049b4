// Reading a live-list reply of more than 5 MB: our records, bare simdjson and QJsonDocument on the same
// bytes. Compare the bytes_per_second of the three.
#include "Records.h"
#include "Schedule.h"
#include "World.h"

#include "api/client/DataService.h"
#include "api/json/JsonRecord.h"
#include "api/model/EventGroup.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

using namespace Qorvalynx;

namespace {

// Built on the first call, before that benchmark's timed loop begins, and shared by the others so
// that they all read identical bytes. The matches depend on the current day, so the exact size can
// differ between runs of the program; compare figures from the same run.
const QByteArray& LiveList()
{
    static const QByteArray text = [] {
        // Every sport's matches, day after day, until the reply passes 5.5 MB.
        using namespace SampleService;
        const World world(1);
        const Schedule schedule(world);
        const Records records(schedule);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const int today = Schedule::DayNumber(now);
        // An empty list serves as the container. Its optional Tournaments must hold a value before
        // the loop below can append to it.
        auto list = records.EventList(0, {}, now);
        if (!list->Tournaments)
            list->Tournaments.emplace();
        for (int day = 0; day < 400; ++day) {
            for (int sport = 0; sport < 17; ++sport) {
                auto part = records.EventList(sport, schedule.Day(sport, today - day), now);
                if (part->Tournaments)
                    list->Tournaments->append(*part->Tournaments);
            }
            // Checked after all 17 sports of a day, so the reply ends with a whole day and goes
            // somewhat over the limit. If the limit is never passed, the loop stops after 400
            // days.
            if (API::JsonRecord::Write(*list).dump().size() > 5'500'000)
                break;
        }
        return QByteArray::fromStdString(API::JsonRecord::Write(*list).dump());
    }();
    return text;
}

void OurRecords(benchmark::State& state)
{
    const QByteArray& text = LiveList();
    size_t matches = 0;
    for (auto _ : state) {
        // The flat list built for the count and the release of the records at the end of the
        // iteration both fall within the measured time.
        auto list = API::DataService::Read(text, &API::Readers::Record<API::Model::EventList>);
        matches = list->ToFlatList().size();
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["matches"] = double(matches);
}

void BareSimdjson(benchmark::State& state)
{
    const QByteArray& text = LiveList();
    // Kept outside the loop so that its buffers are reused. The parsed root points into the parser
    // and is valid until the next parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        // The last argument lets simdjson copy the text into a buffer with the padding it needs
        // beyond the end, which a QByteArray does not promise. That copy is part of the measured
        // time.
        auto error = parser.parse(text.constData(), size_t(text.size()), true).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void QtJsonDocument(benchmark::State& state)
{
    const QByteArray& text = LiveList();
    for (auto _ : state) {
        auto doc = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

} // namespace

// The same reading, with the release of the previous iteration's records left out of the time.
void OurRecordsWithoutRelease(benchmark::State& state)
{
    const QByteArray& text = LiveList();
    std::shared_ptr<API::Model::EventList> previous;
    for (auto _ : state) {
        auto list = API::DataService::Read(text, &API::Readers::Record<API::Model::EventList>);
        benchmark::DoNotOptimize(list->ToFlatList().size());
        state.PauseTiming();
        // Moving empties list, so its destructor at the end of the iteration, after timing has
        // resumed, has nothing left to free. The records go in the reset, while the clock is
        // stopped.
        previous = std::move(list);
        previous.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

BENCHMARK(OurRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(OurRecordsWithoutRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSimdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(QtJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
