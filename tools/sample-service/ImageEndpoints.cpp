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

// Encodes into memory: the buffer writes straight into bytes, which become the body. The callers
// end their painters first, so that the image is complete when it is read here.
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

// The ring is centred on the outline, so 4 of its 8 pixels lie outside. The ellipse starts at 6
// and leaves 2 clear pixels at the border; the rounded rectangle starts at 4 and its ring just
// reaches the border.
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
        // The clip trims the band's square ends to the badge. It has to be off again before the
        // rings are drawn, as the white one lies outside the badge and would vanish.
        painter.setClipPath(round);
        // 0.38 plus half of 0.24 is 0.5, which centres the band: at size 96 it runs from 36.48 to
        // 59.52.
        painter.fillRect(QRectF(0, size * 0.38, size, size * 0.24), secondary);
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(secondary, 5));
        // Each ring is shifted by half its pen width, so the two meet on the badge's edge: one
        // reaches 5 pixels inwards, the other 3 outwards. The badge starts at 5, which leaves 2
        // pixels clear at the border.
        painter.drawEllipse(badge.adjusted(2.5, 2.5, -2.5, -2.5));
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(badge.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    return PngOf(image);
}

// Takes the low 24 bits of the mixed seed as red, green and blue and makes the colour opaque: a
// result ending in 12ABCD gives #12ABCD.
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
        // The corners sit at fixed steps of 40 degrees and only their distance from the centre
        // varies, from 0.65 of the radius upwards. As the angle only grows, the loop goes round
        // once and cannot cross itself.
        const double angle = 2 * M_PI * i / corners;
        const double reach = 0.65 + 0.35 * rng.Below(100) / 100.0;
        points << centre + QPointF(std::cos(angle) * rx * reach, std::sin(angle) * ry * reach);
    }
    // A smooth loop through the corners: each stretch bends towards the next corner.
    QPainterPath track;
    // The remainder wraps round the list: middle(8) lies between the last corner and the first,
    // and middle(9) equals middle(0).
    const auto middle = [&](int i) { return (points[i % corners] + points[(i + 1) % corners]) / 2; };
    track.moveTo(middle(0));
    // The curve passes through the midpoints, with the corners as control points. At a midpoint
    // both arcs run along the line between the same two corners, so there is no kink. The ninth
    // arc ends at middle(9), where the path began, and closing it adds no straight piece.
    for (int i = 1; i <= corners; ++i)
        track.quadTo(points[i % corners], middle(i));
    track.closeSubpath();
    // At height 180 the lane is 10 wide. The red stroke is 4 wider and goes first, so the grey one
    // on top leaves 2 pixels of kerb on either side.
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

// JPEG has no transparency, so this is for images painted edge to edge, as GroundPicture's are.
SampleReply Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    SampleReply reply;
    reply.Body = bytes;
    reply.ContentType = "image/jpeg";
    return reply;
}

// Striped grass, as a ground's groundsman mows it.
void Grass(QPainter& painter, uint64_t seed, int width, int height)
{
    // Hue runs from 95 to 124, saturation from 150 to 209 and brightness from 120 to 169. The
    // divisions keep the three from moving in step: seed 100 gives 105, 164 and 127.
    const QColor grass = QColor::fromHsv(95 + int(seed % 30), 150 + int(seed / 7 % 60), 120 + int(seed / 13 % 50));
    const int stripes = 8;
    // Each stripe is a pixel wider than its share, so rounding leaves no gap between two; the next
    // stripe paints over the excess. At width 480 they are 61 wide and 60 apart.
    for (int i = 0; i < stripes; ++i)
        painter.fillRect(QRectF(width * i / double(stripes), 0, width / double(stripes) + 1, height),
                         i % 2 ? grass : grass.lighter(112));
}

