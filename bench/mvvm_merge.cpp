// Builds rows of about 30 bindable properties on a worker thread and merges them into a list that
// is shown (every row has a listener, as bound delegates do); then merges a second result in which
// 10% of the values changed. Reports the time per row of both and the change notifications the
// second merge raised.
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <memory>

namespace {

using Qorvalynx::ViewModels::ModelWrapper;
using Qorvalynx::ViewModels::ModelWrapperContext;
using Qorvalynx::ViewModels::ViewModelCollection;

constexpr int RowCount = 1000;

// Equality looks at Id alone, so a changed record still equals the earlier record of the same row.
// The arrays hold 10 + 10 + 5 + 5 = 30 values, one for each property of BenchRow.
struct BenchRecord
{
    qint64 Id = 0;
    std::array<QString, 10> texts;
    std::array<int, 10> numbers {};
    std::array<double, 5> ratios {};
    std::array<bool, 5> flags {};
    bool operator==(const BenchRecord& other) const { return Id == other.Id; }
};

class BenchRow : public ModelWrapper<BenchRecord>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text0)
    QORV_PROPERTY(QString, Text1)
    QORV_PROPERTY(QString, Text2)
    QORV_PROPERTY(QString, Text3)
    QORV_PROPERTY(QString, Text4)
    QORV_PROPERTY(QString, Text5)
    QORV_PROPERTY(QString, Text6)
    QORV_PROPERTY(QString, Text7)
    QORV_PROPERTY(QString, Text8)
    QORV_PROPERTY(QString, Text9)
    QORV_PROPERTY(int, Number0)
    QORV_PROPERTY(int, Number1)
    QORV_PROPERTY(int, Number2)
    QORV_PROPERTY(int, Number3)
    QORV_PROPERTY(int, Number4)
    QORV_PROPERTY(int, Number5)
    QORV_PROPERTY(int, Number6)
    QORV_PROPERTY(int, Number7)
    QORV_PROPERTY(int, Number8)
    QORV_PROPERTY(int, Number9)
    QORV_PROPERTY(double, Ratio0)
    QORV_PROPERTY(double, Ratio1)
    QORV_PROPERTY(double, Ratio2)
    QORV_PROPERTY(double, Ratio3)
    QORV_PROPERTY(double, Ratio4)
    QORV_PROPERTY(bool, Flag0)
    QORV_PROPERTY(bool, Flag1)
    QORV_PROPERTY(bool, Flag2)
    QORV_PROPERTY(bool, Flag3)
    QORV_PROPERTY(bool, Flag4)

