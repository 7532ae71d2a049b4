#pragma once

// Reads the project's language and table files, so tests can hold the generated code
// against the data it was generated from.

#include "localization/ResourceContext.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <utility>
#include <vector>

namespace Qorvalynx::Localization::Testing {

// Lines of a tab-separated data file, comments and blank lines left out.
inline std::vector<QStringList> ReadTsv(const QString& path)
{
    std::vector<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        rows.push_back(line.split(u'\t'));
    }
    return rows;
}

inline QString DataDir()
{
    return QStringLiteral(QORV_LOCALIZATION_DATA_DIR);
}

// (key, English text) in file order.
inline std::vector<std::pair<QString, QString>> EnglishTexts()
{
    std::vector<std::pair<QString, QString>> texts;
    for (const QStringList& row : ReadTsv(DataDir() + QStringLiteral("/strings/en.tsv")))
        texts.emplace_back(row.value(0), row.mid(1).join(u'\t'));
    return texts;
}

// Table name -> its rows (delivered text, key[, key]).
inline std::vector<std::pair<QString, std::vector<QStringList>>> TableFiles()
{
    std::vector<std::pair<QString, std::vector<QStringList>>> tables;
    const QDir dir(DataDir() + QStringLiteral("/tables"));
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        tables.emplace_back(name.chopped(4), ReadTsv(dir.filePath(name)));
    return tables;
}

// Puts the language back to English when a test ends, whatever it switched to.
struct LanguageGuard
{
    LanguageGuard() = default;
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
    ~LanguageGuard() { ResourceContext::SetLanguage(QStringLiteral("en")); }
};

} // namespace Qorvalynx::Localization::Testing
