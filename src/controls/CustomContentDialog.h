#pragma once

#ifndef Q_MOC_RUN
#include "controls/AsyncCompletion.h"
#endif

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QQuickWindow;

namespace Qorvalynx::Controls {

// The outcome of a dialog showing.
class ContentDialogResults : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentDialogResult)
    QML_UNCREATABLE("enumeration only")
public:
    enum Result { None = 0, Primary = 1, Secondary = 2 };
    Q_ENUM(Result)
};
using ContentDialogResult = ContentDialogResults::Result;

class CustomContentDialogButtonClickEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool cancel MEMBER Cancel)
public:
    bool Cancel = false;
};

class CustomContentDialogClosingEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int result READ ResultValue CONSTANT)
    Q_PROPERTY(bool cancel MEMBER Cancel)
public:
    explicit CustomContentDialogClosingEventArgs(ContentDialogResult result) : Result(result) {}
    int ResultValue() const { return Result; }
    ContentDialogResult Result;
    bool Cancel = false;
};

// Base of every dialog view: modal over the whole window with a dimming layer, a title, the
// dialog's content and up to two buttons. ShowAsync completes with the button pressed, or with
// None when the dialog is dismissed (Escape, a back request, Hide, OnCanceled, destruction).
//
// The look comes from a template component (by default the library's
// CustomContentDialogTemplate.qml) whose parts are found by object name: "Title" (a text item),
// "Content" (where the dialog's content goes), "PrimaryButton" and "SecondaryButton" (buttons).
class CustomContentDialog : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QVariant title READ Title WRITE SetTitle NOTIFY TitleChanged)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY ContentChanged)
    Q_PROPERTY(QString primaryButtonText READ PrimaryButtonText WRITE SetPrimaryButtonText NOTIFY PrimaryButtonTextChanged)
    Q_PROPERTY(QObject* primaryButtonCommand MEMBER _primaryButtonCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QVariant primaryButtonCommandParameter MEMBER _primaryButtonCommandParameter NOTIFY CommandsChanged)
    Q_PROPERTY(bool isPrimaryButtonEnabled READ IsPrimaryButtonEnabled WRITE SetIsPrimaryButtonEnabled NOTIFY ButtonsEnabledChanged)
    Q_PROPERTY(QString secondaryButtonText READ SecondaryButtonText WRITE SetSecondaryButtonText NOTIFY SecondaryButtonTextChanged)
    Q_PROPERTY(QObject* secondaryButtonCommand MEMBER _secondaryButtonCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QVariant secondaryButtonCommandParameter MEMBER _secondaryButtonCommandParameter NOTIFY CommandsChanged)
    Q_PROPERTY(bool isSecondaryButtonEnabled READ IsSecondaryButtonEnabled WRITE SetIsSecondaryButtonEnabled NOTIFY ButtonsEnabledChanged)
    Q_PROPERTY(QQmlComponent* template READ Template WRITE SetTemplate NOTIFY TemplateChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY IsOpenChanged)
    Q_PROPERTY(QQuickItem* overlay READ Overlay NOTIFY IsOpenChanged)
