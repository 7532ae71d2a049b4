/*
 * Shows a dialog in an overlay laid over a window's content and hands its result to the coroutine
 * that awaits it. ShowAsync builds the overlay on the first showing, attaches it to the target
 * window and waits on a completion; button presses, Escape and Hide lead to CloseWithResult, which
 * detaches the overlay and fills that completion. The overlay is kept between showings, and the
 * title, content and button setters write through to its parts once they exist. A process-wide
 * list holds the open dialogs in the order they opened.
 */
#include "controls/CustomContentDialog.h"
#include "controls/AccessibleActions.h"

#include "controls/CommandHelper.h"
#include "controls/ControlErrors.h"
#include "controls/PopupHelper.h"
#include "controls/helpers/FocusHelper.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAccessible>
#include <QGuiApplication>
#include <functional>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

QList<QPointer<CustomContentDialog>>& OpenDialogs()
{
    static QList<QPointer<CustomContentDialog>> dialogs;
    return dialogs;
}

QPointer<QQuickWindow>& DefaultWindowSlot()
{
    static QPointer<QQuickWindow> window;
    return window;
}

QQuickItem* FindPart(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    // findChild looks at descendants only, so the root is compared here.
    if (root->objectName() == name)
        return root;
    return root->findChild<QQuickItem*>(name);
}

// Parts are cast strictly: a part of the wrong kind is a fault of the template.
void CheckPart(QQuickItem* part, const char* className, const QString& name)
{
    // A missing part passes, and the code that uses the parts tests them for null. The kind is
    // checked by class name because Qt keeps its button class out of the public headers.
    if (part && !part->inherits(className))
        throw InvalidOperationError(u"The dialog template part '"_s + name + u"' is not of the expected type."_s);
}

} // namespace

CustomContentDialog::CustomContentDialog(QQuickItem* parent) : QQuickItem(parent)
{
    // The dialog itself is not drawn where it is declared: it shows in its overlay when open.
    setVisible(false);
}

// Raises neither Closing nor Closed, so no handler can hold back the end of the showing.
CustomContentDialog::~CustomContentDialog()
{
    OpenDialogs().removeAll(this);
    PopupHelper::UnregisterOpenPopup(_overlay);
    if (_window)
        _window->removeEventFilter(this);
    // A dialog that goes away while shown still completes its showing.
    _isOpen = false;
    // Does nothing when the showing has already ended, since the first result wins.
    _completion.SetResult(ContentDialogResult::None);
    delete _overlay;
}

void CustomContentDialog::SetTitle(const QVariant& title)
{
    if (_title == title)
        return;
    _title = title;
    // Before the template is built this has no part to write to; OnApplyTemplate applies the
    // stored title then. The content, text and enabled setters work the same way.
    ApplyTitle();
    emit TitleChanged();
}

void CustomContentDialog::SetContent(QQuickItem* content)
{
    if (_content == content)
        return;
    _content = content;
    ApplyContent();
    emit ContentChanged();
}

void CustomContentDialog::SetPrimaryButtonText(const QString& text)
{
    if (_primaryButtonText == text)
        return;
    _primaryButtonText = text;
    ApplyButtonText(_primaryButton, text);
    emit PrimaryButtonTextChanged();
}

void CustomContentDialog::SetSecondaryButtonText(const QString& text)
{
    if (_secondaryButtonText == text)
        return;
    _secondaryButtonText = text;
    ApplyButtonText(_secondaryButton, text);
    emit SecondaryButtonTextChanged();
}

void CustomContentDialog::SetIsPrimaryButtonEnabled(bool value)
{
    if (_isPrimaryButtonEnabled == value)
        return;
    _isPrimaryButtonEnabled = value;
    ApplyEnabled();
    emit ButtonsEnabledChanged();
}

void CustomContentDialog::SetIsSecondaryButtonEnabled(bool value)
{
    if (_isSecondaryButtonEnabled == value)
        return;
    _isSecondaryButtonEnabled = value;
    ApplyEnabled();
    emit ButtonsEnabledChanged();
}

void CustomContentDialog::SetTemplate(QQmlComponent* component)
{
    if (_template == component)
        return;
    // Read only while the overlay is first built; a template set later does not replace an
    // existing overlay.
    _template = component;
    emit TemplateChanged();
}

void CustomContentDialog::SetPrimaryButtonCommand(QObject* command, const QVariant& parameter)
{
    _primaryButtonCommand = command;
    _primaryButtonCommandParameter = parameter;
    emit CommandsChanged();
}

