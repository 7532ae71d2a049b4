/*
 * Holds the fault settings of the sample service and the changes that some faults make to a
 * reply's body. Settings come in as a comma-separated list or as a JSON body; both look names up
 * in one table, and ToJson() writes the same names back. The body functions take bytes and return
 * new ones, while drawing a fault and sending the reply are left to the caller. The two endpoints
 * work on the settings the server holds: a POST starts from those in force, and a bad body leaves
 * them as they are.
 */
#include "Faults.h"

#include "Random.h"
#include "SampleServer.h"

#include <array>
#include <set>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

namespace {

// The order here is also the order of AllNames() and of the modes that "all" adds. The size is
// written out, so a tenth mode needs both an entry and a 10 in the type. A mode without an entry
// has an empty Name() and cannot be parsed.
constexpr std::array<std::pair<FaultMode, const char*>, 9> ModeNames{{
    {FaultMode::ServerError, "500"},
    {FaultMode::Unavailable, "503"},
    {FaultMode::Reset, "reset"},
    {FaultMode::Truncate, "truncate"},
    {FaultMode::Garble, "garble"},
    {FaultMode::Html, "html"},
    {FaultMode::Delay, "delay"},
    {FaultMode::Huge, "huge"},
    {FaultMode::Markup, "markup"},
}};

// The members of reply records that hold words for a person to read.
const std::set<std::string> ReadableKeys{
    "name", "shortName", "fullName", "uniqueName", "uniqueTournamentName", "tennisSeasonName", "groupName",
    "positionName", "circuitName", "stadium", "wicketTypeName", "title", "subtitle", "message", "text",
    "description", "statusDescription", "note", "okText", "cancelText",
};
// Members whose texts are no words (a side's colours: "text" is the colour of its writing).
const std::set<std::string> SkippedKeys{"teamColors"};

// Walks the document depth first and changes it in place. Only strings directly under a readable
// key grow: in {"name": "Ace", "slug": "ace"} the name gets the suffix, while the slug goes into
// the recursive call, is neither array nor object, and stays.
void AppendMarkup(nlohmann::ordered_json& value, const std::string& suffix)
{
    if (value.is_array()) {
        for (auto& item : value)
            AppendMarkup(item, suffix);
        return;
    }
    if (!value.is_object())
        return;
    for (auto& [key, member] : value.items()) {
        // This test comes first and drops the whole subtree, or the "text" among a side's colours
        // would stop being a colour.
        if (SkippedKeys.contains(key))
            continue;
        if (member.is_string() && ReadableKeys.contains(key))
            member = member.get<std::string>() + suffix;
        else
            AppendMarkup(member, suffix);
    }
}

} // namespace

QString FaultSettings::Name(FaultMode mode)
{
    for (const auto& [m, name] : ModeNames) {
        if (m == mode)
            return QString::fromLatin1(name);
    }
    return {};
}

QList<FaultMode> FaultSettings::DrawnModes() const
{
    // Modes itself keeps Markup. With markup as the only mode the result is empty although
    // Active() can be true, so a caller must check for that before it draws.
    QList<FaultMode> drawn = Modes;
    drawn.removeAll(FaultMode::Markup);
    return drawn;
}

std::optional<FaultMode> FaultSettings::ModeFromName(const QString& name)
{
    for (const auto& [m, text] : ModeNames) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return m;
    }
    return std::nullopt;
}

QStringList FaultSettings::AllNames()
{
    QStringList names;
    for (const auto& entry : ModeNames)
        names << QString::fromLatin1(entry.second);
    return names;
}

std::optional<QList<FaultMode>> FaultSettings::ParseModes(const QString& names)
{
    QList<FaultMode> modes;
    // "500,,reset" passes as two names and empty text as no modes. A part of blanks alone is not
    // skipped: it trims to an empty name, which no mode has, and the whole list is refused.
    for (const QString& part : names.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name.compare(u"all"_s, Qt::CaseInsensitive) == 0) {
            for (const auto& entry : ModeNames) {
                if (!modes.contains(entry.first))
                    modes << entry.first;
            }
            continue;
        }
        const auto mode = ModeFromName(name);
        if (!mode)
            return std::nullopt;
        if (!modes.contains(*mode))
            modes << *mode;
    }
    return modes;
}

