#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Qorvalynx::Infrastructure {

// Name-value entries in the order they were added; a name may occur several times and is
// looked up without regard to case.
class NameValueCollection
{
public:
    void Add(const QString& name, const QString& value) { _entries.append({name, value}); }

    qsizetype Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.isEmpty(); }
    const QList<QPair<QString, QString>>& Entries() const { return _entries; }

    // Every value of the name, in order.
    QStringList GetValues(const QString& name) const
    {
        QStringList values;
        for (const auto& [key, value] : _entries) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                values.append(value);
        }
        return values;
    }

    // The values of the name joined by commas; a null text when the name is absent.
    QString Get(const QString& name) const
    {
        const QStringList values = GetValues(name);
        return values.isEmpty() ? QString() : values.join(u',');
    }

private:
    QList<QPair<QString, QString>> _entries;
};

} // namespace Qorvalynx::Infrastructure