public:
    static inline const QString TitlePartName = QStringLiteral("Title");
    static inline const QString ContentPartName = QStringLiteral("Content");
    static inline const QString PrimaryButtonPartName = QStringLiteral("PrimaryButton");
    static inline const QString SecondaryButtonPartName = QStringLiteral("SecondaryButton");

    explicit CustomContentDialog(QQuickItem* parent = nullptr);
    ~CustomContentDialog() override;

    QVariant Title() const { return _title; }
    void SetTitle(const QVariant& title);
    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);
    QString PrimaryButtonText() const { return _primaryButtonText; }
    void SetPrimaryButtonText(const QString& text);
    QString SecondaryButtonText() const { return _secondaryButtonText; }
    void SetSecondaryButtonText(const QString& text);
    bool IsPrimaryButtonEnabled() const { return _isPrimaryButtonEnabled; }
    void SetIsPrimaryButtonEnabled(bool value);
    bool IsSecondaryButtonEnabled() const { return _isSecondaryButtonEnabled; }
    void SetIsSecondaryButtonEnabled(bool value);
    QQmlComponent* Template() const { return _template; }
    void SetTemplate(QQmlComponent* component);
    void SetPrimaryButtonCommand(QObject* command, const QVariant& parameter = {});
    void SetSecondaryButtonCommand(QObject* command, const QVariant& parameter = {});

    bool IsOpen() const { return _isOpen; }
    QQuickItem* Overlay() const { return _overlay; }
    QQuickItem* PrimaryButton() const { return _primaryButton; }
    QQuickItem* SecondaryButton() const { return _secondaryButton; }

    // Shows the dialog over the window and completes with the result of this showing.
    QCoro::Task<ContentDialogResult> ShowAsync();
    // For markup: shows the dialog; the result arrives with Closed.
    Q_INVOKABLE void Show();
    // Closes the open dialog with None.
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void OnCanceled();
    // Presses a button as a click does.
    Q_INVOKABLE void PressPrimaryButton();
    Q_INVOKABLE void PressSecondaryButton();

    // The dialog open at the moment (the latest shown), if any.
    static CustomContentDialog* CurrentOpenDialog();
    // Closes every dialog still open (as a cancel), when the window that shows them goes away.
    static void CloseAllOpen();
    // The window dialogs open over when they are not part of one; the first window otherwise.
    static void SetDefaultWindow(QQuickWindow* window);
    static QQuickWindow* DefaultWindow();

signals:
    void TitleChanged();
    void ContentChanged();
    void PrimaryButtonTextChanged();
    void SecondaryButtonTextChanged();
    void ButtonsEnabledChanged();
    void CommandsChanged();
    void TemplateChanged();
    void IsOpenChanged();
    void Opened();
    void PrimaryButtonClick(Qorvalynx::Controls::CustomContentDialogButtonClickEventArgs* args);
    void SecondaryButtonClick(Qorvalynx::Controls::CustomContentDialogButtonClickEventArgs* args);
    void Closing(Qorvalynx::Controls::CustomContentDialogClosingEventArgs* args);
    void Closed(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnPrimaryButtonClicked();
    void OnSecondaryButtonClicked();

private:
    void OnApplyTemplate();
    void ApplyButtonText(QQuickItem* button, const QString& text);
    void ApplyTitle();
    void ApplyContent();
    void AnnounceOpened();
    void ApplyEnabled();
    void WireButtons();
    void UpdateOverlaySize();
    QQuickWindow* TargetWindow() const;
    void CloseWithResult(ContentDialogResult result);
    void PressButton(bool primary);

    QVariant _title;
    QPointer<QQuickItem> _content;
    // The item that had the keyboard when the dialog opened: it has it again when the dialog closes.
    QPointer<QQuickItem> _returnFocusTo;
    QString _primaryButtonText;
    QString _secondaryButtonText;
    QPointer<QObject> _primaryButtonCommand;
    QVariant _primaryButtonCommandParameter;
    QPointer<QObject> _secondaryButtonCommand;
    QVariant _secondaryButtonCommandParameter;
    bool _isPrimaryButtonEnabled = true;
    bool _isSecondaryButtonEnabled = true;
    QPointer<QQmlComponent> _template;
    QPointer<QQmlComponent> _defaultTemplate;

    QPointer<QQuickItem> _overlay;
    QPointer<QQuickItem> _titleContentPresenter;
    QPointer<QQuickItem> _contentContentPresenter;
    QPointer<QQuickItem> _primaryButton;
    QPointer<QQuickItem> _secondaryButton;
    bool _primaryWired = false;
    bool _secondaryWired = false;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _widthConnection;
    QMetaObject::Connection _heightConnection;
    bool _isOpen = false;
    AsyncCompletion<ContentDialogResult> _completion;
};

} // namespace Qorvalynx::Controls
