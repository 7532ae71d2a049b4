// A probe that a Qt Quick program loads as a Qt generic plugin, with no change to the program:
//   QT_PLUGIN_PATH=<folder of plugins/generic> QT_QPA_GENERIC_PLUGINS=qorvstartupprobe <program>
// It writes marks to stderr, each with the CLOCK_MONOTONIC time of the frame it names, in nanoseconds:
//   qorv-probe first-frame <ns>      the first frame of any Qt Quick window was shown
//   qorv-probe first-rows <ns>       the first frame that shows a row: a visible, non-empty text item
//                                    named as QORV_PROBE_ROW_TEXT says (default "HomeNameText"), inside
//                                    the window and inside every clipping item above it
//   qorv-probe clicked <ns>          once rows show, the item named QORV_PROBE_CLICK (if set) was clicked
//                                    at its centre with the mouse, as a person would
//   qorv-probe clicked-rows <ns>     the first frame after the click that shows a row under the item named
//                                    QORV_PROBE_CLICK_SHOWS (when both are set)
//   The first-frame mark carries, after its time, the processor time the program had spent by then:
//   "cpu=<ms of all its threads> main=<ms of its main thread>", which the machine's load does not
//   stretch as it stretches the time from the start.
//   qorv-probe first-frame-shows <ns>    the first frame showed every item QORV_PROBE_FIRST_FRAME_SHOWS
//                                        lists (comma-separated object names; "Class*N": at least N
//                                        items of that class), or, when one did not show:
//   qorv-probe first-frame-lacks <ns> <entries>
// A dialog that covers the window when the click is due is closed first, as a person would: the visible
// item named QORV_PROBE_DISMISS (if set) is clicked.
//   qorv-probe census <ns> <Class>=<n>,...  with QORV_PROBE_CENSUS=1: the objects the window holds
//                                        at the first frame (its items and their child objects, shown
//                                        or not), counted by class, most first, and the pictures
//                                        its image items name
//   qorv-probe probe-loaded <ns>     the application object made the probe (the platform is up)
//   qorv-probe window <ns>           the first Qt Quick window received its first event
//   qorv-probe first-sync <ns>       the first frame's synchronisation began (the scene is built)
// QORV_PROBE_EXIT_AT=<mark> ends the program as soon as that mark is written (for a profiler's run).
// Nothing else of the program is touched. The tree is searched at each frame's synchronisation (the
// program's own thread is waiting then) until the rows are found, and not after.
#include <QGenericPlugin>
#include <QHash>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <pthread.h>

namespace {

qint64 MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Mark(const char* name, qint64 ns, const char* detail = nullptr)
{
    if (detail)
        std::fprintf(stderr, "qorv-probe %s %lld %s\n", name, static_cast<long long>(ns), detail);
    else
        std::fprintf(stderr, "qorv-probe %s %lld\n", name, static_cast<long long>(ns));
    std::fflush(stderr);
    // For profiling the way up to a mark: QORV_PROBE_EXIT_AT=first-frame ends the program there.
    if (qEnvironmentVariable("QORV_PROBE_EXIT_AT") == QLatin1String(name))
        std::_Exit(0);
}

QSet<QString> Names(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : fallback;
    QSet<QString> names;
    for (const QString& name : value.split(u',', Qt::SkipEmptyParts))
        names.insert(name.trimmed());
    return names;
}

class Probe : public QObject
{
public:
    Probe()
        : _rowTexts(Names("QORV_PROBE_ROW_TEXT", QStringLiteral("HomeNameText")))
        , _click(qEnvironmentVariable("QORV_PROBE_CLICK"))
        , _clickShows(qEnvironmentVariable("QORV_PROBE_CLICK_SHOWS"))
        , _dismiss(qEnvironmentVariable("QORV_PROBE_DISMISS"))
        , _firstFrameShows(Names("QORV_PROBE_FIRST_FRAME_SHOWS", QString()))
        , _census(qEnvironmentVariableIntValue("QORV_PROBE_CENSUS") != 0)
    {
        qApp->installEventFilter(this);
        _mainThread = pthread_self();
        Mark("probe-loaded", MonotonicNs());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(event);
        // The first Qt Quick window is the one measured.
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            Mark("window", MonotonicNs());
            qApp->removeEventFilter(this);
            Watch(window);
        }
        return false;
    }

private:
    enum class Stage { Rows, Clicking, ClickedRows, Done };

