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

std::optional<ViewType> ViewRegistry::Find(const QString& fullName)
{
    const auto& table = Table();
    auto it = table.constFind(fullName);
    if (it == table.cend())
        return std::nullopt;
    return ViewType{it.key(), it.value()};
}

void ViewRegistry::Register(const QString& fullName, const QUrl& source)
{
    Table().insert(fullName, source);
}

void ViewRegistry::Unregister(const QString& fullName)
{
    Table().remove(fullName);
}

QList<ViewType> ViewRegistry::All()
{
    QList<ViewType> views;
    const auto& table = Table();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        views << ViewType{it.key(), it.value()};
    return views;
}

} // namespace Qorvalynx::Views
