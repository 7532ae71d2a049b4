/*
 * Writes a QVariant as nested XML elements and rebuilds it, recursing through maps, lists and
 * gadget properties. The constructor gathers the ids of the types it will accept, and both
 * directions consult that set before handling a value. WriteValue and ReadValue mirror each other:
 * each sorts the type into a kind and switches on it, so a change to the layout of one must be
 * matched in the other. Item counts live in a state object made for each call, which leaves the
 * serializer unchanged while it works.
 */
#include "foundation/helpers/serialization/DataContractSerializer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QTime>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers::Serialization {

namespace {

// The writing and reading halves share these names, so changing one stops documents written
// earlier from being read properly.
const QString SerialValueElement = u"Value"_s;
const QString SerialItemElement = u"Item"_s;
const QString SerialTypeAttribute = u"type"_s;
const QString SerialNilAttribute = u"nil"_s;
const QString SerialKeyAttribute = u"key"_s;
const QString SerialNameAttribute = u"name"_s;

// Picks the branch when checking, writing and reading. A new kind needs a case in each switch:
// without one WriteValue would emit a type but no content, and ReadValue would throw.
enum class SerialKind
{
    Unsupported,
    Scalar,
    Enumeration,
    Map,
    Sequence,
    Gadget,
    Variant,
};

// A type added here also needs a case in SerialScalarFromText. Writing could fall back on
// toString, but reading throws for a type without its own case.
bool IsSerialScalarType(int id)
{
    switch (id) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
        return true;
    default:
        return false;
    }
}

bool IsSerialSequenceType(QMetaType type)
{
    return QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>());
}

// The order settles types that could pass more than one test: a QByteArray is classed as a scalar,
// and a gadget as a gadget, before the sequence test is tried.
SerialKind SerialKindOf(QMetaType type)
{
    if (!type.isValid())
        return SerialKind::Unsupported;
    const int id = type.id();
    if (id == QMetaType::QVariant)
        return SerialKind::Variant;
    if (IsSerialScalarType(id))
        return SerialKind::Scalar;
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash)
        return SerialKind::Map;
    // Pointers are refused because an address means nothing once it is read back.
    if (type.flags() & (QMetaType::PointerToQObject | QMetaType::IsPointer | QMetaType::PointerToGadget))
        return SerialKind::Unsupported;
    if (type.flags() & QMetaType::IsEnumeration)
        return SerialKind::Enumeration;
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject() != nullptr)
        return SerialKind::Gadget;
    if (IsSerialSequenceType(type))
        return SerialKind::Sequence;
    return SerialKind::Unsupported;
}

// Requires a type that passed the sequence test. An empty instance is enough, because the element
// type comes from the container's metadata and not from its contents.
QMetaType SerialSequenceValueType(QMetaType sequenceType)
{
    QVariant empty(sequenceType);
    return empty.view<QSequentialIterable>().metaContainer().valueMetaType();
}

// Ids stay in visiting for the whole walk. That is sound because one false result ends it, so a
// type met again has either passed or is still being decided. For a gadget holding a list of
// itself, the gadget and then the list are entered, and the element type is found already present,
// which ends the recursion.
bool IsSerializableType(QMetaType type, QSet<int>& visiting)
{
    const SerialKind kind = SerialKindOf(type);
    if (kind == SerialKind::Unsupported)
        return false;
    if (kind != SerialKind::Gadget && kind != SerialKind::Sequence)
        return true;
    if (visiting.contains(type.id()))
        return true; // a type that refers to itself is decided by its other members
    visiting.insert(type.id());
    if (kind == SerialKind::Sequence)
        return IsSerializableType(SerialSequenceValueType(type), visiting);
    const QMetaObject* meta = type.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The same two conditions select the properties that WriteValue emits, so a property that
        // is not written cannot make its type unserializable.
        if (property.isStored() && property.isWritable() && !IsSerializableType(property.metaType(), visiting))
            return false;
    }
    return true;
}