std::optional<FaultSettings> FaultSettings::FromJson(const QByteArray& body, const FaultSettings& base, QString* error)
{
    auto fail = [error](const QString& message) -> std::optional<FaultSettings> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // With the last argument false, broken JSON comes back as a discarded value and not as an
    // exception.
    const auto json = nlohmann::json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail(u"The body is not a JSON object."_s);
    // Changes go to this copy, so a member that fails its check further down leaves nothing half
    // applied.
    FaultSettings settings = base;
    if (auto it = json.find("modes"); it != json.end()) {
        if (!it->is_array())
            return fail(u"modes must be a list of names."_s);
        settings.Modes.clear();
        for (const auto& item : *it) {
            // Unlike ParseModes(), this list does not know "all"; it is refused like an unknown
            // name.
            const auto mode = item.is_string() ? ModeFromName(QString::fromStdString(item.get<std::string>()))
                                               : std::nullopt;
            if (!mode)
                return fail(u"Unknown fault mode; known: "_s + AllNames().join(u", "_s) + u'.');
            if (!settings.Modes.contains(*mode))
                settings.Modes << *mode;
        }
    }
    if (auto it = json.find("share"); it != json.end()) {
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1)
            return fail(u"share must be a number from 0 to 1."_s);
        settings.Share = it->get<double>();
    }
    if (auto it = json.find("delay"); it != json.end()) {
        // The type is checked as well as the range, so 2.0 is refused although its value is whole.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 3600)
            return fail(u"delay must be a whole number of seconds from 0 to 3600."_s);
        settings.DelaySeconds = int(it->get<int64_t>());
    }
    if (auto it = json.find("hugeBytes"); it != json.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > (int64_t(1) << 32))
            return fail(u"hugeBytes must be a whole number from 1 to 4294967296."_s);
        settings.HugeBytes = it->get<int64_t>();
    }
    return settings;
}

nlohmann::ordered_json FaultSettings::ToJson() const
{
    auto modes = nlohmann::ordered_json::array();
    for (FaultMode mode : Modes)
        modes.push_back(Name(mode).toStdString());
    return {{"modes", modes}, {"share", Share}, {"delay", DelaySeconds}, {"hugeBytes", HugeBytes}};
}

QByteArray FaultHtmlPage()
{
    return QByteArrayLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Maintenance</title></head>"
                             "<body><h1>We will be back soon</h1><p>The service is down for maintenance.</p>"
                             "</body></html>\n");
}

QByteArray GarbleBody(const QByteArray& body, uint64_t seed)
{
    QByteArray garbled = body;
    if (garbled.isEmpty())
        garbled = QByteArrayLiteral("{}");
    Rng random(seed);
    // A body of 90 bytes is overwritten from index 30 to 61. An empty one has become "{}" by now,
    // which gives start 0 and length 2, so there is something to garble.
    const qsizetype start = garbled.size() / 3;
    const qsizetype length = std::min<qsizetype>(32, garbled.size() - start);
    // Control characters other than white space are invalid anywhere in JSON text, inside strings too.
    for (qsizetype i = start; i < start + length; ++i)
        garbled[i] = char(1 + random.Below(8));
    return garbled;
}

QString MarkupSuffix()
{
    return u" <img src=x><b>bold</b>&amp;<a href=\"https://example.invalid/\">link</a>"_s;
}

QByteArray AddMarkup(const QByteArray& body, const QByteArray& contentType)
{
    if (contentType.contains("json")) {
        auto json = nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
        if (json.is_discarded())
            return body;
        AppendMarkup(json, MarkupSuffix().toStdString());
        return QByteArray::fromStdString(json.dump());
    }
    if (contentType.contains("xml")) {
        // The suffix as the feed's text: escaped once, so that a reader of the feed gets the markup.
        QByteArray marked = body;
        const QByteArray closing = MarkupSuffix().toHtmlEscaped().toUtf8() + QByteArrayLiteral("</title>");
        marked.replace(QByteArrayLiteral("</title>"), closing);
        return marked;
    }
    return body;
}

QString RemoveMarkup(QString text)
{
    return text.remove(MarkupSuffix());
}

void AddFaultEndpoints(SampleServer& server)
{
    SampleServer* s = &server;
    // Development: the faults in force, and a new set ({"modes": []} switches them off).
    server.AddRoute("GET", u"//dev/faults"_s,
                    [s](const SampleRequest&) { return SampleReply::Json(s->Faults().ToJson()); });
    server.AddRoute("POST", u"//dev/faults"_s, [s](const SampleRequest& r) {
        QString error;
        // The faults in force are the base, so {"share": 0.5} changes the share and keeps the
        // modes. SetFaults() is reached only after the whole body has passed.
        const auto settings = FaultSettings::FromJson(r.Body, s->Faults(), &error);
        if (!settings)
            return SampleReply::Error(400, error);
        s->SetFaults(*settings);
        return SampleReply::Json(settings->ToJson());
    });
}

} // namespace Qorvalynx::SampleService
