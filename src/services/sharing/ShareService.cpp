/*
 * Shares text and an optional picture through the platform's share pane. Both ShareStatus
 * overloads first render the picture to a temporary file where one is wanted, then call Share,
 * which registers a handler, opens the pane and waits until the handler has been asked for the
 * content. A counter shared by all shares of the service lets only the newest one fill the
 * package. A short message then confirms the share.
 */
#include "services/sharing/ShareService.h"

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <stdexcept>

namespace Qorvalynx::Services {

// Takes a data-requested handler off the share facility when it goes out of scope.
struct ShareHandlerSubscription
{
    // A plain pointer without ownership: the manager must outlive this object, whose destructor
    // uses it.
    Platform::IDataTransferManager* manager;
    int token;
    ~ShareHandlerSubscription() { manager->RemoveDataRequested(token); }
};

ShareService::ShareService(std::shared_ptr<Platform::IDataTransferManager> dataTransferManager,
                           std::shared_ptr<Platform::IVisualRenderer> renderer,
                           std::shared_ptr<Platform::IApplicationFolders> folders,
                           std::shared_ptr<ITransientMessagePresenter> transientMessages)
    : _dataTransferManager(std::move(dataTransferManager))
    , _renderer(std::move(renderer))
    , _folders(std::move(folders))
    , _transientMessages(std::move(transientMessages))
{
    // These three are required. The message presenter may be null, as TellShared looks for another
    // one or stays silent.
    if (!_dataTransferManager)
        throw Infrastructure::ArgumentNullException(QStringLiteral("dataTransferManager"));
    if (!_renderer)
        throw Infrastructure::ArgumentNullException(QStringLiteral("renderer"));
    if (!_folders)
        throw Infrastructure::ArgumentNullException(QStringLiteral("folders"));
}

void ShareService::ShareStatus(QString title, QString text, bool withScreenshot)
{
    auto task = ShareWithWindowContent(std::move(title), std::move(text), withScreenshot);
    // Detaching lets the caller go on at once, while the coroutine owns its copies of the strings.
    Async::Detach(std::move(task));
}

QCoro::Task<> ShareService::ShareStatus(QString title, QString text, QObject* element)
{
    // Since this is a coroutine, the exception reaches the caller when the task is awaited.
    if (!element)
        throw Infrastructure::ArgumentNullException(QStringLiteral("element"));
    auto rendering = CreateScreenshot(element);
    QString pictureFile = co_await rendering;
    auto sharing = Share(std::move(title), std::move(text), std::move(pictureFile));
    co_await sharing;
}

QCoro::Task<> ShareService::ShareWithWindowContent(QString title, QString text, bool withScreenshot)
{
    // An empty path stands for a share without a picture all the way down to the final message.
    QString pictureFile;
    if (withScreenshot) {
        auto rendering = CreateScreenshot();
        pictureFile = co_await rendering;
    }
    auto sharing = Share(std::move(title), std::move(text), std::move(pictureFile));
    co_await sharing;
}

QCoro::Task<QString> ShareService::CreateScreenshot(QObject* element)
{
    if (!element)
        throw Infrastructure::ArgumentNullException(QStringLiteral("element"));
    auto rendering = RenderToShareImage(element);
    co_return co_await rendering;
}

QCoro::Task<QString> ShareService::CreateScreenshot()
{
    // A null element asks the renderer for the whole window; the overload that takes an element
    // rejects null so that this cannot happen by mistake.
    auto rendering = RenderToShareImage(nullptr);
    co_return co_await rendering;
}

// Writes the picture under one fixed name in the temporary folder, so each share replaces the file
// of the one before. The path is returned only once the file exists.
QCoro::Task<QString> ShareService::RenderToShareImage(QObject* element)
{
    const QString filePath = QDir(_folders->TemporaryFolder()).filePath(ShareImageFileName);
    // The picture of an earlier share must not go out with this one when rendering fails.
    if (QFile::exists(filePath) && !QFile::remove(filePath))
        throw std::runtime_error("The previous share picture cannot be replaced: " + filePath.toStdString());
    auto rendering = _renderer->SaveVisualElementToFileAsync(element, filePath);
    co_await rendering;
    // The renderer finishing without an exception is not taken as proof of a picture; the file
    // itself is.
    if (!QFile::exists(filePath))
        throw std::runtime_error("No share picture was written: " + filePath.toStdString());
    co_return filePath;
}

QCoro::Task<> ShareService::Share(QString title, QString text, QString pictureFile)
{
    // Completes with whether this share's content went into the package.
    Async::TaskCompletionSource<bool> packageFilled;
    // Only the newest share fills the pane's package: a share that is still waiting when another
    // starts must not mix its title, text or picture into the other's package.
    const quint64 shareId = ++*_latestShare;
    // The handler works on its own copies and on the shared counter. If share 1 still waits when
    // share 2 starts, the counter is 2: handler 1 leaves the package alone and completes with
    // false, while handler 2 fills it.
    const int token = _dataTransferManager->AddDataRequested(
        [title, text, pictureFile, packageFilled, shareId, latest = _latestShare](Platform::DataPackage& package) mutable {
            const bool newest = shareId == *latest;
            if (newest) {
                package.Title = title;
                package.Description = text;
                package.Text = text;
                package.StorageItem = pictureFile;
            }
            // Completing even when the share is outdated lets its waiting coroutine end and take
            // its handler off.
            packageFilled.TrySetResult(newest);
        });
    // The handler leaves the event however the wait ends, so that a later share does not fill
    // its package twice.
    ShareHandlerSubscription subscription{_dataTransferManager.get(), token};
    // The handler has to be registered before the pane opens, because the request for data may
    // come during this call.
    _dataTransferManager->ShowShareUI();
    auto filled = packageFilled.Task();
    const bool shared = co_await filled;
    // An outdated share ends without a message, so the user is told only about content that went
    // into the package.
    if (shared)
        TellShared(!pictureFile.isEmpty());
}

// The presenter given to the constructor comes first, then one from the container. With neither,
// the share still succeeds without a message.
void ShareService::TellShared(bool withPicture) const
{
    auto presenter = _transientMessages;
    if (!presenter && Infrastructure::IoC::IsRegistered<ITransientMessagePresenter>())
        presenter = Infrastructure::IoC::Resolve<ITransientMessagePresenter>();
    if (presenter)
        presenter->Show(withPicture ? Localization::Strings::ShareCopiedWithPictureToClipboard()
                                    : Localization::Strings::ShareCopiedToClipboard());
}

} // namespace Qorvalynx::Services