// The picture of a story or a match highlight: the ground of the match's sport seen from the stand
// (a football pitch for a story), in colours the seed varies, as a JPEG like the pictures of a news site.
SampleReply GroundPicture(int sport, uint64_t seed, int width, int height)
{
    // A new QImage holds uninitialised pixels, so every case below has to begin by covering the
    // whole picture, either with fillRect or through Grass(). A new case that leaves this out
    // would show garbage.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field(width * 0.06, height * 0.1, width * 0.88, height * 0.8);
    const QPointF centre = field.center();
    const QPen line(QColor(255, 255, 255, 220), std::max(2, height / 80));
    painter.setBrush(Qt::NoBrush);
    // Sports without a case of their own, and the 0 used when no match is known, get the grass
    // pitch of the default. Pen and brush carry over from shape to shape, so each case sets its
    // own before drawing.
    switch (sport) {
    case 7: { // cricket: a round outfield inside its rope, the brown pitch with its creases in the middle
        painter.fillRect(image.rect(), QColor(0x3E6B2E));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(100 + int(seed % 20), 140, 150));
        painter.drawEllipse(field);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(field.adjusted(6, 6, -6, -6));
        painter.drawEllipse(centre, field.width() * 0.22, field.height() * 0.3);
        // At 480 by 270 the pitch is about 25 by 86 pixels and stays inside the inner ring, which
        // reaches 64.8 above and below the centre.
        const QRectF pitch(centre.x() - field.width() * 0.03, centre.y() - field.height() * 0.2, field.width() * 0.06, field.height() * 0.4);
        painter.fillRect(pitch, QColor(0xC8A66E));
        painter.setPen(QPen(Qt::white, 2));
        for (const double y : {pitch.top() + pitch.height() * 0.08, pitch.bottom() - pitch.height() * 0.08})
            painter.drawLine(QPointF(pitch.left() - 4, y), QPointF(pitch.right() + 4, y));
        painter.setPen(QPen(QColor(0xF2E3C0), 3));
        for (const double y : {pitch.top() + 2, pitch.bottom() - 2})
            for (int k = -1; k <= 1; ++k)
                painter.drawPoint(QPointF(centre.x() + k * 4, y));
        break;
    }
    case 1:    // tennis
    case 11: { // badminton: the court and its net
        // Clay is for tennis only, on a third of the seeds: with seed 9 tennis is clay and
        // badminton green, with seed 10 tennis is blue and badminton still green.
        const bool clay = seed % 3 == 0 && sport == 1;
        painter.fillRect(image.rect(), clay ? QColor(0xB5562F) : sport == 1 ? QColor(0x2E6F8E) : QColor(0x2F7D55));
        const QRectF court(width * 0.18, height * 0.12, width * 0.64, height * 0.76);
        painter.fillRect(court, clay ? QColor(0xC96A3B) : sport == 1 ? QColor(0x3C83A8) : QColor(0x3B9468));
        painter.setPen(line);
        painter.drawRect(court);
        painter.drawRect(court.adjusted(court.width() * 0.12, 0, -court.width() * 0.12, 0));
        // The net runs from side to side, so the baselines are at the top and bottom. The service
        // lines lie 27 percent of the court's height from the net and end at the inner side lines,
        // 12 percent in.
        painter.drawLine(QPointF(court.left() + court.width() * 0.12, centre.y() - court.height() * 0.27),
                         QPointF(court.right() - court.width() * 0.12, centre.y() - court.height() * 0.27));
        painter.drawLine(QPointF(court.left() + court.width() * 0.12, centre.y() + court.height() * 0.27),
                         QPointF(court.right() - court.width() * 0.12, centre.y() + court.height() * 0.27));
        painter.drawLine(QPointF(centre.x(), centre.y() - court.height() * 0.27), QPointF(centre.x(), centre.y() + court.height() * 0.27));
        painter.setPen(QPen(QColor(0x202020), std::max(3, height / 50)));
        painter.drawLine(QPointF(court.left() - 10, centre.y()), QPointF(court.right() + 10, centre.y()));
        break;
    }
    case 2:    // basketball
    case 4:    // volleyball
    case 5:    // handball
    case 13: { // futsal: a wooden floor with the court's lines
        painter.fillRect(image.rect(), QColor::fromHsv(30, 120 + int(seed % 40), 200));
        for (int i = 0; i < 12; ++i)
            painter.fillRect(QRectF(0, height * i / 12.0, width, 1), QColor(0, 0, 0, 25));
        painter.setPen(line);
        painter.drawRect(field);
        painter.drawLine(QPointF(centre.x(), field.top()), QPointF(centre.x(), field.bottom()));
        if (sport == 2) {
            painter.drawEllipse(centre, height * 0.12, height * 0.12);
            for (const double x : {field.left(), field.right()}) {
                // dir is 1 at the left end and -1 at the right, so the key extends from its end
                // line into the court on both sides.
                const double dir = x < centre.x() ? 1 : -1;
                painter.drawRect(QRectF(dir > 0 ? x : x - field.width() * 0.19, centre.y() - field.height() * 0.17, field.width() * 0.19, field.height() * 0.34));
                // Qt counts arc angles in sixteenths of a degree, anticlockwise from three
                // o'clock. The left arc starts at -90 and the right one at 90; both sweep 180,
                // which draws just the half that faces the centre.
                painter.drawArc(QRectF(x - field.width() * 0.3, centre.y() - field.height() * 0.45, field.width() * 0.6, field.height() * 0.9),
                                dir > 0 ? -90 * 16 : 90 * 16, 180 * 16);
            }
        } else if (sport == 4) {
            painter.setPen(QPen(QColor(0x202020), std::max(3, height / 50)));
            painter.drawLine(QPointF(centre.x(), field.top() - 8), QPointF(centre.x(), field.bottom() + 8));
        } else {
            for (const double x : {field.left(), field.right()})
                painter.drawEllipse(QPointF(x, centre.y()), field.width() * 0.16, field.height() * 0.36);
        }
        break;
    }
    case 3: { // ice hockey: white ice, the red centre line, the blue lines and the face-off circles
        painter.fillRect(image.rect(), QColor(0x23313F));
        painter.setPen(QPen(QColor(0x9AA7B2), 3));
        painter.setBrush(QColor(0xEEF4F8));
        painter.drawRoundedRect(field, height * 0.18, height * 0.18);
        painter.setPen(QPen(QColor(0xC62828), 4));
        painter.drawLine(QPointF(centre.x(), field.top()), QPointF(centre.x(), field.bottom()));
        painter.setPen(QPen(QColor(0x1565C0), 4));
        for (const double x : {field.left() + field.width() * 0.35, field.right() - field.width() * 0.35})
            painter.drawLine(QPointF(x, field.top()), QPointF(x, field.bottom()));
        painter.setPen(QPen(QColor(0xC62828), 2));
        // The brush still holds the colour of the ice; left on, it would fill the circle and hide
        // the centre line inside it.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, height * 0.1, height * 0.1);
        break;
    }
    case 14: { // water polo: the pool with its lane ropes and goals
        painter.fillRect(image.rect(), QColor(0x1E6FA8));
        // Five ropes divide the height into six lanes, 45 pixels each at height 270.
        for (int i = 1; i < 6; ++i)
            painter.fillRect(QRectF(0, height * i / 6.0 - 1, width, 3), QColor(255, 255, 255, 60));
        painter.setPen(QPen(QColor(0xFFD54F), 3));
        painter.drawRect(field);
        painter.setPen(QPen(Qt::white, 4));
        for (const double x : {field.left(), field.right()})
            painter.drawLine(QPointF(x, centre.y() - height * 0.08), QPointF(x, centre.y() + height * 0.08));
        break;
    }
    case 10: { // baseball: the diamond of the infield on the outfield grass
        Grass(painter, seed, width, height);
        const double r = height * 0.32;
        // The corners follow each other round the square: bottom, right, top, left. Swapping two
        // neighbours would make the outline cross itself.
        QPolygonF diamond({centre + QPointF(0, r), centre + QPointF(r, 0), centre + QPointF(0, -r), centre + QPointF(-r, 0)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xB98B57));
        // The earth goes down first and reaches 1.35 times as far as the diamond, about 117 of the
        // 135 pixels there are at height 270. The grass square on top leaves its rim visible.
        painter.drawEllipse(centre, r * 1.35, r * 1.35);
        painter.setBrush(QColor::fromHsv(100, 150, 140));
        painter.drawPolygon(diamond);
        painter.setPen(line);
        painter.setBrush(Qt::white);
        for (const QPointF& base : diamond)
            painter.drawRect(QRectF(base - QPointF(4, 4), QSizeF(8, 8)));
        break;
    }
    case 12: { // darts: the board
        painter.fillRect(image.rect(), QColor(0x1B1B1B));
        const double r = height * 0.4;
        for (int k = 0; k < 20; ++k) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(k % 2 ? QColor(0xF3E5C0) : QColor(0x202020));
            // Twenty sectors of 18 degrees, in sixteenths. The 9 degrees taken off centre each
            // sector on its angle: k = 0 spans -9 to 9, and k = 5 spans 81 to 99, straight up.
            painter.drawPie(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), k * 18 * 16 - 9 * 16, 18 * 16);
        }
        // The pen is 0.06 of the radius wide, so the circle at 0.97 covers 0.94 to 1.00 and ends
        // flush with the sectors. Without NoBrush the rings would be filled and hide the sectors.
        painter.setPen(QPen(QColor(0xC62828), r * 0.06));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r * 0.97, r * 0.97);
        painter.setPen(QPen(QColor(0x2E7D32), r * 0.06));
        painter.drawEllipse(centre, r * 0.6, r * 0.6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xC62828));
        painter.drawEllipse(centre, r * 0.06, r * 0.06);
        break;
    }
    case 16: { // snooker: the table's green baize, its cushions and pockets, the balls
        painter.fillRect(image.rect(), QColor(0x3B2416));
        painter.fillRect(field, QColor(0x1F7A3A));
        painter.setPen(QPen(QColor(0x155C2B), 6));
        painter.drawRect(field);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QPointF& pocket : {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight(),
                                      QPointF(centre.x(), field.top()), QPointF(centre.x(), field.bottom())})
            painter.drawEllipse(pocket, 7, 7);
        painter.setBrush(QColor(0xC62828));
        // A triangle of 1, 2, 3 and 4 balls with its tip to the left. Subtracting row / 2.0
        // centres each row: row 3 sits at -13.5, -4.5, 4.5 and 13.5. Balls are 8 wide and 9 apart,
        // so they never touch.
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k <= row; ++k)
                painter.drawEllipse(QPointF(field.right() - field.width() * 0.25 + row * 9, centre.y() + (k - row / 2.0) * 9), 4, 4);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(field.left() + field.width() * 0.2, centre.y() + 10), 4, 4);
        break;
    }
    case 15: { // Australian rules: the oval with its centre square and goal squares
        painter.fillRect(image.rect(), QColor(0x3E6B2E));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(95 + int(seed % 30), 160, 150));
        painter.drawEllipse(field);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(field.adjusted(4, 4, -4, -4));
        // The square is placed by its top left corner, half a side from the centre. At height 270
        // it is 81 pixels wide and the circle in it 27.
        painter.drawRect(QRectF(centre - QPointF(height * 0.15, height * 0.15), QSizeF(height * 0.3, height * 0.3)));
        painter.drawEllipse(centre, height * 0.05, height * 0.05);
        break;
    }
    default: { // football and the other games of a grass pitch
        Grass(painter, seed, width, height);
        painter.setPen(line);
        painter.drawRect(field);
        painter.drawLine(QPointF(centre.x(), field.top()), QPointF(centre.x(), field.bottom()));
        // The breaks in this branch and the next leave the switch, so these two sports skip the
        // football markings but still reach painter.end().
        if (sport == 9) {
            // American football: a line every ten yards and the end zones.
            for (int k = 1; k < 10; ++k)
                painter.drawLine(QPointF(field.left() + field.width() * k / 10, field.top()), QPointF(field.left() + field.width() * k / 10, field.bottom()));
            break;
        }
        if (sport == 8) {
            // Rugby: the 22-metre lines and the posts.
            for (const double x : {field.left() + field.width() * 0.22, field.right() - field.width() * 0.22})
                painter.drawLine(QPointF(x, field.top()), QPointF(x, field.bottom()));
            for (const double x : {field.left(), field.right()}) {
                painter.drawLine(QPointF(x, centre.y() - height * 0.06), QPointF(x, centre.y() + height * 0.06));
            }
            break;
        }
        painter.drawEllipse(centre, height * 0.14, height * 0.14);
        const double box = field.height() * 0.5;
        painter.drawRect(QRectF(field.left(), centre.y() - box / 2, field.width() * 0.14, box));
        painter.drawRect(QRectF(field.right() - field.width() * 0.14, centre.y() - box / 2, field.width() * 0.14, box));
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        const double ball = std::max(4.0, height / 30.0);
        // The seed moves the ball between 0.25 and 0.74 of the field's width, clear of the boxes,
        // which end at 0.14 and begin again at 0.86. Seed 120 gives 0.25 + 0.20 = 0.45.
        painter.drawEllipse(QPointF(field.left() + field.width() * (0.25 + (seed % 50) / 100.0), centre.y() + height * 0.1), ball, ball);
        break;
    }
    }
    painter.end();
    return Jpeg(image);
}

} // namespace