QString SerialScalarText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        // The float is widened to double first, so 0.1f is written as 0.10000000149011612, which
        // still reads back as the same float.
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        // Base64 lets bytes that XML text cannot carry, such as zero bytes, pass through
        // unchanged.
        return QString::fromLatin1(value.toByteArray().toBase64());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        // Plain ISODate would drop the milliseconds.
        return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QUrl:
        return value.toUrl().toString(QUrl::FullyEncoded);
    case QMetaType::QUuid:
        return value.toUuid().toString(QUuid::WithoutBraces);
    default:
        return value.toString();
    }
}

// Quotes at most 64 characters, so a huge element does not end up whole in the message.
[[noreturn]] void ThrowSerialUnreadable(QMetaType type, const QString& text)
{
    throw SerializationException(u"The text '%1' is not a value of type '%2'."_s.arg(text.left(64), QString::fromLatin1(type.name())));
}

// The inverse of SerialScalarText. Each case must produce a variant of exactly the requested type
// and set ok to false for text it cannot parse, which ends in a SerializationException below.
QVariant SerialScalarFromText(QMetaType type, const QString& text)
{
    bool ok = true;
    QVariant result;
    switch (type.id()) {
    case QMetaType::Bool:
        ok = text == u"true"_s || text == u"false"_s;
        result = text == u"true"_s;
        break;
    case QMetaType::Int:
        result = text.toInt(&ok);
        break;
    case QMetaType::UInt:
        result = text.toUInt(&ok);
        break;
    case QMetaType::LongLong:
        result = text.toLongLong(&ok);
        break;
    case QMetaType::ULongLong:
        result = text.toULongLong(&ok);
        break;
    case QMetaType::Short:
        // QVariant has no constructor for short, so a plain assignment would store an int under a
        // type name that says otherwise.
        result = QVariant::fromValue(text.toShort(&ok));
        break;
    case QMetaType::UShort:
        result = QVariant::fromValue(text.toUShort(&ok));
        break;
    case QMetaType::Double:
        result = text.toDouble(&ok);
        break;
    case QMetaType::Float:
        result = text.toFloat(&ok);
        break;
    case QMetaType::QString:
        // A null string is written as nil, so an element that carries a string type must give a
        // non-null one.
        result = text.isNull() ? QString(u""_s) : text;
        break;
    case QMetaType::QByteArray: {
        // Without this flag the decoder would skip illegal characters and return altered bytes
        // without an error.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        ok = static_cast<bool>(decoded);
        result = *decoded;
        break;
    }
    case QMetaType::QDate: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // An invalid date is written as empty text, so empty text is accepted and gives an invalid
        // date again. The time, date-time and URL cases follow the same rule.
        ok = date.isValid() || text.isEmpty();
        result = date;
        break;
    }
    case QMetaType::QTime: {
        const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
        ok = time.isValid() || text.isEmpty();
        result = time;
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
        ok = dateTime.isValid() || text.isEmpty();
        result = dateTime;
        break;
    }
    case QMetaType::QUrl:
        result = QUrl(text, QUrl::StrictMode);
        ok = result.toUrl().isValid() || text.isEmpty();
        break;
    case QMetaType::QUuid:
        result = QUuid::fromString(text);
        // Parsing returns a null id both for bad text and for a real null id; comparing with the
        // written form of the null id tells them apart.
        ok = !result.toUuid().isNull() || text == QUuid().toString(QUuid::WithoutBraces);
        break;
    default:
        ok = false;
        break;
    }
    if (!ok)
        ThrowSerialUnreadable(type, text);
    return result;
}

// Converts an item read from the document to the type its place holds.
QVariant SerialCoerceTo(QVariant value, QMetaType target)
{
    if (target.id() == QMetaType::QVariant || !value.isValid() || value.metaType() == target)
        return value;
    // Read before convert, which changes the variant to the target type even when the conversion
    // fails. A successful case is an int 7 for a double member, which becomes 7.0.
    const QString from = QString::fromLatin1(value.metaType().name());
    if (!value.convert(target))
        throw SerializationException(u"A value of type '%1' cannot stand where '%2' is expected."_s.arg(from, QString::fromLatin1(target.name())));
    return value;
}

} // namespace

