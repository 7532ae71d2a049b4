/*
 * Creates the database from nothing and compares what SQLite reports about each table with the
 * expected schema. A mismatch in a name, type, key or column order shows up as two differing
 * strings, under the table's name.
 */
#include "DatabaseTestSupport.h"
#include "SchemaSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;
using Qorvalynx::Tests::TempDatabase;

namespace {

TEST(Schema, FreshFolderGetsEveryTableWithItsColumnsTypesAndKey)
{
    TempDatabase db;
    // Opening the context alone leaves no file behind; the file appears once the tables are
    // created.
    EXPECT_FALSE(QFile::exists(db.Path()));
    Qorvalynx::Tests::CreateAllTables(db.Context);
    EXPECT_TRUE(db.Path().endsWith(u"/qorvDB.sqlite"_s));
    EXPECT_TRUE(QFile::exists(db.Path()));

    for (const auto& expected : Qorvalynx::Tests::ExpectedSchema()) {
        SCOPED_TRACE(expected.Name.toStdString());
        const auto rows = db.Connection()->QueryAll(
            u"SELECT name, type, pk, \"notnull\" FROM pragma_table_info(?1)"_s, {expected.Name});
        QStringList columns;
        for (const auto& row : rows) {
            const QString name = Qorvalynx::Database::ToText(row[0]);
            const QString type = Qorvalynx::Database::ToText(row[1]);
            const bool key = Qorvalynx::Database::ToInt64(row[2]) != 0;
            columns << name + u' ' + type + (key ? u" key"_s : QString());
            if (key) {
                EXPECT_EQ(Qorvalynx::Database::ToInt64(row[3]), 1) << "key not declared not null";
            }
        }
        // SQLite reports the standard type names in its own spelling ("INTEGER").
        EXPECT_EQ(columns.join(u", "_s).toLower().toStdString(), expected.Columns.join(u", "_s).toLower().toStdString());
    }
}

} // namespace
