/*
 * Turns an exception into a text report and announces it by a signal. HandleException has
 * ComposeDiagnosticInfo build the report and then emits ExceptionOccurred on the shared instance.
 * Type, message and inner exceptions are found by rethrowing the exception pointer and catching it
 * as the kind wanted, because the pointer itself cannot be inspected. The report is put together
 * item by item through AddDiagnosticLine, so a failing query spoils its own line and no other.
 */
#include "foundation/infrastructure/ExceptionLogger.h"

#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/infrastructure/AggregateException.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Infrastructure {

namespace {

constexpr auto LineBreak = u"\r\n";
// 1024 * 1024, so the report counts in binary megabytes.
constexpr quint64 BytesPerMegabyte = 1048576;

QString FormatLine(const QString& format, const QString& name, const QString& value)
{
    // With "[{0}]:[{1}]", "Type" and "runtime_error" the result is "[Type]:[runtime_error]".
    QString line = format;
    line.replace(u"{0}"_s, name);
    // The value goes in last so that a "{0}" inside it stays as it is.
    const qsizetype at = line.indexOf(u"{1}"_s);
    // 3 is the length of "{1}". Replacing by position touches the first placeholder only, and the
    // inserted value is not searched again.
    if (at >= 0)
        line.replace(at, 3, value);
    return line;
}

QString Demangle(const char* mangled)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A name that cannot be demangled is used in its mangled form.
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
    // null.
    std::free(demangled);
    return name;
}

// "std::_Nested_exception<std::runtime_error>" names the exception thrown with a nested one:
// the type that counts is its argument. Namespaces are dropped.
QString ShortTypeName(QString name)
{
    const QString nestedPrefix = u"std::_Nested_exception<"_s;
    if (name.startsWith(nestedPrefix) && name.endsWith(u'>'))
        name = name.mid(nestedPrefix.size(), name.size() - nestedPrefix.size() - 1).trimmed();
    // Only a "::" outside angle brackets moves the start: "a::Box<b::C>" becomes "Box<b::C>", not
    // "C>".
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && c == u':' && name[i + 1] == u':')
            start = i + 2;
    }
    return name.mid(start);
}

std::exception_ptr InnerOf(std::exception_ptr exception)
{
    // Finds the exception stored by std::throw_with_nested and gives null when there is none.
    // Rethrowing a null pointer is undefined, so callers test for null first.
    try {
        std::rethrow_exception(exception);
    } catch (const std::nested_exception& nested) {
        return nested.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

const AggregateException* AsAggregate(const std::exception_ptr& exception, std::exception_ptr& keepAlive)
{
    // The returned address points into the exception object, so it is valid only as long as the
    // caller holds on to keepAlive.
    keepAlive = exception;
    try {
        std::rethrow_exception(exception);
    } catch (const AggregateException& aggregate) {
        return &aggregate;
    } catch (...) {
        return nullptr;
    }
}

// One line of the report; a value whose query fails is reported as unavailable.
void AddDiagnosticLine(QString& builder, const QString& name, const std::function<QString()>& value)
{
    QString text;
    try {
        text = value();
    } catch (...) {
        text = QString::fromLatin1(ExceptionLogger::UnavailableValue);
    }
    builder += FormatLine(QString::fromLatin1(ExceptionLogger::DiagnosticLine), name, text);
    builder += LineBreak;
}

std::shared_ptr<Helpers::IDeviceFacts> RequireDeviceFacts()
{
    // Throwing here is what makes AddDiagnosticLine write "unavailable" when there are no device
    // facts.
    auto facts = Helpers::DeviceInfo::DeviceFacts();
    if (!facts)
        throw std::runtime_error("No device facts");
    return facts;
}

} // namespace

std::atomic<bool> ExceptionLogger::s_handleUnhandledException{true};

ExceptionLogger::ExceptionLogger()
{
    // Lets queued connections copy the argument when a receiver lives on another thread.
    qRegisterMetaType<ExceptionOccurredEventArgs>();
}

ExceptionLogger& ExceptionLogger::Instance()
{
    // Built on first use, and belongs to the thread that makes that first call.
    static ExceptionLogger instance;
    return instance;
}

bool ExceptionLogger::HandleUnhandledException()
{
    return s_handleUnhandledException.load();
}

void ExceptionLogger::SetHandleUnhandledException(bool handle)
{
    s_handleUnhandledException.store(handle);
}

void ExceptionLogger::HandleException(std::exception_ptr exception) noexcept
{
    // Read before the signal goes out, so a subscriber that changes the setting affects later
    // exceptions, not this one.
    const bool handled = HandleUnhandledException();
    try {
        ExceptionOccurredEventArgs args;
        args.Exception = exception;
        args.DiagnosticsInfo = ComposeDiagnosticInfo(exception);
        emit Instance().ExceptionOccurred(args);
    } catch (...) {
        // A subscriber that fails must not take the process down with it.
    }
    // Comes after the signal, so directly connected subscribers have had the report before the
    // process ends.
    if (!handled)
        std::abort();
}

QString ExceptionLogger::TypeName(std::exception_ptr exception)
{
    if (!exception)
        return u"none"_s;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        // typeid on the reference gives the type actually thrown, such as runtime_error, not
        // std::exception.
        return ShortTypeName(Demangle(typeid(e).name()));
    } catch (...) {
        // For a thrown value outside std::exception the C++ ABI still knows the type: throwing 42
        // gives "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? ShortTypeName(Demangle(type->name())) : u"Unknown"_s;
    }
}

