#pragma once

#include "controls/paging/CustomPageDescription.h"

#include <QObject>
#include <memory>
#include <vector>

namespace Qorvalynx::Controls {

class PageRemovedFromStackEventArgs;

// The page host's ordered entries and the index of the current one.
class PageStackManager : public QObject
{
    Q_OBJECT
public:
    using EntryPtr = std::shared_ptr<CustomPageDescription>;

    explicit PageStackManager(QObject* parent = nullptr);

    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    const std::vector<EntryPtr>& Pages() const { return _pages; }

    EntryPtr CurrentPage() const;
    EntryPtr PreviousPage() const;
    EntryPtr NextPage() const;
    bool IsFirstPage() const { return _currentIndex == 0; }
    bool CanGoBack() const { return _currentIndex > 0; }
    bool CanGoForward() const { return _currentIndex < static_cast<int>(_pages.size()) - 1; }
    int BackStackDepth() const { return _currentIndex + 1; }

    bool AutomaticBackButtonHandling() const { return _automaticBackButtonHandling; }
    void SetAutomaticBackButtonHandling(bool value) { _automaticBackButtonHandling = value; }

    // Appends the entry when the index is the count (or beyond), then makes the index current.
    void ChangeCurrentPage(EntryPtr entry, int index);
    bool CanGoBackTo(int index) const;
    // Removes the entries after the current one, newest first.
    void ClearForwardStack();
    bool RemovePageFromStackAt(int index);

signals:
    void PageRemovedFromStack(Qorvalynx::Controls::PageRemovedFromStackEventArgs* args);

private:
    int _currentIndex = -1;
    std::vector<EntryPtr> _pages;
    bool _automaticBackButtonHandling = false;
};

} // namespace Qorvalynx::Controls
