/*
 * Keeps one process-wide record of the current view, the margin setter and the signal
 * subscription, and turns each bounds change into a margin for the root element. The fit reads
 * both the view and the setter, and does nothing while either is absent. Replacing the view ends
 * the subscription, so ConnectRootElementSizeToVisibleBounds has to be called again afterwards.
 */
#include "foundation/helpers/ApplicationViewUtilities.h"

#include <cmath>

namespace Qorvalynx::Helpers {

namespace {

struct ApplicationViewState
{
    std::shared_ptr<IApplicationView> View;
    ApplicationViewUtilities::MarginSetter SetMargin;
    QMetaObject::Connection Subscription;
};

ApplicationViewState& ViewState()
{
    static ApplicationViewState state;
    return state;
}

} // namespace

// A window top of 0 and a visible top of 24.2 give a top margin of 25; rounding down would leave a
// sliver of content under the bar.
Thickness ApplicationViewUtilities::ComputeMargin(const QRectF& visibleBounds, const QRectF& windowBounds)
{
    return Thickness{std::ceil(visibleBounds.left() - windowBounds.left()),
                     std::ceil(visibleBounds.top() - windowBounds.top()),
                     std::ceil(windowBounds.right() - visibleBounds.right()),
                     std::ceil(windowBounds.bottom() - visibleBounds.bottom())};
}

void ApplicationViewUtilities::ConnectRootElementSizeToVisibleBounds()
{
    auto& state = ViewState();
    if (!state.View)
        return;
    QObject::disconnect(state.Subscription);
    state.Subscription = QObject::connect(state.View.get(), &IApplicationView::VisibleBoundsChanged,
                                          state.View.get(), &ApplicationViewUtilities::OnVisibleBoundsChanged);
    OnVisibleBoundsChanged();
}

// Without a view the size is dropped, not remembered for a later one.
void ApplicationViewUtilities::ChangeRootElementMinimumSize(const QSizeF& size)
{
    if (auto& view = ViewState().View)
        view->SetPreferredMinSize(size);
}

void ApplicationViewUtilities::OnVisibleBoundsChanged()
{
    const auto& state = ViewState();
    if (!state.View || !state.SetMargin)
        return;
    state.SetMargin(ComputeMargin(state.View->VisibleBounds(), state.View->Bounds()));
}

void ApplicationViewUtilities::SetApplicationView(std::shared_ptr<IApplicationView> view)
{
    auto& state = ViewState();
    // The old view may have other owners and live on, so its signal is cut before the pointer is
    // replaced.
    QObject::disconnect(state.Subscription);
    state.Subscription = {};
    state.View = std::move(view);
}

// The new setter is not called here; it first runs at the next bounds change or connect call.
void ApplicationViewUtilities::SetRootElementMarginSetter(MarginSetter setter)
{
    ViewState().SetMargin = std::move(setter);
}

} // namespace Qorvalynx::Helpers
