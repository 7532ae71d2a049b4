/*
 * Carries the details of a navigation to page hooks and QML handlers, as objects whose properties
 * markup can read. One type travels ahead of the navigation and brings a writable cancel flag back
 * to the sender; the others only report, either a finished step or an entry taken off the stack.
 * The objects they refer to are held through QPointer, so a page destroyed in the meantime reads
 * as null instead of leaving a dangling pointer.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

class CustomPage;

// How a navigation moves through the page stack.
class NavigationModes : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationMode)
    QML_UNCREATABLE("enumeration only")
public:
    // Nested in a QObject class so that QML can reach the values by name.
    enum Mode { New = 0, Back = 1, Forward = 2, Refresh = 3 };
    Q_ENUM(Mode)
};
using NavigationMode = NavigationModes::Mode;

// Raised before a navigation; a subscriber may set Cancel to keep the current page.
class CustomNavigatingCancelEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(QObject* content READ Content CONSTANT)
    Q_PROPERTY(int navigationMode READ NavigationModeValue CONSTANT)
    Q_PROPERTY(QString sourcePageType READ SourcePageType CONSTANT)
    Q_PROPERTY(QVariant parameter READ Parameter CONSTANT)
public:
    CustomNavigatingCancelEventArgs(QObject* content, NavigationMode mode, QString sourcePageType,
                                    QVariant parameter)
        : _content(content), _mode(mode), _sourcePageType(std::move(sourcePageType)),
          _parameter(std::move(parameter))
    {
    }

    bool Cancel() const { return _cancel; }
    // The last write wins: a later subscriber can set the flag back to false after an earlier one
    // asked to cancel.
    void SetCancel(bool cancel) { _cancel = cancel; }
    QObject* Content() const { return _content; }
    NavigationMode Mode() const { return _mode; }
    // Hands the mode to QML as a plain number, so going back reads as 1 and can be compared with
    // NavigationMode.Back.
    int NavigationModeValue() const { return _mode; }
    QString SourcePageType() const { return _sourcePageType; }
    QVariant Parameter() const { return _parameter; }

private:
    bool _cancel = false;
    QPointer<QObject> _content;
    NavigationMode _mode;
    QString _sourcePageType;
    QVariant _parameter;
};

// Describes a completed step of a navigation (the page navigated to or from).
class CustomNavigationEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* content READ Content CONSTANT)
    Q_PROPERTY(int navigationMode READ NavigationModeValue CONSTANT)
    Q_PROPERTY(QString sourcePageType READ SourcePageType CONSTANT)
    Q_PROPERTY(QVariant parameter READ Parameter CONSTANT)
public:
    // There are no setters, so what is passed here stays fixed, in keeping with the CONSTANT
    // properties.
    CustomNavigationEventArgs(QObject* content, NavigationMode mode, QString sourcePageType,
                              QVariant parameter)
        : _content(content), _mode(mode), _sourcePageType(std::move(sourcePageType)),
          _parameter(std::move(parameter))
    {
    }

    QObject* Content() const { return _content; }
    NavigationMode Mode() const { return _mode; }
    int NavigationModeValue() const { return _mode; }
    QString SourcePageType() const { return _sourcePageType; }
    QVariant Parameter() const { return _parameter; }

private:
    QPointer<QObject> _content;
    NavigationMode _mode;
    QString _sourcePageType;
    QVariant _parameter;
};

// Raised for every entry that leaves the page stack; Page is none when the entry held no page.
class PageRemovedFromStackEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* page READ PageObject CONSTANT)
public:
    explicit PageRemovedFromStackEventArgs(CustomPage* page);
    CustomPage* Page() const { return _page; }
    // Defined in a source file because converting to QObject needs the full CustomPage class, and
    // CustomPage.h itself includes this header.
    QObject* PageObject() const;

private:
    QPointer<CustomPage> _page;
};

} // namespace Qorvalynx::Controls
