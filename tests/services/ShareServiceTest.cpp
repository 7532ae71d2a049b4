/*
 * Checks how a status text, with or without a picture, gets into the data package of the share
 * pane. A share renders its picture first, subscribes a handler and opens the pane; RequestData on
 * the fake pane plays the request for content, upon which the handler fills the package and
 * leaves. Only then does the share end and tell the person what was copied. Shares are coroutines,
 * so the tests await them or pump events before they look at the outcome.
 */
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "platform/fakes/FakeApplicationFolders.h"
#include "platform/fakes/FakeDataTransferManager.h"
#include "platform/fakes/FakeVisualRenderer.h"
#include "localization/Strings.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/sharing/ShareService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;

namespace ShareTests {

struct ShareFixture : ::testing::Test
{
    // Declared first, so the folder exists when the service is built and is deleted after the
    // service is gone.
    QTemporaryDir folder;
    std::shared_ptr<Platform::FakeDataTransferManager> pane = std::make_shared<Platform::FakeDataTransferManager>();
    std::shared_ptr<Platform::FakeVisualRenderer> renderer = std::make_shared<Platform::FakeVisualRenderer>();
    std::shared_ptr<Fakes::FakeTransientMessagePresenter> messages = std::make_shared<Fakes::FakeTransientMessagePresenter>();
    ShareService service{pane, renderer, std::make_shared<Platform::FakeApplicationFolders>(folder.path()), messages};

    // Leaves out the durations, so that tests compare the wording alone.
    QStringList MessagesShown() const
    {
        QStringList texts;
        for (const auto& [text, duration] : messages->Shown)
            texts << text;
        return texts;
    }

    // The name has to match the one the service writes. All shares use this one file, so a later
    // picture replaces the earlier one.
    QString PicturePath() const { return QDir(folder.path()).filePath(u"share_image.png"_s); }