public:
    using ModelWrapper::ModelWrapper;

    // The context argument is ignored and the values come from Model(), which is dereferenced
    // without a check, so SetModel has to be called first.
    void Initialize(const ContextPtr&) override
    {
        const BenchRecord& record = *Model();
        SetText0(record.texts[0]);
        SetText1(record.texts[1]);
        SetText2(record.texts[2]);
        SetText3(record.texts[3]);
        SetText4(record.texts[4]);
        SetText5(record.texts[5]);
        SetText6(record.texts[6]);
        SetText7(record.texts[7]);
        SetText8(record.texts[8]);
        SetText9(record.texts[9]);
        SetNumber0(record.numbers[0]);
        SetNumber1(record.numbers[1]);
        SetNumber2(record.numbers[2]);
        SetNumber3(record.numbers[3]);
        SetNumber4(record.numbers[4]);
        SetNumber5(record.numbers[5]);
        SetNumber6(record.numbers[6]);
        SetNumber7(record.numbers[7]);
        SetNumber8(record.numbers[8]);
        SetNumber9(record.numbers[9]);
        SetRatio0(record.ratios[0]);
        SetRatio1(record.ratios[1]);
        SetRatio2(record.ratios[2]);
        SetRatio3(record.ratios[3]);
        SetRatio4(record.ratios[4]);
        SetFlag0(record.flags[0]);
        SetFlag1(record.flags[1]);
        SetFlag2(record.flags[2]);
        SetFlag3(record.flags[3]);
        SetFlag4(record.flags[4]);
    }

    // The cast is unchecked, so other must be a BenchRow. Values go through the setters of the
    // existing row, which keeps its identity and its listeners. With 1,000 rows and 3 changed
    // values each, a merge raises 3,000 value notifications if setters stay silent on equal
    // values, and 30,000 if they do not.
    void UpdateCore(ModelWrapper<BenchRecord>* other) override
    {
        auto* row = static_cast<BenchRow*>(other);
        SetText0(row->Text0());
        SetText1(row->Text1());
        SetText2(row->Text2());
        SetText3(row->Text3());
        SetText4(row->Text4());
        SetText5(row->Text5());
        SetText6(row->Text6());
        SetText7(row->Text7());
        SetText8(row->Text8());
        SetText9(row->Text9());
        SetNumber0(row->Number0());
        SetNumber1(row->Number1());
        SetNumber2(row->Number2());
        SetNumber3(row->Number3());
        SetNumber4(row->Number4());
        SetNumber5(row->Number5());
        SetNumber6(row->Number6());
        SetNumber7(row->Number7());
        SetNumber8(row->Number8());
        SetNumber9(row->Number9());
        SetRatio0(row->Ratio0());
        SetRatio1(row->Ratio1());
        SetRatio2(row->Ratio2());
        SetRatio3(row->Ratio3());
        SetRatio4(row->Ratio4());
        SetFlag0(row->Flag0());
        SetFlag1(row->Flag1());
        SetFlag2(row->Flag2());
        SetFlag3(row->Flag3());
        SetFlag4(row->Flag4());
    }
};

// The service's answer: the same rows each time; with changed set, 3 of the 30 values of every row
// (10%) differ from the first answer.
std::shared_ptr<BenchRecord> MakeRecord(int index, bool changed)
{
    // For index 7 the record has Id 1007, texts[2] "Team 7 / 2", numbers[2] 72, ratios[2] 7.2 and
    // flags[2] false, as 7 + 2 is odd. Id depends on the index alone, so both answers describe the
    // same rows.
    auto record = std::make_shared<BenchRecord>();
    record->Id = 1000 + index;
    for (int i = 0; i < 10; ++i) {
        record->texts[static_cast<size_t>(i)] = QStringLiteral("Team %1 / %2").arg(index).arg(i);
        record->numbers[static_cast<size_t>(i)] = index * 10 + i;
    }
    for (int i = 0; i < 5; ++i) {
        record->ratios[static_cast<size_t>(i)] = index + i / 10.0;
        record->flags[static_cast<size_t>(i)] = (index + i) % 2 == 0;
    }
    // For index 7, "Team 7 / 0" becomes "Live 7", 70 becomes 71 and false becomes true. The ratios
    // stay as they were.
    if (changed) {
        record->texts[0] = QStringLiteral("Live %1").arg(index);
        record->numbers[0] += 1;
        record->flags[0] = !record->flags[0];
    }
    return record;
}

// Builds the rows on the thread pool, as the list tabs do, and hands them to the UI thread.
ViewModelCollection::Items BuildOnWorker(bool changed)
{
    // Looked up here and captured by the lambda as the destination of the rows; the application
    // object must already exist.
    QThread* uiThread = QCoreApplication::instance()->thread();
    auto future = QtConcurrent::run([changed, uiThread] {
        ViewModelCollection::Items items;
        items.reserve(RowCount);
        for (int i = 0; i < RowCount; ++i) {
            auto row = std::make_shared<BenchRow>();
            auto context = std::make_shared<ModelWrapperContext<BenchRecord>>(MakeRecord(i, changed));
            // The order matters: Initialize needs the model that SetModel stores. The move comes
            // after it, and must be made here, because Qt lets an object be moved only from the
            // thread it currently belongs to. It also has to precede push_back, which leaves row
            // empty.
            row->SetContext(context);
            row->SetModel(context->Model);
            row->Initialize(context);
            row->moveToThread(uiThread);
            items.push_back(std::move(row));
        }
        return items;
    });
    // Blocks the calling thread until the pool has finished, so the whole build counts in the
    // wall-clock time of the caller.
    return future.result();
}

