// Faults the sample service can put into its replies, to show how the client copes with a service that
// misbehaves: error statuses, a connection reset, a cut or garbled body, an HTML page with status 200,
// a late reply and a body far larger than any reply. They are chosen on the command line
// ("--faults 500,reset --fault-share 0.3") or set on the server object, and switched at run time with
// "POST /dev/faults" (a body {"modes": []} switches them off). Requests under "/dev/" never get a fault.
// One mode is not drawn at random: "markup" changes what the service says rather than how it answers,
// so while it is on it holds for every reply (see MarkupSuffix).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace Qorvalynx::SampleService {

enum class FaultMode
{
    ServerError,   // "500": status 500 with a JSON error body
    Unavailable,   // "503": status 503 with a JSON error body
    Reset,         // "reset": the connection is reset before anything is sent
    Truncate,      // "truncate": the reply announces its full length, sends half of it and closes
    Garble,        // "garble": the reply with bytes of its body replaced, so it is no JSON any more
    Html,          // "html": an HTML page with status 200
    Delay,         // "delay": the reply, sent after DelaySeconds
    Huge,          // "huge": status 200 and a body of HugeBytes, without a length, until closed
    Markup,        // "markup": every human-readable text of every reply ends in MarkupSuffix()
};

struct FaultSettings
{
    static constexpr qint64 DefaultHugeBytes = 20 * 1024 * 1024;

    // The modes to choose from, one at random for each faulty request; none: no faults.
    QList<FaultMode> Modes;
    // The share of requests that get a fault, 0 to 1.
    double Share = 1.0;
    int DelaySeconds = 5;
    qint64 HugeBytes = DefaultHugeBytes;

    bool Active() const { return !Modes.isEmpty() && Share > 0; }
    // Whether every reply's texts carry markup.
    bool Markup() const { return Modes.contains(FaultMode::Markup); }
    // The modes drawn at random for a request: all but markup.
    QList<FaultMode> DrawnModes() const;

    static QString Name(FaultMode mode);
    static std::optional<FaultMode> ModeFromName(const QString& name);
    // "500,reset,html" (or "all"); empty text: none. Null when a name is unknown.
    static std::optional<QList<FaultMode>> ParseModes(const QString& names);
    static QStringList AllNames();

    // {"modes": ["500", ...], "share": 0.5, "delay": 3, "hugeBytes": 20971520}; members left out keep
    // the values of base. Null with a message when the body is not such an object.
    static std::optional<FaultSettings> FromJson(const QByteArray& body, const FaultSettings& base, QString* error);
    nlohmann::ordered_json ToJson() const;
};

// The page a misconfigured proxy or a maintenance front would send instead of the service's JSON.
QByteArray FaultHtmlPage();
// The body with a run of bytes in its middle replaced by control characters, which no JSON allows.
QByteArray GarbleBody(const QByteArray& body, uint64_t seed);

// What the markup mode appends to every human-readable text: a picture, bold, an entity and a link,
// as a broken or hostile service could send them. A client shows it literally.
QString MarkupSuffix();
// The body of a reply with MarkupSuffix() appended to each human-readable text: in JSON the names,
// short names, titles, messages, notification texts and buttons (other strings, such as ids, slugs,
// addresses and colours, stay); in a feed (XML) the titles. Other bodies come back unchanged.
QByteArray AddMarkup(const QByteArray& body, const QByteArray& contentType);
// A text a request carries (a search query) with the suffix taken off wherever it appears, so that
// a name looked up as the client shows it finds what it names.
QString RemoveMarkup(QString text);

} // namespace Qorvalynx::SampleService
