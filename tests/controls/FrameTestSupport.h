/*
 * Gives frame tests a real window and frame without any markup. The fixture installs a page
 * factory on the frame, so a navigation by type name creates a recording page that writes its
 * hooks into the fixture's shared log. Navigations are coroutines, and Await turns them into
 * blocking calls by running the event loop until they end.
 */
#pragma once

#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"

#include "common/WaitUntil.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Controls::Testing {

using namespace Qt::StringLiterals;
using Tests::WaitUntil;

// A page that records the hooks the frame calls.
class RecordingPage : public CustomPage
{
    Q_OBJECT
public:
    QString Name;
    QStringList* Log = nullptr;
    bool CancelNavigatingFrom = false;
    int NavigatingFromCount = 0;
    // Also the value before any navigation, so Refresh alone does not prove that OnNavigatedTo
    // ran.
    NavigationMode LastNavigatedToMode = NavigationMode::Refresh;

    void OnNavigatingFrom(CustomNavigatingCancelEventArgs* args) override
    {
        ++NavigatingFromCount;
        if (Log)
            *Log << u"NavigatingFrom:"_s + Name + u":"_s + args->SourcePageType();
        // Set before the base hook runs, so the base already sees the decision.
        args->SetCancel(CancelNavigatingFrom);
        CustomPage::OnNavigatingFrom(args);
    }
    void OnNavigatedFrom(CustomNavigationEventArgs* args) override
    {
        if (Log)
            *Log << u"NavigatedFrom:"_s + Name;
        CustomPage::OnNavigatedFrom(args);
    }
    void OnNavigatedTo(CustomNavigationEventArgs* args) override
    {
        LastNavigatedToMode = args->Mode();
        if (Log)
            *Log << u"NavigatedTo:"_s + Name;
        CustomPage::OnNavigatedTo(args);
    }
};

// Waits for a task, processing events, and hands back its result or rethrows its error.
template <typename T>
T Await(QCoro::Task<T>&& task)
{
    // The optional spares T a default constructor. A task without a result does not fit here,
    // since there is no optional of void.
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    // The wrapper turns both outcomes, value or exception, into locals that can be read once the
    // event loop has returned.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result = co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    if (!WaitUntil([&] { return done; }, 10000))
        throw std::runtime_error("the task did not finish");
    if (error)
        std::rethrow_exception(error);
    return *result;
}

template <typename T>
T Await(QCoro::Task<T>& task)
{
    // The move is only a cast: the other overload awaits the caller's task in place through its
    // reference.
    return Await(std::move(task));
}

// A window with a frame whose page types are names: "NotAPage" creates a plain object, any other
// name a RecordingPage of that name.
struct FrameFixture
{
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    CustomFrame* frame = nullptr;
    QStringList log;
    // In order of creation; the plain objects made for "NotAPage" are not listed.
    QList<RecordingPage*> created;

    FrameFixture()
    {
        window->resize(400, 600);
        frame = new CustomFrame(window->contentItem());
        frame->setSize({400, 600});
        // The factory keeps the address of this fixture and of its log, so the fixture must not be
        // moved afterwards.
        frame->SetPageFactory([this](const QString& type, CustomFrame*) -> QObject* {
            if (type == u"NotAPage"_s)
                return new QObject();
            auto* page = new RecordingPage();
            page->Name = type;
            page->Log = &log;
            created << page;
            return page;
        });
    }

    // The cast is unchecked, so it holds only for entries whose page came from the factory's
    // RecordingPage branch.
    RecordingPage* Page(int index) const
    {
        return static_cast<RecordingPage*>(frame->GetPageStackManager()->Pages().at(index)->Page());
    }
    RecordingPage* Current() const { return static_cast<RecordingPage*>(frame->CurrentPageContent()); }

    bool Navigate(const QString& type, const QVariant& parameter = {})
    {
        return Await(frame->NavigateAsync(type, parameter));
    }
};

} // namespace Qorvalynx::Controls::Testing
