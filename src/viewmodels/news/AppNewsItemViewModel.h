#pragma once

#include "api/newsfeed/NewsFeedItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Other::News {

// One item of the application news: its title, picture, age and whether the user has opened it.
class AppNewsItemViewModel : public ModelWrapper<API::NewsFeed::NewsFeedItem>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(QUrl, Link)
    QORV_PROPERTY(QUrl, ThumbnailUrl)
    QORV_PROPERTY(QString, Published)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SeenTextVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, TitleForeground)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit AppNewsItemViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::NewsFeed::NewsFeedItem>* other) override;

    bool CanSelect() const override;
    void OnSelected() override;

    // The age text of an item published at publication when it is now.
    static QString AgeText(const QDateTime& publication, const QDateTime& now);
};

} // namespace Qorvalynx::ViewModels::Other::News