    // Lets the share coroutines that wait for the package continue.
    static void Settle()
    {
        // Several rounds, because a coroutine that resumes may queue its next step. Nothing is
        // reported if 20 are too few.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace ShareTests

using namespace ShareTests;

TEST_F(ShareFixture, AStatusGoesWithTheWindowsPictureOnlyWhenAsked)
{
    struct Case
    {
        bool withScreenshot;
        bool expectPicture;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.withScreenshot);
        QFile::remove(PicturePath());
        renderer->Rendered.clear();
        messages->Shown.clear();
        // The fake's count runs on over both rounds, so the check compares it with the value
        // before the share.
        const int shown = pane->ShowCount;

        // The type of the third argument picks the overload: a bool shares the window and gives
        // the caller nothing to await, an object pointer shares that element and returns a task.
        service.ShareStatus(u"Title"_s, u"Score 2:1"_s, c.withScreenshot);
        // Checked before any event is processed: the pane has to open within the call itself.
        EXPECT_EQ(pane->ShowCount, shown + 1);
        Settle();
        // Nothing is told before the package has been filled.
        EXPECT_TRUE(messages->Shown.isEmpty());
        const Platform::DataPackage package = pane->RequestData();
        Settle();
        // The person is told what went on the clipboard.
        EXPECT_EQ(MessagesShown(), QStringList{c.expectPicture ? Localization::Strings::ShareCopiedWithPictureToClipboard()
                                                              : Localization::Strings::ShareCopiedToClipboard()});

        EXPECT_EQ(package.Title, u"Title"_s);
        // The status serves both as the description and as the shared text.
        EXPECT_EQ(package.Description, u"Score 2:1"_s);
        EXPECT_EQ(package.Text, u"Score 2:1"_s);
        EXPECT_EQ(QFile::exists(PicturePath()), c.expectPicture);
        if (c.expectPicture) {
            ASSERT_EQ(renderer->Rendered.size(), 1u);
            EXPECT_EQ(renderer->Rendered[0], nullptr); // the window's content
            EXPECT_EQ(package.StorageItem, PicturePath());
        } else {
            EXPECT_TRUE(renderer->Rendered.empty());
            EXPECT_TRUE(package.StorageItem.isEmpty());
        }
        // Filled once, the handler leaves.
        EXPECT_EQ(pane->HandlerCount(), 0);
    }
}

TEST_F(ShareFixture, EachShareRendersAnewAndSubscribesItsOwnHandler)
{
    // One colour for each rendering in turn, so the first pixel of the file tells which rendering
    // wrote it.
    renderer->Colours = {Qt::red, Qt::blue};
    QObject element;

    auto first = service.ShareStatus(u"First"_s, u"one"_s, &element);
    // The request has to come before the wait, since the task ends only once its package is
    // filled. The other way round the test would never get past WaitFor.
    EXPECT_EQ(pane->RequestData().Title, u"First"_s);
    Async::WaitFor(std::move(first));
    EXPECT_EQ(QImage(PicturePath()).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(pane->HandlerCount(), 0);

    auto second = service.ShareStatus(u"Second"_s, u"two"_s, &element);
    const Platform::DataPackage package = pane->RequestData();
    Async::WaitFor(std::move(second));
    EXPECT_EQ(package.Title, u"Second"_s);
    EXPECT_EQ(package.StorageItem, PicturePath());
    EXPECT_EQ(QImage(PicturePath()).pixelColor(0, 0), QColor(Qt::blue));
    // Two subscriptions and none left over: each share adds a handler of its own and removes it.
    EXPECT_EQ(pane->AddCount, 2);
    EXPECT_EQ(pane->HandlerCount(), 0);
    ASSERT_EQ(renderer->Rendered.size(), 2u);
    EXPECT_EQ(renderer->Rendered[1], &element);
}

TEST_F(ShareFixture, ATaskOfAnElementShareEndsOnlyWhenThePackageIsFilled)
{
    QObject element;
    bool done = false;
    // The lambda takes parameters instead of capturing, because the closure is a temporary that is
    // gone after this statement while the coroutine is still suspended. Parameters live in the
    // coroutine's own frame.
    auto share = [](ShareService& s, QObject* e, bool& flag) -> QCoro::Task<> {
        auto sharing = s.ShareStatus(u"T"_s, u"x"_s, e);
        co_await sharing;
        flag = true;
    }(service, &element, done);
    Settle();
    // Processing events is not enough to finish the share; only the request for the package is.
    EXPECT_FALSE(done);
    pane->RequestData();
    Async::WaitFor(std::move(share));
    EXPECT_TRUE(done);
}

TEST_F(ShareFixture, AFailedRenderingEndsTheShareBeforeThePaneOpensAndLeavesNoOldPicture)
{
    QObject element;
    // A share that succeeds comes first, so that there is an old picture which the failing one
    // could leave behind.
    auto first = service.ShareStatus(u"ok"_s, u""_s, &element);
    pane->RequestData();
    Async::WaitFor(std::move(first));
    ASSERT_TRUE(QFile::exists(PicturePath()));

    renderer->Fail = true;
    EXPECT_THROW(Async::WaitFor(service.ShareStatus(u"T"_s, u"x"_s, &element)), std::runtime_error);
    // A null element is an error here, whereas the window share itself hands null to the renderer
    // to mean the window's content.
    EXPECT_THROW(Async::WaitFor(service.ShareStatus(u"T"_s, u"x"_s, static_cast<QObject*>(nullptr))),
                 Infrastructure::ArgumentNullException);

    // The share that nobody awaits reports its failure to the logger.
    int logged = 0;
    auto connection = QObject::connect(&Infrastructure::ExceptionLogger::Instance(),
                                       &Infrastructure::ExceptionLogger::ExceptionOccurred, [&] { ++logged; });
    const bool handled = Infrastructure::ExceptionLogger::HandleUnhandledException();
    Infrastructure::ExceptionLogger::SetHandleUnhandledException(true);
    service.ShareStatus(u"T"_s, u"x"_s, true);
    Settle();
    QObject::disconnect(connection);
    Infrastructure::ExceptionLogger::SetHandleUnhandledException(handled);

    EXPECT_EQ(logged, 1);
    // Only the first share got as far as opening the pane; the three failed ones stopped before
    // it.
    EXPECT_EQ(pane->ShowCount, 1);
    EXPECT_EQ(pane->HandlerCount(), 0);
    EXPECT_FALSE(QFile::exists(PicturePath()));
    // Only the one share that reached the clipboard was told.
    EXPECT_EQ(messages->Shown.size(), 1);
}

TEST_F(ShareFixture, WhenASecondShareStartsBeforeTheFirstIsFilledOnlyTheSecondFillsThePackage)
{
    QObject element;
    auto first = service.ShareStatus(u"First"_s, u"with picture"_s, &element);
    // Carries no picture, so a package also filled by the first share would show by its title or
    // its storage item.
    service.ShareStatus(u"Second"_s, u"text only"_s, false);
    EXPECT_EQ(pane->HandlerCount(), 2);

    // Both handlers see this one request and both leave, but the one of the older share writes
    // nothing.
    const Platform::DataPackage package = pane->RequestData();
    // The share that was overtaken still has to end, or whoever awaits it would hang.
    Async::WaitFor(std::move(first));
    Settle();
    EXPECT_EQ(package.Title, u"Second"_s);
    EXPECT_EQ(package.Text, u"text only"_s);
    EXPECT_TRUE(package.StorageItem.isEmpty());
    EXPECT_EQ(pane->HandlerCount(), 0);
    // One message, about what the package holds: the second share's text.
    EXPECT_EQ(MessagesShown(), QStringList{Localization::Strings::ShareCopiedToClipboard()});
}
