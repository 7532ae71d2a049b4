/*
 * Plain value types whose fields are exposed through Qt's meta-object system as MEMBER properties,
 * so they can be read and written by name. A PageStackState holds a list of PageEntry values plus
 * a QVariant that can carry a value of a further type.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

namespace SerializationTest {

Q_NAMESPACE

enum class Side
{
    Home = 1,
    Away = 2,
};
Q_ENUM_NS(Side)

struct PageEntry
{
    Q_GADGET
    Q_PROPERTY(QString PageType MEMBER PageType)
    Q_PROPERTY(int ScrollOffset MEMBER ScrollOffset)
    Q_PROPERTY(SerializationTest::Side Side MEMBER Side)

public:
    QString PageType;
    int ScrollOffset = 0;
    // The enum has no enumerator for zero, so the explicit default keeps a new entry on a named
    // value.
    SerializationTest::Side Side = SerializationTest::Side::Home;

    friend bool operator==(const PageEntry&, const PageEntry&) = default;
};

struct PageStackState
{
    Q_GADGET
    Q_PROPERTY(QList<SerializationTest::PageEntry> Pages MEMBER Pages)
    Q_PROPERTY(QVariant Parameter MEMBER Parameter)
    Q_PROPERTY(qint64 SavedAt MEMBER SavedAt)

public:
    QList<PageEntry> Pages;
    QVariant Parameter;
    qint64 SavedAt = 0;
};

// Held only inside a QVariant: the serializer knows it only when told.
struct FilterParameter
{
    Q_GADGET
    Q_PROPERTY(QString Query MEMBER Query)

public:
    QString Query;
};

struct WithObject
{
    Q_GADGET
    Q_PROPERTY(QObject* Owner MEMBER Owner)

public:
    QObject* Owner = nullptr;
};

} // namespace SerializationTest
