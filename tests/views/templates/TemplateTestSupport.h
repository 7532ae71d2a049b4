/*
 * Gives tests a base that puts QML row templates into a real window and reads back what they show.
 * A test calls Show to build a template and hand it an item, then uses the static helpers to find
 * elements by object name. SetUp has to run first, since it provides the view models' strings and
 * the engine's import path.
 */
#pragma once

#include "viewmodels/items/ItemsTestFixture.h"

#include "api/model/Category.h"
#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

namespace Qorvalynx::Tests {

// The list items' services over fakes, plus a QML engine and a window to show row templates in.
// Any QML warning fails the test.
class TemplateTest : public ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        _strings = std::make_unique<Localization::BindableStrings>();
        ViewModels::ViewModel::SetStrings(_strings.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings) {
                // Pictures the package does not ship (flags, logos) are not the templates' fault.
                if (warning.description().contains(QStringLiteral("Cannot open")))
                    continue;
                // The flag is read when a warning arrives, so a test must set it before the step
                // that warns.
                if (!expectWarnings)
                    ADD_FAILURE() << "QML warning: " << warning.toString().toStdString();
                warningsSeen.push_back(warning.toString());
            }
        });
        window.resize(480, 640);
    }

    void TearDown() override
    {
        // The rows go while the strings and services are still there, so no living binding meets
        // the null set next.
        rows.clear();
        ViewModels::ViewModel::SetStrings(nullptr);
        ItemsTest::TearDown();
    }

    // A template of the resources module in the window: `TemplateName { width: 420 }`.
    QQuickItem* Show(const QString& templateName, QObject* item = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport Qorvalynx.Resources\n" + templateName + " { width: 420 }").toUtf8(),
                          QUrl(QStringLiteral("qrc:/TemplateScene.qml")));
        auto* row = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(row) << component.errorString().toStdString();
        // EXPECT_TRUE records the failure but does not stop, so the null has to be handled here.
        if (!row)
            return nullptr;
        // The fixture owns the row; the returned pointer is valid until TearDown.
        rows.emplace_back(row);
        row->setParentItem(window.contentItem());
        if (item)
            row->setProperty("item", QVariant::fromValue(item));
        return row;
    }

    // A missing element fails the test and gives null; the helpers below then return an empty
    // value instead of following it.
    static QQuickItem* Part(QQuickItem* row, const char* name)
    {
        auto* part = row->findChild<QQuickItem*>(QString::fromLatin1(name));
        EXPECT_TRUE(part) << "no element " << name;
        return part;
    }
    static QString TextOf(QQuickItem* row, const char* name)
    {
        auto* part = Part(row, name);
        return part ? part->property("text").toString() : QString();
    }
    static bool Shown(QQuickItem* row, const char* name)
    {
        auto* part = Part(row, name);
        // Visibility includes the ancestors: an element inside a hidden parent counts as not
        // shown.
        return part && part->isVisible();
    }
    static QColor ColorOf(QQuickItem* row, const char* name)
    {
        auto* part = Part(row, name);
        return part ? part->property("color").value<QColor>() : QColor();
    }

    // Members are destroyed in reverse order, so the engine outlives the window and the rows.
    QQmlEngine engine;
    QQuickWindow window;
    std::vector<std::unique_ptr<QQuickItem>> rows;
    bool expectWarnings = false;
    QStringList warningsSeen;

private:
    std::unique_ptr<Localization::BindableStrings> _strings;
};

} // namespace Qorvalynx::Tests