struct DataContractSerializer::WriteState
{
    // Wider than the int limit, since with a limit of INT_MAX an int counter would overflow
    // instead of exceeding it.
    qint64 Items = 0;
};

struct DataContractSerializer::ReadState
{
    qint64 Items = 0;
};

DataContractSerializer::DataContractSerializer(
    QMetaType rootType, bool preserveReferences, const QList<QMetaType>& knownTypes, int maxItemsInObjectGraph)
    : _rootType(rootType)
    , _preserveReferences(preserveReferences)
    , _knownTypes(knownTypes)
    , _maxItemsInObjectGraph(maxItemsInObjectGraph)
{
    // The set is filled only during construction; the const methods just read it, so concurrent
    // calls on one serializer do not disturb each other.
    AddExpected(rootType);
    for (const QMetaType& type : knownTypes)
        AddExpected(type);
}

bool DataContractSerializer::IsSerializable(QMetaType type)
{
    QSet<int> visiting;
    return IsSerializableType(type, visiting);
}

// Unsupported types are passed over without an error, so a bad root or known type shows up only
// when a value of it is written or read.
void DataContractSerializer::AddExpected(QMetaType type)
{
    const SerialKind kind = SerialKindOf(type);
    if (kind == SerialKind::Unsupported || _expectedTypes.contains(type.id()))
        return;
    // Entered before the recursion, so a gadget that contains a list of itself stops at the check
    // above.
    _expectedTypes.insert(type.id());
    if (kind == SerialKind::Sequence) {
        AddExpected(SerialSequenceValueType(type));
    } else if (kind == SerialKind::Gadget) {
        const QMetaObject* meta = type.metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i)
            AddExpected(meta->property(i).metaType());
    }
}

bool DataContractSerializer::IsExpected(QMetaType type) const
{
    switch (SerialKindOf(type)) {
    case SerialKind::Unsupported:
    // A QVariant is a holder, not a value type of its own: what it holds is written under its own
    // type, so an element naming QVariant is refused.
    case SerialKind::Variant:
        return false;
    case SerialKind::Scalar:
    case SerialKind::Map:
        return true;
    case SerialKind::Sequence:
        // These two lists are accepted whatever the root type is, while another list, such as
        // QList<int>, must have been gathered by AddExpected.
        if (type.id() == QMetaType::QVariantList || type.id() == QMetaType::QStringList)
            return true;
        return _expectedTypes.contains(type.id());
    default:
        return _expectedTypes.contains(type.id());
    }
}

// Writes the root element only, without an XML declaration. If WriteValue throws, the element
// stays open and the output is incomplete, so the caller must discard it.
void DataContractSerializer::WriteObject(QXmlStreamWriter& writer, const QVariant& value) const
{
    WriteState state;
    writer.writeStartElement(SerialValueElement);
    WriteValue(writer, value, state);
    writer.writeEndElement();
}

