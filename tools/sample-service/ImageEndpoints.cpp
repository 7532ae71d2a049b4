// Pictures: logos, player and driver images, circuit and header images, kits and the line-up picture.
// Each is a small PNG drawn in the colours of what it shows, so the views have something to load.
#include "Endpoints.h"

#include "Random.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {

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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    SampleReply reply;
    reply.Body = bytes;
    reply.ContentType = "image/png";
    return reply;
}

QColor Seeded(uint64_t seed) { return QColor::fromRgb(QRgb(0xFF000000u | (Mix(seed) & 0xFFFFFF))); }

} // namespace

void AddImageEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;
    auto teamLogo = [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const int team = id ? s->GetWorld().TeamIndex(*id) : -1;
        if (team < 0)
            return SampleReply::NotFound();
        const auto& t = s->GetWorld().Teams()[size_t(team)];
        return Png(QColor(t.Primary), QColor(t.Secondary));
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
        return !id ? SampleReply::NotFound() : Png(Qt::darkGray, Seeded(uint64_t(*id)), 320, 180, false);
    });
    server.AddRoute("GET", u"/formula/race/{id}/header-image"_s, [](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        return !id ? SampleReply::NotFound() : Png(Seeded(uint64_t(*id) * 7), Qt::black, 640, 200, false);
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
