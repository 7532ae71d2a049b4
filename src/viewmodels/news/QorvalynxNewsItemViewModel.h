#pragma once

#include "api/newsfeed/QorvalynxNewsFeedItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Other::News {

// One article of the editorial news; every fourth one is shown large.
class QorvalynxNewsItemViewModel : public ModelWrapper<API::QorvalynxNewsFeed::QorvalynxNewsFeedItem>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(QUrl, ThumbnailUrl)
    QORV_PROPERTY(QUrl, Link)
    QORV_PROPERTY(QString, Published)
    QORV_PROPERTY(QString, Category)
    Q_PROPERTY(bool IsLarge READ IsLarge CONSTANT)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit QorvalynxNewsItemViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::QorvalynxNewsFeed::QorvalynxNewsFeedItem>* other) override;

    // Set by the page source before the list shows the item; not announced.
    bool IsLarge() const { return _isLarge; }
    void SetIsLarge(bool value) { _isLarge = value; }

    bool CanSelect() const override;
    void OnSelected() override;

private:
    bool _isLarge = false;
};

} // namespace Qorvalynx::ViewModels::Other::News
