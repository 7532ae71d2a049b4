/*
 * Keeps one process-wide table from a view's type name to its QML file, filled from the generated
 * list on first use; lookups, changes and listings all go through Table().
 */
#include "views/ViewRegistry.h"

#include <mutex>

namespace Qorvalynx::Views {

QHash<QString, QUrl>& ViewRegistry::Table()
{
    static QHash<QString, QUrl> table = [] {
        QHash<QString, QUrl> files;
        const auto generated = GeneratedViewFiles();
        for (const auto& [name, source] : generated)
            files.insert(name, QUrl(source));
        return files;
    }();
    return table;
}

QString ViewRegistry::TypeName(const QString& fullName)
{
    return fullName.section(u'.', -1);
}

std::optional<ViewType> ViewRegistry::Find(const QString& fullName)
{
    // The added dot stops a longer module name such as Qorvalynx.ViewsExtra from matching.
    if (!fullName.startsWith(ModuleName + u'.'))
        return std::nullopt;
    const auto& table = Table();
    auto it = table.constFind(TypeName(fullName));
    if (it == table.cend())
        return std::nullopt;
    // Answers with the name as asked, so its middle segments survive.
    return ViewType{fullName, it.value()};
}

void ViewRegistry::Register(const QString& fullName, const QUrl& source)
{
    Table().insert(TypeName(fullName), source);
}

void ViewRegistry::Unregister(const QString& fullName)
{
    Table().remove(TypeName(fullName));
}

QList<ViewType> ViewRegistry::All()
{
    QList<ViewType> views;
    const auto& table = Table();
    // QHash has no defined order, so the resulting list has none either.
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        views << ViewType{ModuleName + u'.' + it.key(), it.value()};
    return views;
}

} // namespace Qorvalynx::Views
