// Pictures: logos, player and driver images, circuit and header images, kits and the line-up picture.
// Each is a small PNG drawn in the colours of what it shows, so the views have something to load.
#include "Endpoints.h"

#include "Random.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {

SampleReply PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    SampleReply reply;
    reply.Body = bytes;
    reply.ContentType = "image/png";
    return reply;
}

SampleReply Png(const QColor& fill, const QColor& ring, int width = 96, int height = 96, bool round = true)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ring, 8));
        painter.setBrush(fill);
        if (round)
            painter.drawEllipse(QRectF(6, 6, width - 12, height - 12));
        else
            painter.drawRoundedRect(QRectF(4, 4, width - 8, height - 8), 10, 10);
    }
    return PngOf(image);
}

// A club's crest: a round badge in its first colour with a band of its second across the middle,
// edged in white so that it stands out on a ground of the club's own colour.
SampleReply Crest(const QColor& primary, const QColor& secondary, int size = 96)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF badge(5, 5, size - 10, size - 10);
        QPainterPath round;
        round.addEllipse(badge);
        painter.fillPath(round, primary);
        painter.setClipPath(round);
        painter.fillRect(QRectF(0, size * 0.38, size, size * 0.24), secondary);
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(secondary, 5));
        painter.drawEllipse(badge.adjusted(2.5, 2.5, -2.5, -2.5));
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(badge.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    return PngOf(image);
}

QColor Seeded(uint64_t seed) { return QColor::fromRgb(QRgb(0xFF000000u | (Mix(seed) & 0xFFFFFF))); }

// A race's circuit as seen from above, on a transparent ground: the track as a closed loop of the
// race's own shape, its kerbs, and the start and finish line. Seeded by the race, so each circuit
// keeps its shape.
SampleReply CircuitPicture(uint64_t seed, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    const QPointF centre(width / 2.0, height / 2.0);
    const double rx = width * 0.40;
    const double ry = height * 0.36;
    constexpr int corners = 9;
    QList<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * M_PI * i / corners;
        const double reach = 0.65 + 0.35 * rng.Below(100) / 100.0;
        points << centre + QPointF(std::cos(angle) * rx * reach, std::sin(angle) * ry * reach);
    }
    // A smooth loop through the corners: each stretch bends towards the next corner.
    QPainterPath track;
    const auto middle = [&](int i) { return (points[i % corners] + points[(i + 1) % corners]) / 2; };
    track.moveTo(middle(0));
    for (int i = 1; i <= corners; ++i)
        track.quadTo(points[i % corners], middle(i));
    track.closeSubpath();
    const double lane = std::max(4.0, height / 18.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xC62828), lane + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(track);
    painter.setPen(QPen(QColor(0x37474F), lane, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(track);
    painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
    painter.drawPath(track);
    // The start and finish line across the track.
    const QPointF start = middle(0);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(start - QPointF(0, lane), start + QPointF(0, lane));
    painter.end();
    return PngOf(image);
}

// The picture of a story or a match highlight: a pitch seen from the stand, in the colours the
// seed gives its stripes, as a JPEG like the pictures of a news site.
SampleReply PitchPicture(uint64_t seed, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grass = QColor::fromHsv(95 + int(seed % 30), 150 + int(seed / 7 % 60), 120 + int(seed / 13 % 50));
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i)
        painter.fillRect(QRectF(width * i / double(stripes), 0, width / double(stripes) + 1, height),
                         i % 2 ? grass : grass.lighter(112));
    painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(2, height / 80)));
    painter.setBrush(Qt::NoBrush);
    const QRectF field(width * 0.06, height * 0.1, width * 0.88, height * 0.8);
    painter.drawRect(field);
    painter.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    painter.drawEllipse(field.center(), height * 0.14, height * 0.14);
    const double box = field.height() * 0.5;
    painter.drawRect(QRectF(field.left(), field.center().y() - box / 2, field.width() * 0.14, box));
    painter.drawRect(QRectF(field.right() - field.width() * 0.14, field.center().y() - box / 2, field.width() * 0.14, box));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    const double ball = std::max(4.0, height / 30.0);
    painter.drawEllipse(QPointF(field.left() + field.width() * (0.25 + (seed % 50) / 100.0), field.center().y() + height * 0.1), ball, ball);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    SampleReply reply;
    reply.Body = bytes;
    reply.ContentType = "image/jpeg";
    return reply;
}

} // namespace

