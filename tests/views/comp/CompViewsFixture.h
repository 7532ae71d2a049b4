#pragma once

#include "viewmodels/competitions/CompetitionTestFixture.h"

#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"
#include "views/View.h"
#include "views/ViewLocator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace Qorvalynx::Tests::CompViews {

// The competition fixture plus a QML engine and a shown window: views are located for their view
// models by name and shown at a given size; any QML warning fails the test.
class CompViewsFixture : public Competitions::CompetitionFixture
{
protected:
    void SetUp() override
    {
        CompetitionFixture::SetUp();
        ViewModels::ViewModel::SetStrings(&strings);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(), [this](const QList<QQmlError>& errors) {
            for (const auto& error : errors) {
                // Pictures the fake service names cannot be fetched here; a failed picture is no
                // fault of the markup.
                if (error.description().contains(QStringLiteral("QQuickImage:")))
                    continue;
                warnings.append(error.toString());
            }
        });
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        for (auto& view : views)
            delete view.data();
        views.clear();
        window.reset();
        engine.reset();
        ViewModels::ViewModel::SetStrings(nullptr);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        CompetitionFixture::TearDown();
    }

    // The view paired with the view model, in the window, with the view model as its data context.
    QQuickItem* Show(QObject* viewModel, QSizeF size = { 400, 800 })
    {
        QQuickItem* view = nullptr;
        try {
            view = Views::ViewLocator::LocateForModel(viewModel, engine.get());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return nullptr;
        }
        if (!view) {
            ADD_FAILURE() << "no view for " << viewModel->metaObject()->className();
            return nullptr;
        }
        views.append(view);
        view->setParentItem(window->contentItem());
        view->setSize(size);
        Views::SetDataContext(view, viewModel);
        Settle();
        return view;
    }

    // An object of markup, with the window's content as its visual parent when it is an item.
    QObject* Create(const QByteArray& markup)
    {
        QQmlComponent component(engine.get());
        component.setData(markup, QUrl(QStringLiteral("qrc:/CompViewsScene.qml")));
        QObject* created = component.create();
        if (!created) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        if (auto* item = qobject_cast<QQuickItem*>(created)) {
            item->setParentItem(window->contentItem());
            views.append(item);
        }
        return created;
    }

    // Lets layout, polish and queued work run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(10);
            QCoreApplication::processEvents();
        }
    }

    // The shown items under the root (the root included) whose objectName is the name, in visual
    // order: rows of a list by their position.
    static QList<QQuickItem*> Find(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item || !item->isVisible())
                return;
            if (item->objectName() == name)
                found.append(item);
            for (auto* child : item->childItems())
                walk(child);
        };
        walk(root);
        std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return found;
    }

    static QQuickItem* FindOne(QQuickItem* root, const QString& name)
    {
        const auto found = Find(root, name);
        return found.isEmpty() ? nullptr : found.front();
    }

    static QString Text(QQuickItem* root, const QString& name)
    {
        auto* item = FindOne(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    // The template names of a list's shown rows, top to bottom.
    static QStringList RowTemplates(QQuickItem* list, const QStringList& names)
    {
        QList<QQuickItem*> rows;
        for (const auto& name : names)
            rows += Find(list, name);
        std::stable_sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList result;
        for (auto* row : rows)
            result.append(row->objectName());
        return result;
    }

    Localization::BindableStrings strings;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QList<QPointer<QQuickItem>> views;
    QStringList warnings;
};

} // namespace Qorvalynx::Tests::CompViews
