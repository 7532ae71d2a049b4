#pragma once

#include "common/WaitUntil.h"

#include "controls/images/PackageUrlInterceptor.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"
#include "localization/LocalizationQml.h"
#include "views/View.h"
#include "views/ViewLocator.h"

#include <QAnyStringView>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Qorvalynx::Tests {

// What every view test stands on: a QML engine set up as the application sets it up (the modules
// of the resources, package addresses, the texts markup binds), a window to show views, rows and
// markup in, and a record of every QML warning. A fixture makes one in SetUp and drops it in
// TearDown, before the services the views use go away; a test ends by expecting no warning.
class ViewTestHost
{
public:
    // Warnings whose text holds one of these are not recorded: the pictures that the fake services
    // name do not exist, and a picture that cannot open is no fault of the markup.
    static QStringList PictureWarnings() { return { QStringLiteral("QQuickImage:") }; }

    explicit ViewTestHost(QSize size = { 480, 900 }, bool show = true, QStringList ignored = PictureWarnings())
        : _ignored(std::move(ignored))
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        Controls::PackageUrlInterceptor::Install(&engine);
        Localization::RegisterQmlTypes();
        if (!qobject_cast<Localization::BindableStrings*>(ViewModels::ViewModel::Strings())) {
            static Localization::BindableStrings* const strings = new Localization::BindableStrings;
            ViewModels::ViewModel::SetStrings(strings);
        }
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [this](const QList<QQmlError>& errors) {
            for (const auto& error : errors) {
                const QString description = error.description();
                if (std::any_of(_ignored.cbegin(), _ignored.cend(), [&](const QString& text) { return description.contains(text); }))
                    continue;
                warnings << error.toString();
                if (onWarning)
                    onWarning(error.toString());
            }
        });
        window.resize(size);
        if (show) {
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
    }

    ViewTestHost(const ViewTestHost&) = delete;
    ViewTestHost& operator=(const ViewTestHost&) = delete;

    // The views and objects made here go before the window and the engine; running animations
    // (a switch's handle, a page's pane) end with them.
    ~ViewTestHost()
    {
        window.hide();
        Clear();
    }

    // Drops every view and object made here, before what they show goes.
    void Clear()
    {
        for (auto& object : _created) {
            if (auto* item = qobject_cast<QQuickItem*>(object.data()))
                item->setParentItem(nullptr);
            delete object.data();
        }
        _created.clear();
        Pump();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Pump();
    }

    // Whether a view gets its data context before it is put into the window or after: views that
    // act once when they first come into a window see the one or the other.
    enum class Context { AfterPlacing, BeforePlacing };

    // The view paired with the view model by name, as the application finds it, with the view
    // model as its data context, in the window at the size given (the window's when none).
    QQuickItem* ShowView(QObject* viewModel, QSizeF size = {}, Context context = Context::AfterPlacing)
    {
        QQuickItem* view = nullptr;
        try {
            view = Views::ViewLocator::LocateForModel(viewModel, &engine);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return nullptr;
        }
        if (!view) {
            ADD_FAILURE() << "no view for " << viewModel->metaObject()->className();
            return nullptr;
        }
        if (context == Context::BeforePlacing)
            Qorvalynx::Infrastructure::ViewModelBinder::Bind(viewModel, view);
        Place(view, size);
        if (context == Context::AfterPlacing)
            Qorvalynx::Infrastructure::ViewModelBinder::Bind(viewModel, view);
        return view;
    }

    // An object of the markup, kept until the host goes; an item is put into the window.
    QObject* Create(const QByteArray& markup, const QString& sceneName = QStringLiteral("ViewTestScene.qml"))
    {
        QQmlComponent component(&engine);
        component.setData(markup, QUrl(QStringLiteral("qrc:/") + sceneName));
        QObject* created = component.create();
        if (!created) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        if (auto* item = qobject_cast<QQuickItem*>(created))
            item->setParentItem(window.contentItem());
        _created.append(created);
        return created;
    }

    // A row template of the resources module on its own (`Name { width: … }`; no width when it is
    // 0), showing the item.
    QQuickItem* ShowTemplate(const QString& templateName, QObject* item, qreal width = 420)
    {
        const QString size = width > 0 ? QStringLiteral("width: ") + QString::number(width) : QString();
        auto* row = qobject_cast<QQuickItem*>(Create(
            ("import QtQuick\nimport Qorvalynx.Resources\n" + templateName + " { " + size + " }\n").toUtf8(), QStringLiteral("TemplateScene.qml")));
        if (row && item)
            row->setProperty("item", QVariant::fromValue(item));
        return row;
    }

    // An item made elsewhere, in the window at the size given (the window's when none), kept
    // until the host goes.
    void Place(QQuickItem* item, QSizeF size = {})
    {
        _created.append(item);
        item->setParentItem(window.contentItem());
        item->setSize(size.isEmpty() ? QSizeF(window.size()) : size);
    }

    // Drops an object made here before the host goes.
    void Destroy(QObject* object)
    {
        _created.removeAll(object);
        delete object;
    }

    // Drops every view and object made here and hands back the warnings recorded, those that
    // going away raised included, one a line.
    QString Finish()
    {
        Clear();
        return warnings.join(u'\n');
    }

    // Lets queued work, layout and polish run.
    static void Pump(int rounds = 20)
    {
        for (int i = 0; i < rounds; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Lets loads that take a few turns of the event loop (pictures, timers of 0 ms) finish too.
    static void Settle(int rounds = 5)
    {
        for (int i = 0; i < rounds; ++i) {
            QTest::qWait(10);
            QCoreApplication::processEvents();
        }
    }

    // The first item of that name below `from` in the visual tree, nearer ones first (rows that
    // lists and repeaters make are not QObject children of their list).
    static QQuickItem* FindItem(QQuickItem* from, const QString& name)
    {
        if (!from)
            return nullptr;
        const auto children = from->childItems();
        for (auto* child : children) {
            if (child->objectName() == name)
                return child;
        }
        for (auto* child : children) {
            if (auto* found = FindItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Every item of that name below `from` in the visual tree, in tree order.
    static QList<QQuickItem*> FindItems(QQuickItem* from, const QString& name)
    {
        QList<QQuickItem*> found;
        ForEachItem(from, [&](QQuickItem* item) {
            if (item != from && item->objectName() == name)
                found << item;
        });
        return found;
    }

    // Visits the item and everything below it in the visual tree, in tree order.
    static void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
    {
        if (!root)
            return;
        visit(root);
        const auto children = root->childItems();
        for (QQuickItem* child : children)
            ForEachItem(child, visit);
    }

    // The shown items at and below the root whose name is the name, top to bottom (what is hidden,
    // and everything under it, left out).
    static QList<QQuickItem*> FindShown(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item || !item->isVisible())
                return;
            if (item->objectName() == name)
                found.append(item);
            const auto children = item->childItems();
            for (auto* child : children)
                walk(child);
        };
        walk(root);
        SortTopToBottom(found);
        return found;
    }

    // Items in the order a person reads them down the window.
    static void SortTopToBottom(QList<QQuickItem*>& items)
    {
        std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
    }

    // The template a row was made from: the QML type of its file ("SearchTeamTemplate").
    static QString TemplateOf(const QObject* row)
    {
        const QString name = QString::fromLatin1(row->metaObject()->className());
        const int cut = name.indexOf(QStringLiteral("_QML"));
        return cut < 0 ? name : name.left(cut);
    }

    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    // Told of each warning as it is recorded (a test that fails at once rather than at its end).
    std::function<void(const QString&)> onWarning;

private:
    QStringList _ignored;
    QList<QPointer<QObject>> _created;
};

// The element of that name below `root`: in the visual tree first, nearer ones first (rows that lists
// make are not QObject children of their list), then among the QObject children (what a popup or
// a non-visual object holds). Null when there is none.
inline QObject* FindNamed(QObject* root, QAnyStringView name)
{
    if (!root)
        return nullptr;
    const QString wanted = name.toString();
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        if (auto* found = ViewTestHost::FindItem(item, wanted))
            return found;
    }
    return root->findChild<QObject*>(wanted);
}

// The text that the element of that name below `root` shows. A missing element fails the test.
inline QString TextOf(QObject* root, QAnyStringView name)
{
    QObject* element = FindNamed(root, name);
    if (!element) {
        ADD_FAILURE() << "no element " << name.toString().toStdString();
        return QString();
    }
    return element->property("text").toString();
}

// Whether the item of that name below `root` is shown (it and every item above it visible). A
// missing item fails the test.
inline bool IsShown(QObject* root, QAnyStringView name)
{
    auto* item = qobject_cast<QQuickItem*>(FindNamed(root, name));
    if (!item) {
        ADD_FAILURE() << "no item " << name.toString().toStdString();
        return false;
    }
    return item->isVisible();
}

} // namespace Qorvalynx::Tests