void CustomContentDialog::SetSecondaryButtonCommand(QObject* command, const QVariant& parameter)
{
    _secondaryButtonCommand = command;
    _secondaryButtonCommandParameter = parameter;
    emit CommandsChanged();
}

CustomContentDialog* CustomContentDialog::CurrentOpenDialog()
{
    // Entries whose dialog was deleted have turned null; they go first, so that the last one left
    // is a live dialog.
    OpenDialogs().removeAll(nullptr);
    return OpenDialogs().isEmpty() ? nullptr : OpenDialogs().last().data();
}

void CustomContentDialog::CloseAllOpen()
{
    // Works on a copy, because CloseWithResult removes the dialog from the shared list during the
    // loop. The guarded pointers cover a handler that deletes another dialog of the copy.
    const QList<QPointer<CustomContentDialog>> dialogs = OpenDialogs();
    for (const QPointer<CustomContentDialog>& dialog : dialogs)
        if (dialog)
            dialog->CloseWithResult(ContentDialogResult::None);
    // A dialog that refused to close still belongs to the window that goes: no later back request
    // may be taken by it.
    OpenDialogs().clear();
}

void CustomContentDialog::SetDefaultWindow(QQuickWindow* window)
{
    DefaultWindowSlot() = window;
}

QQuickWindow* CustomContentDialog::DefaultWindow()
{
    // The slot turns null by itself when the window set there is destroyed, and the search below
    // takes over.
    if (DefaultWindowSlot())
        return DefaultWindowSlot();
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window))
            return quickWindow;
    }
    return nullptr;
}

QQuickWindow* CustomContentDialog::TargetWindow() const
{
    // A dialog placed in a scene shows in that window; one without a window falls back to the
    // default.
    return window() ? window() : DefaultWindow();
}

void CustomContentDialog::OnApplyTemplate()
{
    // The overlay is built once and used again for each later showing.
    if (_overlay)
        return;
    QQuickWindow* target = TargetWindow();
    QQmlEngine* engine = qmlEngine(this);
    // A dialog made in C++ may have no engine of its own, so it borrows the one of the first item
    // in the window's content.
    if (!engine && target)
        engine = qmlEngine(target->contentItem()->childItems().value(0));
    if (!engine)
        throw InvalidOperationError(u"The dialog has no QML engine to build its look."_s);

    QQmlComponent* component = _template;
    if (!component) {
        if (!_defaultTemplate)
            _defaultTemplate = new QQmlComponent(engine, QUrl(u"qrc:/Qorvalynx/Controls/CustomContentDialogTemplate.qml"_s),
                                                 QQmlComponent::PreferSynchronous, this);
        component = _defaultTemplate;
    }
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    QObject* created = component->create(context);
    auto* overlay = qobject_cast<QQuickItem*>(created);
    if (!overlay) {
        delete created;
        throw InvalidOperationError(u"The dialog template cannot be created: "_s + component->errorString());
    }
    // The overlay gets no QObject parent here, so the destructor deletes it; the script engine
    // must not do so first.
    QQmlEngine::setObjectOwnership(overlay, QQmlEngine::CppOwnership);
    // Set after create() has run the template's bindings, so they are first evaluated before this
    // value arrives and must follow its change.
    overlay->setProperty("dialog", QVariant::fromValue(static_cast<QObject*>(this)));
    _overlay = overlay;

    _titleContentPresenter = FindPart(overlay, TitlePartName);
    _contentContentPresenter = FindPart(overlay, ContentPartName);
    _primaryButton = FindPart(overlay, PrimaryButtonPartName);
    _secondaryButton = FindPart(overlay, SecondaryButtonPartName);
    CheckPart(_primaryButton, "QQuickAbstractButton", PrimaryButtonPartName);
    CheckPart(_secondaryButton, "QQuickAbstractButton", SecondaryButtonPartName);

    // Brings the new parts up to date with everything set before they existed.
    ApplyButtonText(_primaryButton, _primaryButtonText);
    ApplyButtonText(_secondaryButton, _secondaryButtonText);
    ApplyTitle();
    ApplyContent();
    ApplyEnabled();
}

void CustomContentDialog::ApplyButtonText(QQuickItem* button, const QString& text)
{
    if (!button)
        return;
    // An empty text removes the button from view, so a dialog with only a primary text shows a
    // single button.
    button->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        button->setProperty("text", text);
}

void CustomContentDialog::ApplyTitle()
{
    if (_titleContentPresenter) {
        _titleContentPresenter->setProperty("text", _title.toString());
        _titleContentPresenter->setVisible(_title.isValid() && !_title.toString().isEmpty());
    }
}