// Listens to every row as a bound view does; counts the value notifications ("Context" is the
// wrapper's own and no view binds to it).
struct ShownList
{
    ViewModelCollection list;
    std::vector<QMetaObject::Connection> connections;
    qint64 notifications = 0;
    qint64 contextNotifications = 0;

    // Connects the rows that are in the list at this moment. Call it once, after the first merge:
    // rows added later would have no listener, and a second call would count each change twice.
    // The lambda holds this, so the object must stay at its address; the benchmarks keep it behind
    // a unique_ptr.
    void Show()
    {
        for (const auto& item : list.ItemList()) {
            connections.push_back(QObject::connect(item.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged,
                [this](const QString& name) {
                    if (name == QLatin1String("Context"))
                        ++contextNotifications;
                    else
                        ++notifications;
                }));
        }
    }
};

// Show is not called here, so the rows are merged without listeners. Creating and destroying the
// list happens while the clock is stopped.
void BM_BuildAndFirstMerge(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownList>();
        state.ResumeTiming();
        auto items = BuildOnWorker(false);
        auto merge = shown->list.Update(std::move(items));
        benchmark::DoNotOptimize(merge.isReady());
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
    // The two flags together give time divided by iterations and rows. An iteration of 2 ms over
    // 1,000 rows is reported as 2 microseconds.
    state.counters["per_row"] = benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildAndSecondMerge(benchmark::State& state)
{
    qint64 notifications = 0;
    qint64 contextNotifications = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownList>();
        // The first merge and the connecting are untimed preparation. Because Show follows that
        // merge, the counters start at zero for the second one.
        auto first = shown->list.Update(BuildOnWorker(false));
        shown->Show();
        state.ResumeTiming();
        auto items = BuildOnWorker(true);
        auto merge = shown->list.Update(std::move(items));
        benchmark::DoNotOptimize(merge.isReady());
        state.PauseTiming();
        // Added up before the reset below destroys the counters along with the list.
        // kAvgIterations later turns both sums into figures for one merge.
        notifications += shown->notifications;
        contextNotifications += shown->contextNotifications;
        shown.reset();
        state.ResumeTiming();
    }
    state.counters["per_row"] = benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["value_notifications"] = benchmark::Counter(static_cast<double>(notifications), benchmark::Counter::kAvgIterations);
    state.counters["context_notifications"] = benchmark::Counter(static_cast<double>(contextNotifications), benchmark::Counter::kAvgIterations);
}

// The merge alone, rows already built.
void BM_SecondMergeOnly(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownList>();
        auto first = shown->list.Update(BuildOnWorker(false));
        shown->Show();
        // Built before the clock resumes, so the gap between this benchmark and
        // BM_BuildAndSecondMerge is roughly the cost of building the rows.
        auto items = BuildOnWorker(true);
        state.ResumeTiming();
        auto merge = shown->list.Update(std::move(items));
        benchmark::DoNotOptimize(merge.isReady());
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
    state.counters["per_row"] = benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// The rows are built on a pool thread, whose work the main thread's CPU time would miss.
// UseRealTime bases the iteration count and the per_row rate on elapsed time instead.
BENCHMARK(BM_BuildAndFirstMerge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndSecondMerge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SecondMergeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must precede the benchmarks, since BuildOnWorker takes the destination thread from the
    // application instance.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the options it knows from argv. Anything left over, such as a mistyped
    // flag, ends the program with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "mvvm_merge.moc"