    void Watch(QQuickWindow* window)
    {
        // Both run on the thread that draws; during synchronisation the program's thread waits.
        connect(window, &QQuickWindow::beforeSynchronizing, window, [this] {
            if (!_syncMarked.exchange(true))
                Mark("first-sync", MonotonicNs());
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::afterSynchronizing, window, [this, window] { Inspect(window); }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, window, [this] { Swapped(); }, Qt::DirectConnection);
    }

    void Inspect(QQuickWindow* window)
    {
        if (!_firstFrameChecked.exchange(true)) {
            if (!_firstFrameShows.isEmpty())
                _firstFrameLacks = Lacking(window);
            if (_census)
                _firstFrameCensus = Census(window);
        }
        const Stage stage = _stage.load();
        if (stage != Stage::Rows && stage != Stage::ClickedRows)
            return;
        if (_pendingMark.load())
            return;
        const QRectF bounds(QPointF(0, 0), window->size());
        const bool anywhere = stage == Stage::Rows || _clickShows.isEmpty();
        if (!ShowsRow(window->contentItem(), bounds, anywhere))
            return;
        if (stage == Stage::Rows)
            _clickWindow.store(window);
        _pendingMark.store(true);
    }

    void Swapped()
    {
        const qint64 now = MonotonicNs();
        if (!_firstFrame.exchange(true)) {
            if (!_firstFrameShows.isEmpty()) {
                if (_firstFrameLacks.isEmpty())
                    Mark("first-frame-shows", now);
                else
                    Mark("first-frame-lacks", now, _firstFrameLacks.join(u',').toUtf8().constData());
            }
            if (_census)
                Mark("census", now, _firstFrameCensus.toUtf8().constData());
            Mark("first-frame", now, ProcessorTime().constData());
        }
        if (!_pendingMark.exchange(false))
            return;
        if (_stage.load() == Stage::Rows) {
            Mark("first-rows", now);
            if (_click.isEmpty()) {
                _stage.store(Stage::Done);
                return;
            }
            _stage.store(Stage::Clicking);
            QMetaObject::invokeMethod(this, [this] { Click(); }, Qt::QueuedConnection);
        } else if (_stage.load() == Stage::ClickedRows) {
            Mark("clicked-rows", now);
            _stage.store(Stage::Done);
        }
    }

    // On the program's thread: a press and a release at the named item's centre.
    void Click()
    {
        QQuickWindow* window = _clickWindow.load();
        if (QQuickItem* dismiss = window && !_dismiss.isEmpty() ? Find(window->contentItem(), _dismiss) : nullptr;
            dismiss && dismiss->isVisible()) {
            ClickAt(window, dismiss);
            QTimer::singleShot(100, this, [this] { Click(); });
            return;
        }
        QQuickItem* target = window ? Find(window->contentItem(), _click) : nullptr;
        if (!target || !target->isVisible()) {
            // Not there yet: try again shortly.
            QTimer::singleShot(20, this, [this] { Click(); });
            return;
        }
        ClickAt(window, target);
        Mark("clicked", MonotonicNs());
        _stage.store(_clickShows.isEmpty() ? Stage::Done : Stage::ClickedRows);
        window->update();
    }

    // Through the window system's input, as a mouse would (Qt Test's mouse events).
    static void ClickAt(QQuickWindow* window, QQuickItem* target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseMove(window, centre.toPoint());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        const auto children = item->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* found = Find(child, name))
                return found;
        }
        return nullptr;
    }

    // The entries of QORV_PROBE_FIRST_FRAME_SHOWS that the window does not show.
    QStringList Lacking(QQuickWindow* window) const
    {
        QHash<QString, int> shown;
        const QRectF bounds(QPointF(0, 0), window->size());
        const std::function<void(QQuickItem*, QRectF)> walk = [&](QQuickItem* item, QRectF visible) {
            if (!item || !item->isVisible() || item->opacity() <= 0)
                return;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (item->clip())
                visible = visible.intersected(box);
            if (visible.isEmpty())
                return;
            if (!box.isEmpty() && box.intersects(visible)) {
                if (!item->objectName().isEmpty())
                    ++shown[item->objectName()];
                for (const QMetaObject* type = item->metaObject(); type; type = type->superClass())
                    ++shown[QString::fromLatin1(type->className())];
            }
            const auto children = item->childItems();
            for (QQuickItem* child : children)
                walk(child, visible);
        };
        walk(window->contentItem(), bounds);
        QStringList lacking;
        for (const QString& entry : _firstFrameShows) {
            const qsizetype star = entry.indexOf(u'*');
            const QString name = star < 0 ? entry : entry.left(star);
            const int wanted = star < 0 ? 1 : entry.mid(star + 1).toInt();
            if (shown.value(name) < wanted)
                lacking << entry;
        }
        lacking.sort();
        return lacking;
    }

    // The processor time of the whole program and of its main thread so far, in milliseconds.
    QByteArray ProcessorTime() const
    {
        const auto milliseconds = [](clockid_t clock) {
            timespec spent {};
            return clock_gettime(clock, &spent) == 0 ? double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6 : -1.0;
        };
        clockid_t mainClock {};
        const double main = pthread_getcpuclockid(_mainThread, &mainClock) == 0 ? milliseconds(mainClock) : -1.0;
        return QByteArray("cpu=") + QByteArray::number(milliseconds(CLOCK_PROCESS_CPUTIME_ID), 'f', 1)
               + " main=" + QByteArray::number(main, 'f', 1);
    }

    // Every object under the window (items and the objects they own), counted by class.
    static QString Census(QQuickWindow* window)
    {
        QSet<const QObject*> seen;
        QHash<QString, int> counts;
        QStringList pictures;
        const std::function<void(const QObject*)> walk = [&](const QObject* object) {
            if (!object || seen.contains(object))
                return;
            seen.insert(object);
            ++counts[QString::fromLatin1(object->metaObject()->className())];
            if (object->inherits("QQuickImageBase")) {
                const QUrl source = object->property("source").toUrl();
                if (!source.isEmpty())
                    pictures << source.toString();
            }
            const auto children = object->children();
            for (const QObject* child : children)
                walk(child);
            if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
                const auto childItems = item->childItems();
                for (const QQuickItem* child : childItems)
                    walk(child);
            }
        };
        walk(window);
        QList<std::pair<int, QString>> sorted;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            sorted.append({ -it.value(), it.key() });
        std::sort(sorted.begin(), sorted.end());
        pictures.sort();
        QStringList entries { QStringLiteral("total=%1").arg(seen.size()),
                              QStringLiteral("pictures=%1").arg(pictures.join(u'|')) };
        for (const auto& [count, name] : sorted)
            entries << QStringLiteral("%1=%2").arg(name).arg(-count);
        return entries.join(u',');
    }

    // Whether a row text shows within `visible` (scene coordinates) under item; underNamed: the walk
    // has passed the item that QORV_PROBE_CLICK_SHOWS names.
    bool ShowsRow(QQuickItem* item, QRectF visible, bool underNamed) const
    {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            return false;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip())
            visible = visible.intersected(box);
        if (visible.isEmpty())
            return false;
        underNamed = underNamed || (!_clickShows.isEmpty() && item->objectName() == _clickShows);
        if (underNamed && _rowTexts.contains(item->objectName()) && item->inherits("QQuickText")
            && !item->property("text").toString().isEmpty() && box.intersects(visible))
            return true;
        const auto children = item->childItems();
        for (QQuickItem* child : children) {
            if (ShowsRow(child, visible, underNamed))
                return true;
        }
        return false;
    }

    const QSet<QString> _rowTexts;
    const QString _click;
    const QString _clickShows;
    const QString _dismiss;
    const QSet<QString> _firstFrameShows;
    const bool _census;
    pthread_t _mainThread {};
    // Written at the first frame's synchronisation, read when that frame is shown (the same thread).
    QStringList _firstFrameLacks;
    QString _firstFrameCensus;
    std::atomic<bool> _firstFrameChecked { false };
    std::atomic<QQuickWindow*> _clickWindow { nullptr };
    std::atomic<bool> _firstFrame { false };
    std::atomic<bool> _syncMarked { false };
    std::atomic<bool> _pendingMark { false };
    std::atomic<Stage> _stage { Stage::Rows };
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("qorvstartupprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Probe;
    }
};

#include "StartupProbe.moc"