// Joins the title and the shown texts of the content: "Delete file" and "This cannot be undone"
// become "Delete file. This cannot be undone". A title of blanks only is left out, as is content
// that shows no text.
void CustomContentDialog::AnnounceOpened()
{
    QStringList said;
    if (_title.isValid() && !_title.toString().trimmed().isEmpty())
        said << _title.toString().trimmed();
    if (_content)
        if (const QString message = ShownText(_content, u" "_s); !message.isEmpty())
            said << message;
    // Said as the dialog's message (an alert in it), else as the dialog.
    QQuickItem* alert = nullptr;
    QQuickItem* panel = nullptr;
    // Walks the overlay depth first, parents before children, and keeps the first item of each
    // role. Passing false leaves items without an accessible object as they are, and they count as
    // role 0.
    const std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        const QObject* attached = AccessibleAttachedOf(item, false);
        const int role = attached ? attached->property("role").toInt() : 0;
        if (role == QAccessible::AlertMessage && !alert)
            alert = item;
        if (role == QAccessible::Dialog && !panel)
            panel = item;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(_overlay);
    Announce(alert ? alert : panel ? panel : _overlay.data(), said.join(u". "_s));
}

void CustomContentDialog::ApplyContent()
{
    // Changes the visual parent only; who owns the content as a QObject stays the same.
    if (_content && _contentContentPresenter)
        _content->setParentItem(_contentContentPresenter);
}

void CustomContentDialog::ApplyEnabled()
{
    if (_primaryButton)
        _primaryButton->setEnabled(_isPrimaryButtonEnabled);
    if (_secondaryButton)
        _secondaryButton->setEnabled(_isSecondaryButtonEnabled);
}

void CustomContentDialog::WireButtons()
{
    // The flag prevents a second connection: after a close by Escape the button is still wired,
    // and connecting again at the next showing would run the slot twice for one click. The string
    // form of connect is used since the part is known only as a QQuickItem, which has no clicked
    // signal.
    if (_primaryButton && !_primaryWired)
        _primaryWired = connect(_primaryButton, SIGNAL(clicked()), this, SLOT(OnPrimaryButtonClicked()));
    if (_secondaryButton && !_secondaryWired)
        _secondaryWired = connect(_secondaryButton, SIGNAL(clicked()), this, SLOT(OnSecondaryButtonClicked()));
}

void CustomContentDialog::UpdateOverlaySize()
{
    if (_overlay && _window) {
        _overlay->setPosition({0, 0});
        _overlay->setSize(_window->size());
    }
}

QCoro::Task<ContentDialogResult> CustomContentDialog::ShowAsync()
{
    if (_isOpen)
        throw InvalidOperationError(u"The dialog is already shown."_s);
    OnApplyTemplate();
    QQuickWindow* target = TargetWindow();
    if (!target)
        throw InvalidOperationError(u"There is no window to show the dialog in."_s);

    // Each showing needs a fresh completion: an already filled one would let the new wait return
    // at once with the old result.
    _completion = AsyncCompletion<ContentDialogResult>();
    _window = target;
    _overlay->setParentItem(target->contentItem());
    // Lifts the overlay above its siblings in the window's content.
    _overlay->setZ(1e6);
    UpdateOverlaySize();
    _widthConnection = connect(target, &QWindow::widthChanged, this, &CustomContentDialog::UpdateOverlaySize);
    _heightConnection = connect(target, &QWindow::heightChanged, this, &CustomContentDialog::UpdateOverlaySize);
    // The filter sees the window's key presses before the window passes them to the focused item,
    // so Escape works wherever the focus is.
    target->installEventFilter(this);
    WireButtons();
    // Remembered before the focus moves into the overlay, for CloseWithResult to give back.
    _returnFocusTo = target->activeFocusItem();
    _overlay->setVisible(true);
    // The keyboard is on the dialog's first control (a field, a list, else its first button).
    _overlay->forceActiveFocus();
    FocusHelper::FocusInto(_overlay);
    _isOpen = true;
    OpenDialogs().append(this);
    PopupHelper::RegisterOpenPopup(_overlay);
    emit IsOpenChanged();
    emit Opened();
    // A screen reader reads out the dialog as it opens: its title and its message.
    AnnounceOpened();

    // The local copy shares the state with the member, so the wait needs nothing of the dialog and
    // survives its deletion. If a handler of Opened has already closed the dialog, the value is
    // there and the wait does not suspend.
    AsyncCompletion<ContentDialogResult> completion = _completion;
    co_return co_await completion;
}

