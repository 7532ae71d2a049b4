#pragma once

#include "data/database/DbValue.h"
#include "data/database/SqliteConnection.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

namespace Qorvalynx::Database {

// Conversions between a member type of a row and a bound value.
inline DbValue ToDbValue(int value) { return DbValue(qint64(value)); }
inline DbValue ToDbValue(qint64 value) { return DbValue(value); }
inline DbValue ToDbValue(bool value) { return DbValue(qint64(value ? 1 : 0)); }
inline DbValue ToDbValue(const QString& value) { return DbValue(value); }

template <class T>
T FromDbValue(const DbValue& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return ToInt64(value) != 0;
    else if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(ToInt64(value));
    else if constexpr (std::is_same_v<T, qint64>)
        return ToInt64(value);
    else
        return ToText(value);
}

// Declared SQL type of a member type: 32-bit integers and booleans "integer", 64-bit
// integers "bigint", texts "varchar".
template <class T>
QString DeclaredType()
{
    using namespace Qt::StringLiterals;
    if constexpr (std::is_same_v<T, qint64>)
        return u"bigint"_s;
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
        return u"integer"_s;
    else {
        static_assert(std::is_same_v<T, QString>, "unsupported column type");
        return u"varchar"_s;
    }
}

template <class Row>
struct ColumnDescriptor
{
    QString Name;
    QString Type;
    bool IsKey = false;
    std::function<DbValue(const Row&)> Get;
    std::function<void(Row&, const DbValue&)> Set;
};

// A column bound to a member of the row.
template <class Row, class T>
ColumnDescriptor<Row> Column(const QString& name, T Row::*member, bool isKey = false)
{
    return ColumnDescriptor<Row>{
        name, DeclaredType<T>(), isKey,
        [member](const Row& row) { return ToDbValue(row.*member); },
        [member](Row& row, const DbValue& value) { row.*member = FromDbValue<T>(value); }};
}

template <class Row, class T>
ColumnDescriptor<Row> KeyColumn(const QString& name, T Row::*member)
{
    return Column(name, member, true);
}

// The table of a row class: its name and its columns in order, and the statements the data
// access runs on it, built once from them. Identifiers come only from these descriptors;
// values are always bound.
template <class Row>
class TableDescriptor
{
public:
    TableDescriptor(QString name, std::vector<ColumnDescriptor<Row>> columns)
        : _name(std::move(name))
        , _columns(std::move(columns))
    {
        using namespace Qt::StringLiterals;
        const QString table = SqliteConnection::QuoteIdentifier(_name);
        QStringList definitions, names, placeholders;
        for (size_t i = 0; i < _columns.size(); ++i) {
            const auto& column = _columns[i];
            if (column.IsKey)
                _keyIndex = int(i);
            definitions << ColumnDefinition(column);
            names << SqliteConnection::QuoteIdentifier(column.Name);
            placeholders << u"?%1"_s.arg(i + 1);
        }
        Q_ASSERT(_keyIndex >= 0);
        const QString key = SqliteConnection::QuoteIdentifier(_columns[size_t(_keyIndex)].Name);
        const QString list = names.join(u", "_s);
        _createSql = u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(table, definitions.join(u", "_s));
        _selectAllSql = u"SELECT %1 FROM %2"_s.arg(list, table);
        _selectByKeySql = u"SELECT %1 FROM %2 WHERE %3 = ?1"_s.arg(list, table, key);
        _insertOrReplaceSql = u"INSERT OR REPLACE INTO %1 (%2) VALUES (%3)"_s.arg(table, list, placeholders.join(u", "_s));
        _deleteByKeySql = u"DELETE FROM %1 WHERE %2 = ?1"_s.arg(table, key);
        _deleteAllSql = u"DELETE FROM %1"_s.arg(table);
        _countSql = u"SELECT count(*) FROM %1"_s.arg(table);
    }

    const QString& Name() const { return _name; }
    const std::vector<ColumnDescriptor<Row>>& Columns() const { return _columns; }
    const ColumnDescriptor<Row>& Key() const { return _columns[size_t(_keyIndex)]; }

    static QString ColumnDefinition(const ColumnDescriptor<Row>& column)
    {
        using namespace Qt::StringLiterals;
        QString definition = SqliteConnection::QuoteIdentifier(column.Name) + u' ' + column.Type;
        if (column.IsKey)
            definition += u" primary key not null"_s;
        return definition;
    }

    const QString& CreateSql() const { return _createSql; }
    const QString& SelectAllSql() const { return _selectAllSql; }
    const QString& SelectByKeySql() const { return _selectByKeySql; }
    const QString& InsertOrReplaceSql() const { return _insertOrReplaceSql; }
    const QString& DeleteByKeySql() const { return _deleteByKeySql; }
    const QString& DeleteAllSql() const { return _deleteAllSql; }
    const QString& CountSql() const { return _countSql; }

    Row FromValues(const DbValues& values) const
    {
        Row row{};
        for (size_t i = 0; i < _columns.size() && i < values.size(); ++i)
            _columns[i].Set(row, values[i]);
        return row;
    }

    DbValues ToValues(const Row& row) const
    {
        DbValues values;
        values.reserve(_columns.size());
        for (const auto& column : _columns)
            values.push_back(column.Get(row));
        return values;
    }

    // Creates the table when missing and adds the columns an older file lacks; nothing is
    // dropped or changed.
    void Ensure(SqliteConnection& connection) const
    {
        using namespace Qt::StringLiterals;
        auto lock = connection.Lock();
        connection.Execute(_createSql);
        const QStringList existing = connection.ColumnNames(_name);
        for (const auto& column : _columns) {
            if (existing.contains(column.Name, Qt::CaseInsensitive))
                continue;
            // SQLite cannot add a key column; the key is part of every table from its creation.
            ColumnDescriptor<Row> plain = column;
            plain.IsKey = false;
            connection.Execute(u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(SqliteConnection::QuoteIdentifier(_name),
                                                                     ColumnDefinition(plain)));
        }
    }

private:
    QString _name;
    std::vector<ColumnDescriptor<Row>> _columns;
    int _keyIndex = -1;
    QString _createSql, _selectAllSql, _selectByKeySql, _insertOrReplaceSql, _deleteByKeySql, _deleteAllSql, _countSql;
};

// The contract of every stored row: a key of KeyType, the last-write time in Unix seconds,
// and the table descriptor of its class.
template <class Row>
concept EntityModel = requires(Row row) {
    typename Row::KeyType;
    { row.PrimaryKey } -> std::convertible_to<typename Row::KeyType>;
    { row.LastUpdatedTimestamp } -> std::convertible_to<qint64>;
    { Row::Table() } -> std::same_as<const TableDescriptor<Row>&>;
};

} // namespace Qorvalynx::Database