// Must be called straight after the caller has opened an element, because attributes can be added
// only before any content. The caller also closes that element.
void DataContractSerializer::WriteValue(QXmlStreamWriter& writer, const QVariant& value, WriteState& state) const
{
    // Containers count as well as their items: with a limit of 3, a list of three numbers reaches
    // 4 at its last item and throws.
    if (++state.Items > _maxItemsInObjectGraph)
        throw SerializationException(u"The object graph holds more than %1 items."_s.arg(_maxItemsInObjectGraph));
    // A nil element carries no type. Treating a null string this way keeps it distinct from an
    // empty one.
    if (!value.isValid() || (value.metaType().id() == QMetaType::QString && value.toString().isNull())) {
        writer.writeAttribute(SerialNilAttribute, u"true"_s);
        return;
    }
    const QMetaType type = value.metaType();
    if (!IsExpected(type)) {
        throw SerializationException(u"Type '%1' is not expected. Add it to the known types or make it serializable."_s.arg(
            QString::fromLatin1(type.name())));
    }
    // ReadValue finds the type by this name, so it must be registered under the same name wherever
    // the document is read.
    writer.writeAttribute(SerialTypeAttribute, QString::fromLatin1(type.name()));

    switch (SerialKindOf(type)) {
    case SerialKind::Scalar:
        writer.writeCharacters(SerialScalarText(value));
        break;
    case SerialKind::Enumeration: {
        // Enumerations are stored by number, so renaming an enumerator leaves old documents
        // readable, while renumbering changes what they mean.
        QVariant number = value;
        number.convert(QMetaType::fromType<qlonglong>());
        writer.writeCharacters(QString::number(number.toLongLong()));
        break;
    }
    case SerialKind::Map: {
        // Converting a hash to a map also sorts its keys, which makes the output order the same
        // for equal contents.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            writer.writeStartElement(SerialItemElement);
            writer.writeAttribute(SerialKeyAttribute, it.key());
            WriteValue(writer, it.value(), state);
            writer.writeEndElement();
        }
        break;
    }
    case SerialKind::Sequence: {
        const auto iterable = value.value<QSequentialIterable>();
        for (const QVariant& item : iterable) {
            writer.writeStartElement(SerialItemElement);
            WriteValue(writer, item, state);
            writer.writeEndElement();
        }
        break;
    }
    case SerialKind::Gadget: {
        const QMetaObject* meta = type.metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isStored() || !property.isWritable())
                continue;
            writer.writeStartElement(SerialItemElement);
            // Members are matched by name when read, so reordering properties does no harm, but
            // renaming one makes its old value get skipped.
            writer.writeAttribute(SerialNameAttribute, QString::fromLatin1(property.name()));
            WriteValue(writer, property.readOnGadget(value.constData()), state);
            writer.writeEndElement();
        }
        break;
    }
    default:
        break;
    }
}

QVariant DataContractSerializer::ReadObject(QXmlStreamReader& reader) const
{
    ReadState state;
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        // Entity declarations have no place in these documents; refusing them keeps entity
        // expansion and external references out altogether.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            throw SerializationException(u"Documents with a document type declaration are not accepted."_s);
    }
    // Tested before the root checks, because a parse error also ends the loop without a start
    // element and would otherwise be reported as a missing root.
    if (reader.hasError())
        throw SerializationException(u"The document is not well formed: %1"_s.arg(reader.errorString()));
    if (!reader.isStartElement())
        throw SerializationException(u"The document has no root element."_s);
    if (reader.name() != SerialValueElement)
        throw SerializationException(u"Expected the element '%1' but found '%2'."_s.arg(SerialValueElement, reader.name().toString()));
    QVariant value = ReadValue(reader, state, 0);
    // Whatever follows the root element must still be well formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw SerializationException(u"The document is not well formed: %1"_s.arg(reader.errorString()));
    return value;
}