// Handlers that need the world or the schedule keep a plain pointer to the server, so it must
// outlive them. The pointer is const: they look things up and draw the picture anew for each
// request.
void AddImageEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;
    // The pictures the feeds and the highlights name ("/images/story-<id>-300x200.jpg",
    // "/media/<match>-<n>.jpg"): a match's pictures show the ground of its sport.
    const auto picture = [s](bool ofMatch) {
        return [s, ofMatch](const SampleRequest& r) {
            const QString& name = r.Args[0];
            if (!name.endsWith(u".jpg"_s))
                return SampleReply::NotFound();
            // For "123-2.jpg" the part before the first dash is 123, the match. A name that leads
            // to no match is no error: it gets the football pitch, as the pictures of stories do.
            const auto id = ofMatch ? ParseId(name.section(u'-', 0, 0)) : std::nullopt;
            const auto match = id ? s->GetSchedule().Find(*id) : std::nullopt;
            // The whole name is hashed, so two highlights of one match share the sport but can
            // differ in colours. The explicit seed replaces the one Qt picks at random for each
            // process, which would change the pictures at every start.
            return GroundPicture(match ? match->Sport : 0, qHash(name, 0x51C7), 480, 270);
        };
    };
    server.AddRoute("GET", u"//images/{name}"_s, picture(false));
    server.AddRoute("GET", u"//media/{name}"_s, picture(true));

    auto teamLogo = [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        // An id that does not parse becomes -1, the same as a team that is not found, so one check
        // covers both before the index is used.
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
        // The factor gives a unique tournament another seed than a tournament of the same number:
        // id 7 is seeded with 217 here and with 7 above.
        return Png(Seeded(uint64_t(*id) * 31), Qt::white, 96, 96, false);
    });
    auto playerImage = [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const auto player = id ? s->GetWorld().PlayerById(*id) : std::nullopt;
        if (!player)
            return SampleReply::NotFound();
        // player->Team is used as an index into Teams(), not as a team's id, so it needs no
        // lookup. The ring in the team's first colour ties the players of a side together.
        return Png(Seeded(uint64_t(player->Id)), QColor(s->GetWorld().Teams()[size_t(player->Team)].Primary));
    };
    server.AddRoute("GET", u"/player/{id}/image"_s, playerImage);
    server.AddRoute("GET", u"/formula/driver/{id}/image"_s, playerImage);
    server.AddRoute("GET", u"/formula/race/{id}/circuit-image"_s, [](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        // The race is not looked up: an id that parses gets a circuit, drawn from the number
        // alone.
        return !id ? SampleReply::NotFound() : CircuitPicture(uint64_t(*id), 320, 180);
    });
    server.AddRoute("GET", u"/formula/race/{id}/header-image"_s, [](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        // The same seed gives the same nine corner distances as the circuit image, so the header
        // shows the same track stretched to its wider format.
        return !id ? SampleReply::NotFound() : CircuitPicture(uint64_t(*id), 640, 200);
    });
    server.AddRoute("GET", u"/event/{id}/jersey/{team}/{type}"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        const auto match = id ? s->GetSchedule().Find(*id) : std::nullopt;
        // Team and type are checked here because the lines below treat whatever is not "home" as
        // away and whatever is not "player" as goalkeeper.
        if (!match || (r.Args[1] != u"home" && r.Args[1] != u"away") || (r.Args[2] != u"player" && r.Args[2] != u"goalkeeper"))
            return SampleReply::NotFound();
        const auto& t = s->GetWorld().Teams()[size_t(r.Args[1] == u"home" ? match->Home : match->Away)];
        // The goalkeeper's kit is filled with the team's second colour, which tells it from the
        // players' kit; the edge is the same for both.
        return r.Args[2] == u"player" ? Png(QColor(t.Primary), QColor(t.Text), 64, 64, false)
                                      : Png(QColor(t.Secondary), QColor(t.Text), 64, 64, false);
    });
    server.AddRoute("GET", u"/event/{id}/lineups/image"_s, [s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        if (!id || !s->GetSchedule().Find(*id))
            return SampleReply::NotFound();
        // The id only decides between a picture and "not found"; the picture itself is the same
        // for every match.
        return Png(QColor(0x2E7D32), Qt::white, 360, 480, false);
    });
}

} // namespace Qorvalynx::SampleService
