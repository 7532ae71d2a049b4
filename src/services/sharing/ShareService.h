#pragma once

#include "platform/IApplicationFolders.h"
#include "platform/IDataTransferManager.h"
#include "platform/IVisualRenderer.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/sharing/IShareService.h"

#include <QtGlobal>
#include <memory>
#include <tuple>

namespace Qorvalynx::Services {

// One use of the share pane per request: renders the picture into "share_image.png" in the
// application's temporary folder (replacing the previous one), opens the pane and fills its
// package with the title, the text and the picture when the pane asks for it. The desktop's pane
// is the clipboard, so once the package is filled the person is told what went there.
class ShareService final : public IShareService
{
public:
    using Dependencies = std::tuple<Platform::IDataTransferManager, Platform::IVisualRenderer, Platform::IApplicationFolders>;

    static inline const QString ShareImageFileName = QStringLiteral("share_image.png");

    // Without a presenter, the one registered in the container (if any) is taken at each share.
    ShareService(std::shared_ptr<Platform::IDataTransferManager> dataTransferManager,
                 std::shared_ptr<Platform::IVisualRenderer> renderer,
                 std::shared_ptr<Platform::IApplicationFolders> folders,
                 std::shared_ptr<ITransientMessagePresenter> transientMessages = nullptr);

    void ShareStatus(QString title, QString text, bool withScreenshot) override;
    QCoro::Task<> ShareStatus(QString title, QString text, QObject* element) override;

    // Renders the element into the picture file and returns the file's path.
    QCoro::Task<QString> CreateScreenshot(QObject* element);
    // Renders the window's current content into the picture file and returns the file's path.
    QCoro::Task<QString> CreateScreenshot();

private:
    QCoro::Task<> Share(QString title, QString text, QString pictureFile);
    QCoro::Task<> ShareWithWindowContent(QString title, QString text, bool withScreenshot);
    QCoro::Task<QString> RenderToShareImage(QObject* element);
    void TellShared(bool withPicture) const;

    std::shared_ptr<Platform::IDataTransferManager> _dataTransferManager;
    std::shared_ptr<Platform::IVisualRenderer> _renderer;
    std::shared_ptr<Platform::IApplicationFolders> _folders;
    std::shared_ptr<ITransientMessagePresenter> _transientMessages;
    // The number of the newest share; shared with the handlers, which may outlive the service.
    std::shared_ptr<quint64> _latestShare = std::make_shared<quint64>(0);
};

} // namespace Qorvalynx::Services
