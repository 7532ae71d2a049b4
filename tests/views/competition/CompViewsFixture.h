#pragma once

#include "viewmodels/competition/CompetitionTestFixture.h"

#include "common/ViewTestHost.h"

#include <functional>
#include <memory>

namespace Qorvalynx::Tests::CompViews {

// The competition fixture plus the shared view-test host: views are located for their view models
// by name and shown at a given size; any QML warning fails the test.
class CompViewsFixture : public Competitions::CompetitionFixture
{
protected:
    void SetUp() override
    {
        CompetitionFixture::SetUp();
        ViewModels::ViewModel::SetStrings(&strings);
        host = std::make_unique<ViewTestHost>(QSize(400, 800));
    }

    void TearDown() override
    {
        const QString warnings = host->Finish();
        host.reset();
        ViewModels::ViewModel::SetStrings(nullptr);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
        CompetitionFixture::TearDown();
    }

    // The view paired with the view model, in the window, with the view model as its data context.
    QQuickItem* Show(QObject* viewModel, QSizeF size = { 400, 800 })
    {
        QQuickItem* view = host->ShowView(viewModel, size);
        if (view)
            Settle();
        return view;
    }

    // An object of markup, with the window's content as its visual parent when it is an item.
    QObject* Create(const QByteArray& markup) { return host->Create(markup, QStringLiteral("CompViewsScene.qml")); }

    // Lets layout, polish and queued work run.
    static void Settle() { ViewTestHost::Settle(); }

    // The shown items under the root (the root included) whose objectName is the name, in visual
    // order: rows of a list by their position.
    static QList<QQuickItem*> Find(QQuickItem* root, const QString& name) { return ViewTestHost::FindShown(root, name); }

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
        ViewTestHost::SortTopToBottom(rows);
        QStringList result;
        for (auto* row : rows)
            result.append(row->objectName());
        return result;
    }

    Localization::BindableStrings strings;
    std::unique_ptr<ViewTestHost> host;
};

} // namespace Qorvalynx::Tests::CompViews
