/*
 * Keeps the stack of page entries and the index of the current one, with the forward stack above
 * that index. An entry creates its page through the frame on first use and can release it again
 * while staying on the stack. Index changes here go through SetCurrentIndex, which lets the
 * window's back button follow the position.
 */
#include "controls/paging/PageStackManager.h"

#include "controls/ControlErrors.h"
#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"
#include "controls/paging/NavigationEventArgs.h"
#include "controls/paging/NavigationChrome.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

CustomPageDescription::CustomPageDescription(QString type, QVariant parameter)
    : _type(std::move(type)), _parameter(std::move(parameter))
{
}

CustomPageDescription::~CustomPageDescription()
{
    ReleasePage();
}

CustomPage* CustomPageDescription::GetPage(CustomFrame* frame)
{
    if (_page)
        return _page;
    QObject* instance = frame->CreatePageInstance(_type);
    auto* page = qobject_cast<CustomPage*>(instance);
    if (!page) {
        // The object of the wrong type has no other owner here, so it is deleted before the throw;
        // a null instance is harmless.
        delete instance;
        throw InvalidOperationError(
            u"The base type is not a CustomPage. Change the base type from Page to CustomPage. "_s);
    }
    page->SetFrame(frame);
    _page = page;
    return page;
}

void CustomPageDescription::ReleasePage()
{
    if (_page) {
        CustomPage* page = _page;
        // Cleared at once, so the entry counts as not instantiated although the page lives on
        // until the event loop deletes it.
        _page.clear();
        page->deleteLater();
    }
}

PageRemovedFromStackEventArgs::PageRemovedFromStackEventArgs(CustomPage* page) : _page(page) {}

QObject* PageRemovedFromStackEventArgs::PageObject() const
{
    return _page.data();
}

PageStackManager::PageStackManager(QObject* parent) : QObject(parent) {}

void PageStackManager::SetCurrentIndex(int index)
{
    const bool changed = index != _currentIndex;
    _currentIndex = index;
    if (changed && _automaticBackButtonHandling)
        NavigationChrome::Instance().SetAppViewBackButtonVisible(index > 0);
}

PageStackManager::EntryPtr PageStackManager::CurrentPage() const
{
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_pages.size()))
        return nullptr;
    return _pages[_currentIndex];
}

PageStackManager::EntryPtr PageStackManager::PreviousPage() const
{
    return _currentIndex > 0 ? _pages[_currentIndex - 1] : nullptr;
}

PageStackManager::EntryPtr PageStackManager::NextPage() const
{
    return CanGoForward() ? _pages[_currentIndex + 1] : nullptr;
}

void PageStackManager::ChangeCurrentPage(EntryPtr entry, int index)
{
    // With 3 entries, index 3 or 7 appends the entry and selects 3, while index 1 selects the
    // existing entry and ignores the one passed in.
    if (index >= static_cast<int>(_pages.size()))
        _pages.push_back(std::move(entry));
    SetCurrentIndex(std::min(index, static_cast<int>(_pages.size()) - 1));
}

bool PageStackManager::CanGoBackTo(int index) const
{
    return index != _currentIndex && index >= 0 && index <= _currentIndex;
}

void PageStackManager::ClearForwardStack()
{
    // Runs from the top down so that erasing does not shift the indexes still to come.
    for (int index = static_cast<int>(_pages.size()) - 1; index > _currentIndex; --index)
        RemovePageFromStackAt(index);
}

bool PageStackManager::RemovePageFromStackAt(int index)
{
    if (index == _currentIndex)
        throw ArgumentError(u"The current page cannot be removed from the stack. "_s);
    if (index < 0 || index >= static_cast<int>(_pages.size()))
        throw std::out_of_range("The index lies outside the page stack.");
    // This copy keeps the entry reachable after the erase, for the event and the release below.
    EntryPtr removed = _pages[index];
    _pages.erase(_pages.begin() + index);
    // Removing an entry below the current one moves it down a place: with current index 3,
    // removing 1 gives 2, the same page.
    if (index < _currentIndex)
        SetCurrentIndex(_currentIndex - 1);
    // The arguments live on the stack, so a subscriber must not keep the pointer after its handler
    // returns.
    PageRemovedFromStackEventArgs args(removed->Page());
    emit PageRemovedFromStack(&args);
    // The entry's page goes with it, after the subscribers have seen it.
    removed->ReleasePage();
    return true;
}

} // namespace Qorvalynx::Controls