void AddImageEndpoints(SampleServer& server)
{
    // The pictures the feeds and the highlights name ("/images/story-<id>-300x200.jpg",
    // "/media/<match>-<n>.jpg").
    const auto picture = [](const SampleRequest& r) {
        const QString& name = r.Args[0];
        if (!name.endsWith(u".jpg"_s))
            return SampleReply::NotFound();
        return PitchPicture(qHash(name, 0x51C7), 480, 270);
    };
    server.AddRoute("GET", u"//images/{name}"_s, picture);
    server.AddRoute("GET", u"//media/{name}"_s, picture);

    const SampleServer* s = &server;
    auto teamLogo = [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const int team = id ? s->GetWorld().TeamIndex(*id) : -1;
        if (team < 0)
            return SampleReply::NotFound();
        const auto& t = s->GetWorld().Teams()[size_t(team)];
        return Crest(QColor(t.Primary), QColor(t.Secondary));
    };
    server.AddRoute("GET", u"/team/{id}/logo"_s, teamLogo);
    server.AddRoute("GET", u"/formula/team/{id}/image"_s, teamLogo);
    server.AddRoute("GET", u"/tournament/{id}/logo"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        if (!id || s->GetWorld().TournamentIndex(*id) < 0)
            return SampleReply::NotFound();
        return Png(Seeded(uint64_t(*id)), Qt::white, 96, 96, false);
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/logo"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        if (!id || s->GetWorld().TournamentIndexByUnique(*id) < 0)
            return SampleReply::NotFound();
        return Png(Seeded(uint64_t(*id) * 31), Qt::white, 96, 96, false);
    });
    auto playerImage = [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const auto player = id ? s->GetWorld().PlayerById(*id) : std::nullopt;
        if (!player)
            return SampleReply::NotFound();
        return Png(Seeded(uint64_t(player->Id)), QColor(s->GetWorld().Teams()[size_t(player->Team)].Primary));
    };
    server.AddRoute("GET", u"/player/{id}/image"_s, playerImage);
    server.AddRoute("GET", u"/formula/driver/{id}/image"_s, playerImage);
    server.AddRoute("GET", u"/formula/race/{id}/circuit-image"_s, [](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        return !id ? SampleReply::NotFound() : CircuitPicture(uint64_t(*id), 320, 180);
    });
    server.AddRoute("GET", u"/formula/race/{id}/header-image"_s, [](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        return !id ? SampleReply::NotFound() : CircuitPicture(uint64_t(*id), 640, 200);
    });
    server.AddRoute("GET", u"/event/{id}/jersey/{team}/{type}"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const auto match = id ? s->GetSchedule().Find(*id) : std::nullopt;
        if (!match || (r.Args[1] != u"home" && r.Args[1] != u"away") || (r.Args[2] != u"player" && r.Args[2] != u"goalkeeper"))
            return SampleReply::NotFound();
        const auto& t = s->GetWorld().Teams()[size_t(r.Args[1] == u"home" ? match->Home : match->Away)];
        return r.Args[2] == u"player" ? Png(QColor(t.Primary), QColor(t.Text), 64, 64, false)
                                      : Png(QColor(t.Secondary), QColor(t.Text), 64, 64, false);
    });
    server.AddRoute("GET", u"/event/{id}/lineups/image"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        if (!id || !s->GetSchedule().Find(*id))
            return SampleReply::NotFound();
        return Png(QColor(0x2E7D32), Qt::white, 360, 480, false);
    });
}

} // namespace Qorvalynx::SampleService
