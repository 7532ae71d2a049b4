#pragma once

#include "api/model/EventHighlight.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <QCoro/QCoroTask>
#include <QUrl>

namespace Qorvalynx::ViewModels::Items {

// One highlight of a match (a video, a news article, a news video or a bookmaker stream): title,
// subtitle, thumbnail, a badge for the kind, its age and whether it was watched. Selecting it
// opens its address in the browser; videos and streams first ask the user to accept a disclaimer.
class EventHighlightViewModel : public ModelWrapper<API::Model::EventHighlight>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(QString, Subtitle)
    QORV_PROPERTY(QUrl, ThumbnailUrl)
    QORV_PROPERTY(QUrl, Url)
    QORV_PROPERTY(QString, Info)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, TitleForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, SubtitleForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, WatchedTextVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, PlayImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, QorvalynxNewsImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, Bet365ImageVisibility)

public:
    static constexpr int VideoMediaType = 1;
    static constexpr int NewsMediaType = 2;
    static constexpr int NewsVideoMediaType = 3;
    static constexpr int Bet365MediaType = 4;

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit EventHighlightViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::EventHighlight>* other) override;

    bool CanSelect() const override { return Url().isValid(); }
    void OnSelected() override;
    // Opens the address (news at once, other kinds after the disclaimer) and marks it watched.
    QCoro::Task<> OnSelectedAsync();

private:
    void OpenAndMarkAsWatched();
};

} // namespace Qorvalynx::ViewModels::Items
