#pragma once

#include "services/navigation/INavigationFrame.h"

#include <QPointer>

namespace Qorvalynx::Controls {
class CustomFrame;
}

namespace Qorvalynx::Views {

// The page host (CustomFrame) as the navigation service sees it. Page types are full view names
// ("Qorvalynx.Views.Pages.MainPageView"); the frame creates them from their QML files.
class FrameNavigationAdapter : public Services::INavigationFrame
{
    Q_OBJECT
public:
    explicit FrameNavigationAdapter(Controls::CustomFrame* frame, QObject* parent = nullptr);

    Controls::CustomFrame* Frame() const;

    QCoro::Task<bool> NavigateAsync(const QString& pageType, const QVariant& parameter) override;
    QCoro::Task<bool> GoBackAsync() override;
    QCoro::Task<bool> GoForwardAsync() override;
    QCoro::Task<bool> GoBackToAsync(int index) override;
    bool CanGoBack() const override;
    bool CanGoForward() const override;
    QObject* CurrentPage() const override;
    bool IsPage(const QObject* content) const override;
    QObject* DataContext(const QObject* page) const override;
    void SetDataContext(QObject* page, QObject* viewModel) override;
    QString PageTypeForViewModel(const QString& viewModelTypeName) const override;
    QString ViewModelTypeForPage(const QObject* page) const override;

private:
    QPointer<Controls::CustomFrame> _frame;
};

} // namespace Qorvalynx::Views