QString ExceptionLogger::Message(std::exception_ptr exception)
{
    if (!exception)
        return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Unknown exception"_s;
    }
}

QString ExceptionLogger::WithoutFilePaths(const QString& text)
{
    QString result = text;
    // "file:///a/b" is the path /a/b.
    static const QRegularExpression fileScheme(u"file://(?=/)"_s, QRegularExpression::CaseInsensitiveOption);
    result.replace(fileScheme, QString());
    const QString home = QDir::homePath();
    // A home folder of "/" is left out, since replacing it would turn every slash into "~". The
    // replacement precedes the path search so that "~/x" keeps its remainder, which the pattern
    // then passes over.
    if (home.size() > 1)
        result.replace(home, u"~"_s);
    // An absolute path is a "/" that does not continue a word, a number, a relative path ("docs/a",
    // "~/x", "./x") or an address ("http://host/path"), whatever else precedes it ("open:/x",
    // "a;/x", "=/x", ">/x").
    static const QRegularExpression absolutePath(u"(?<![\\w.~/-])/(?!/)[^\\s\"'<>)\\]]+"_s);
    // Rebuilds the text from the parts between matches and the shortened paths: "open
    // /var/log/app.log failed" becomes "open .../app.log failed".
    QString shortened;
    qsizetype last = 0;
    for (auto it = absolutePath.globalMatch(result); it.hasNext();) {
        const auto match = it.next();
        shortened += QStringView(result).mid(last, match.capturedStart() - last);
        const QStringList parts = match.captured().split(u'/', Qt::SkipEmptyParts);
        shortened += u".../"_s + (parts.isEmpty() ? QString() : parts.last());
        last = match.capturedEnd();
    }
    // The rest after the last path, or the whole text when no path was found.
    shortened += QStringView(result).mid(last);
    return shortened;
}

QString ExceptionLogger::BuildInnerExceptionInfo(std::exception_ptr exception, const QString& format)
{
    // Also ends the recursion: the innermost exception has no inner one and shows "none".
    if (!exception)
        return u"none"_s;
    QString text;
    text += LineBreak;
    text += FormatLine(format, u"Type"_s, TypeName(exception));
    text += LineBreak;
    text += FormatLine(format, u"Message"_s, WithoutFilePaths(Message(exception)));
    text += LineBreak;
    // C++ exceptions carry no stack trace.
    text += FormatLine(format, u"StackTrace"_s, QString());
    text += LineBreak;
    // The inner text goes inside the brackets of this line. Each level puts two more spaces before
    // the format, so the first level is indented by two and the next by four.
    text += FormatLine(format, u"InnerException"_s,
                       BuildInnerExceptionInfo(InnerOf(exception), QString::fromLatin1(Tabulation) + format));
    return text;
}