void CustomContentDialog::Show()
try {
    // The lambda captures nothing, because captures would live in the closure, which is gone when
    // Show returns while the coroutine still waits. The dialog is a parameter instead, which is
    // copied into the coroutine's frame. Errors thrown in ShowAsync arrive at the co_await and end
    // as a warning.
    auto run = [](QPointer<CustomContentDialog> dialog) -> QCoro::Task<> {
        try {
            co_await dialog->ShowAsync();
        } catch (const std::exception& error) {
            qWarning("%s", error.what());
        }
    };
    run(this);
}
QORV_QML_CATCH()

void CustomContentDialog::Hide()
try {
    CloseWithResult(ContentDialogResult::None);
}
QORV_QML_CATCH()

void CustomContentDialog::OnCanceled()
try {
    CloseWithResult(ContentDialogResult::None);
}
QORV_QML_CATCH()

void CustomContentDialog::PressPrimaryButton()
try {
    // The flag is false before the first showing and once a press has been accepted, so the call
    // does nothing then.
    if (_primaryWired)
        PressButton(true);
}
QORV_QML_CATCH()

void CustomContentDialog::PressSecondaryButton()
try {
    if (_secondaryWired)
        PressButton(false);
}
QORV_QML_CATCH()

void CustomContentDialog::OnPrimaryButtonClicked()
{
    PressButton(true);
}

void CustomContentDialog::OnSecondaryButtonClicked()
{
    PressButton(false);
}

void CustomContentDialog::PressButton(bool primary)
{
    if (!_isOpen)
        return;
    CustomContentDialogButtonClickEventArgs args;
    if (primary)
        emit PrimaryButtonClick(&args);
    else
        emit SecondaryButtonClick(&args);
    // A cancelled press changes nothing: the dialog stays open, its command does not run and the
    // button stays wired for another try.
    if (args.Cancel)
        return;
    // The button is wired again for the next showing only.
    if (primary) {
        // Unwired before the command runs, so a further click while the command or the closing is
        // under way cannot run the command twice.
        if (_primaryButton)
            disconnect(_primaryButton, SIGNAL(clicked()), this, SLOT(OnPrimaryButtonClicked()));
        _primaryWired = false;
        // The answer of TryExecute is not used: a missing command, or one that cannot execute,
        // still lets the dialog close as Primary.
        CommandHelper::TryExecute(_primaryButtonCommand, _primaryButtonCommandParameter);
        CloseWithResult(ContentDialogResult::Primary);
    } else {
        if (_secondaryButton)
            disconnect(_secondaryButton, SIGNAL(clicked()), this, SLOT(OnSecondaryButtonClicked()));
        _secondaryWired = false;
        CommandHelper::TryExecute(_secondaryButtonCommand, _secondaryButtonCommandParameter);
        CloseWithResult(ContentDialogResult::Secondary);
    }
}

void CustomContentDialog::CloseWithResult(ContentDialogResult result)
{
    if (!_isOpen)
        return;
    CustomContentDialogClosingEventArgs args(result);
    emit Closing(&args);
    // The second test covers a handler of Closing that closes the dialog itself. If it calls Hide
    // while Primary is pending, the inner call finishes with None and the outer one stops here, so
    // the clean-up and Closed happen once.
    if (args.Cancel || !_isOpen)
        return;
    // Cleared before any further signal, so a handler that tries to close again returns at the
    // top.
    _isOpen = false;
    if (_window) {
        _window->removeEventFilter(this);
        disconnect(_widthConnection);
        disconnect(_heightConnection);
    }
    if (_overlay) {
        // The overlay is only hidden and detached, ready for the next ShowAsync.
        _overlay->setVisible(false);
        _overlay->setParentItem(nullptr);
    }
    OpenDialogs().removeAll(this);
    PopupHelper::UnregisterOpenPopup(_overlay);
    FocusHelper::ReturnFocus(_returnFocusTo);
    _returnFocusTo = nullptr;
    emit IsOpenChanged();
    // Stores the result and queues the waiter on the event loop, so Closed is emitted before the
    // awaiting code goes on. By now the dialog is off the window and the list, so that code may
    // show it again.
    _completion.SetResult(result);
    emit Closed(result);
}

bool CustomContentDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && _isOpen && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            CloseWithResult(ContentDialogResult::None);
            // The key is consumed even when a handler of Closing cancels, so Escape does not reach
            // what lies under the dialog.
            return true;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

} // namespace Qorvalynx::Controls
