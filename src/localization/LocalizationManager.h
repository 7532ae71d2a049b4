#pragma once

#include "localization/StringId.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Qorvalynx::Localization {

// One row of a lookup table: a text the service delivers and the key (or two keys, whose
// texts are joined with " - ") of its localized text.
struct LookupRow
{
    std::u16string_view ServiceText;
    std::array<StringId, 2> Keys;
    std::uint8_t KeyCount;
};

// Base of the lookup tables that turn texts delivered by the service into localized texts.
// Filled once by the table's Initialize, then only read (safe from any number of threads).
class LocalizationManager
{
public:
    virtual ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Null gives null. A text the table holds (exact, case-sensitive match) gives its
    // localized text unless that is null; any other text comes back unchanged.
    QString Get(const QString& text) const;
    qsizetype Count() const { return _dict.size(); }

    // Creates a table and fills it before anyone can see it.
    template <class Table>
    static std::unique_ptr<Table> Create()
    {
        auto table = std::make_unique<Table>();
        static_cast<LocalizationManager&>(*table).Initialize();
        return table;
    }

protected:
    LocalizationManager() = default;

    virtual void Initialize() = 0;
    // Stores a pair; a pair already held for the same service text is replaced.
    void Add(const QString& serviceText, const QString& localizedText);
    // Adds the rows in order, each with the current text of its key(s).
    void AddRows(std::span<const LookupRow> rows);

private:
    QHash<QString, QString> _dict;
};

} // namespace Qorvalynx::Localization