QString ExceptionLogger::ComposeDiagnosticInfo(std::exception_ptr exception)
{
    return ComposeDiagnosticInfo(exception, QDateTime::currentDateTimeUtc());
}

QString ExceptionLogger::ComposeDiagnosticInfo(std::exception_ptr exception, const QDateTime& occurrenceUtc)
{
    const QString innerFormat = QString::fromLatin1(Tabulation) + QString::fromLatin1(DiagnosticLine);
    QString report;
    AddDiagnosticLine(report, u"OccurrenceDate"_s,
                      [&] { return occurrenceUtc.toUTC().toString(u"yyyy.MM.dd HH:mm:ss"_s); });
    AddDiagnosticLine(report, u"Type"_s, [&] { return TypeName(exception); });
    AddDiagnosticLine(report, u"ExceptionMessage"_s, [&] { return WithoutFilePaths(Message(exception)); });
    // The item is kept with a bare line break as its value, so its closing bracket stands on the
    // next line.
    AddDiagnosticLine(report, u"StackTrace"_s, [] { return QString::fromUtf16(LineBreak); });

    std::exception_ptr keepAlive;
    // A null exception is never rethrown; its report shows "none" for the type and the inner
    // exception and an empty message.
    const AggregateException* aggregate = exception ? AsAggregate(exception, keepAlive) : nullptr;
    if (aggregate) {
        // Each inner exception gets its own brackets within the value: two of them give
        // "[InnerExceptions]:[[...][...]]".
        AddDiagnosticLine(report, u"InnerExceptions"_s, [&] {
            QString value;
            for (const auto& inner : aggregate->InnerExceptions())
                value += u'[' + BuildInnerExceptionInfo(inner, innerFormat) + u']';
            return value;
        });
    } else {
        AddDiagnosticLine(report, u"InnerException"_s, [&] {
            return BuildInnerExceptionInfo(exception ? InnerOf(exception) : nullptr, innerFormat);
        });
    }

    // Qt writes "en_US"; the report shows "en-US".
    AddDiagnosticLine(report, u"Culture"_s, [] { return QLocale().name().replace(u'_', u'-'); });
    AddDiagnosticLine(report, u"DeviceManufacturer"_s, [] { return Helpers::DeviceInfo::SystemManufacturer(); });
    AddDiagnosticLine(report, u"DeviceModel"_s, [] { return Helpers::DeviceInfo::DeviceModel(); });
    AddDiagnosticLine(report, u"OSVersion"_s, [] { return Helpers::DeviceInfo::OSID(); });
    AddDiagnosticLine(report, u"NetworkType"_s,
                      [] { return Helpers::ToString(Helpers::InternetConnectionHelper::InternetConnectionType()); });
    // This item and the three after it each ask for the device facts anew; without facts all four
    // read "unavailable".
    AddDiagnosticLine(report, u"AppMemoryLimit(Mb)"_s, [] {
        return QString::number(RequireDeviceFacts()->AppMemoryUsageLimit() / BytesPerMegabyte);
    });
    AddDiagnosticLine(report, u"AppMemoryUsageLevel"_s, [] { return RequireDeviceFacts()->AppMemoryUsageLevel(); });
    AddDiagnosticLine(report, u"AppCurrentMemoryUsage(Mb)"_s, [] {
        return QString::number(RequireDeviceFacts()->AppMemoryUsage() / BytesPerMegabyte);
    });
    AddDiagnosticLine(report, u"IsoStorageAvailableSpace(Mb)"_s,
                      [] { return QString::number(RequireDeviceFacts()->FreeSpace() / BytesPerMegabyte); });
    return report;
}

} // namespace Qorvalynx::Infrastructure