// Expects the reader on the start element of the value and, on success, leaves it on the matching
// end element. The loops over child elements rely on this to find the next sibling.
QVariant DataContractSerializer::ReadValue(QXmlStreamReader& reader, ReadState& state, int depth) const
{
    // The root has depth 0, so depth 256 is still accepted and 257 throws; this bounds the stack
    // that the recursion uses.
    if (depth > MaxDepth)
        throw SerializationException(u"The document is nested more than %1 levels deep."_s.arg(MaxDepth));
    if (++state.Items > _maxItemsInObjectGraph)
        throw SerializationException(u"The object graph holds more than %1 items."_s.arg(_maxItemsInObjectGraph));

    const QXmlStreamAttributes attributes = reader.attributes();
    // Nil wins over any type attribute and any content. The invalid variant returned lets the
    // caller pick the default for the place it fills.
    if (attributes.value(SerialNilAttribute) == u"true"_s) {
        reader.skipCurrentElement();
        return {};
    }
    const QString typeName = attributes.value(SerialTypeAttribute).toString();
    const QMetaType type = QMetaType::fromName(typeName.toUtf8());
    // Must come before the switch, where QVariant(type) constructs an instance of the type named
    // in the document.
    if (typeName.isEmpty() || !type.isValid() || !IsExpected(type))
        throw SerializationException(u"Type '%1' is not expected."_s.arg(typeName.left(128)));

    QVariant result;
    switch (SerialKindOf(type)) {
    case SerialKind::Scalar: {
        // A child element inside scalar text raises a reader error instead of being merged into
        // the text. The break then leads to the shared error check after the switch.
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError())
            break;
        result = SerialScalarFromText(type, text);
        break;
    }
    case SerialKind::Enumeration: {
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError())
            break;
        bool ok = false;
        result = text.toLongLong(&ok);
        if (!ok || !result.convert(type))
            ThrowSerialUnreadable(type, text);
        break;
    }
    case SerialKind::Map: {
        QVariantMap map;
        while (reader.readNextStartElement()) {
            if (reader.name() != SerialItemElement || !reader.attributes().hasAttribute(SerialKeyAttribute))
                throw SerializationException(u"A map entry must be an Item element with a key."_s);
            // Taken before the recursive call, which moves the reader past this element's
            // attributes. If a key occurs twice, the later entry replaces the earlier one.
            const QString key = reader.attributes().value(SerialKeyAttribute).toString();
            map.insert(key, ReadValue(reader, state, depth + 1));
        }
        result = map;
        // Entries are gathered in a QVariantMap, so a hash needs converting to return the type the
        // element named.
        if (type.id() == QMetaType::QVariantHash)
            result.convert(type);
        break;
    }
    case SerialKind::Sequence: {
        result = QVariant(type);
        // The view refers to the container inside result, so addValue fills result itself; a copy
        // taken with value() would leave it empty.
        auto iterable = result.view<QSequentialIterable>();
        const QMetaType itemType = iterable.metaContainer().valueMetaType();
        while (reader.readNextStartElement()) {
            if (reader.name() != SerialItemElement)
                throw SerializationException(u"A list item must be an Item element."_s);
            QVariant item = ReadValue(reader, state, depth + 1);
            // A nil item in a typed list becomes the element type's default, so nil in a
            // QList<int> gives 0, while a QVariantList keeps an invalid entry.
            if (!item.isValid() && itemType.id() != QMetaType::QVariant)
                item = QVariant(itemType);
            iterable.addValue(SerialCoerceTo(item, itemType));
        }
        break;
    }
    case SerialKind::Gadget: {
        // Starts from a default-constructed gadget, so members absent from the document keep their
        // defaults.
        result = QVariant(type);
        const QMetaObject* meta = type.metaObject();
        while (reader.readNextStartElement()) {
            // An unknown name gives -1. Such an element is skipped whole, so its contents are
            // neither type-checked nor counted as items.
            const int index = meta->indexOfProperty(reader.attributes().value(SerialNameAttribute).toUtf8().constData());
            if (reader.name() != SerialItemElement || index < 0) {
                reader.skipCurrentElement(); // members this type does not have are skipped
                continue;
            }
            const QMetaProperty property = meta->property(index);
            QVariant value = ReadValue(reader, state, depth + 1);
            // This completes the round trip of a null QString: written as nil, it comes back as a
            // default-constructed, null string.
            if (!value.isValid() && property.metaType().id() != QMetaType::QVariant)
                value = QVariant(property.metaType());
            // Writing goes straight into the gadget stored in result. A document that names a
            // read-only property fails here, since such a property cannot be written.
            if (!property.writeOnGadget(result.data(), SerialCoerceTo(value, property.metaType())))
                throw SerializationException(u"The member '%1' cannot be set."_s.arg(QString::fromLatin1(property.name())));
        }
        break;
    }
    default:
        // IsExpected has already refused the kinds that would land here, so this only guards
        // against the two switches drifting apart.
        throw SerializationException(u"Type '%1' is not expected."_s.arg(typeName));
    }
    // The loops over child elements also stop on a parse error, so without this check a partly
    // filled value would be returned as complete.
    if (reader.hasError())
        throw SerializationException(u"The document is not well formed: %1"_s.arg(reader.errorString()));
    return result;
}

} // namespace Qorvalynx::Helpers::Serialization
