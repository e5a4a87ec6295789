// Draws the window icon (32 x 32 in sixteen colours; the other sizes a desktop uses are rendered
// from dotrune.svg, the same design drawn to scale) and the splash picture (462 x 345, and the
// same drawing at twice the pixel density for scaled screens), and writes them into the folder
// given on the command line.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// ---- The icon: a staircase of discs, columns of none, one, two and three red discs, each
// ---- crowned by a green one, so the four green discs make a diagonal rising to the right.

constexpr int kIconSize = 32;
constexpr int kStairs = 4;

enum class Piece { Green, Red };

// One disc's cell in the 4 by 4 grid of the icon; drawIcon turns the cell into pixels.
struct Disc {
    int column;
    int row;  // 0 at the top
    Piece piece;
};

// Column c gets c reds from the bottom up and its green one row above them. Column 2 has reds in
// rows 3 and 2 and the green in row 1. No two discs share a cell, so the order of drawing doesn't
// matter.
std::vector<Disc> staircase() {
    std::vector<Disc> discs;
    for (int column = 0; column < kStairs; ++column) {
        const int bottom = kStairs - 1;
        for (int level = 0; level < column; ++level) discs.push_back({column, bottom - level, Piece::Red});
        discs.push_back({column, bottom - column, Piece::Green});
    }
    return discs;
}

// The sixteen-colour palette. Index 0 is the transparent background.
// clang-format off
enum Ink : uchar {
    // The enumerators are indices into kIconPalette, so both lists must keep the same order.
    Clear, Shine,
    GreenPale, GreenLight, GreenMid, GreenDark, GreenDeep, GreenRim, GreenEdge,
    RedPale, RedLight, RedMid, RedDark, RedDeep, RedRim, RedEdge,
    InkCount
};

// InkCount fixes the size at 16. An ink added without a colour here would silently become 0, which
// is fully transparent.
const std::array<QRgb, InkCount> kIconPalette = {
    qRgba(0, 0, 0, 0), qRgb(255, 255, 255),
    qRgb(200, 255, 184), qRgb(92, 238, 80), qRgb(28, 196, 40), qRgb(12, 148, 32), qRgb(6, 100, 26),
    qRgb(72, 176, 96), qRgb(8, 44, 16),
    qRgb(255, 200, 184), qRgb(255, 84, 68), qRgb(222, 28, 34), qRgb(168, 12, 26), qRgb(114, 6, 20),
    qRgb(204, 76, 96), qRgb(52, 8, 12),
};
// clang-format on

// One disc of the 32-pixel icon, lit from the top left. Letters name tones of the piece's colour:
// e edge, p pale, l light, m mid, d dark, x deep, r reflected light; s is the white shine and . the
// background.
constexpr int kSpriteSize = kIconSize / kStairs;
// clang-format off
constexpr std::array<std::string_view, kSpriteSize> kDiscSprite = {
    "..eeee..",
    ".epplme.",
    "epsllmde",
    "epllmmde",
    "ellmmmde",
    "emmmddre",
    ".eddxre.",
    "..eeee..",
};
// clang-format on
static_assert(std::ranges::all_of(kDiscSprite, [](std::string_view row) { return row.size() == kSpriteSize; }));

// Turns a letter of the sprite into a palette index, so that one sprite serves both colours. The
// shine is the same for both, and an unknown letter gives the background.
uchar ink(char tone, Piece piece) {
    const bool green = piece == Piece::Green;
    switch (tone) {
    case 's':
        return Shine;
    case 'p':
        return green ? GreenPale : RedPale;
    case 'l':
        return green ? GreenLight : RedLight;
    case 'm':
        return green ? GreenMid : RedMid;
    case 'd':
        return green ? GreenDark : RedDark;
    case 'x':
        return green ? GreenDeep : RedDeep;
    case 'r':
        return green ? GreenRim : RedRim;
    case 'e':
        return green ? GreenEdge : RedEdge;
    default:
        return Clear;
    }
}

QImage drawIcon() {
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    // In an indexed image setPixel takes a palette index, so the table has to be in place before
    // the discs are drawn.
    icon.setColorTable(QList<QRgb>(kIconPalette.begin(), kIconPalette.end()));
    // A new QImage holds undefined pixels, and the loops below write only the discs.
    icon.fill(Clear);
    for (const Disc& disc : staircase()) {
        for (int y = 0; y < kSpriteSize; ++y) {
            for (int x = 0; x < kSpriteSize; ++x) {
                const char tone = kDiscSprite[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                // Background letters are skipped, as the fill has already set those pixels. The
                // disc in column 2, row 1 starts at pixel (16, 8).
                if (tone != '.')
                    icon.setPixel(disc.column * kSpriteSize + x, disc.row * kSpriteSize + y, ink(tone, disc.piece));
            }
        }
    }
    return icon;
}

// ---- The splash picture: the title, the version, two builders at a wall of yellow bricks and
// ---- the credit line, on a purple sky. The window shows all but the bottom row.

constexpr int kSplashWidth = 462;
constexpr int kSplashHeight = 345;
// 344 rows, which is the 5160 twips of frmSplash's client height at 15 twips to the pixel.
constexpr int kVisibleHeight = kSplashHeight - 1;
// A size to aim for, not a limit: encodeJpegNear may end a little above or below it.
constexpr qsizetype kSplashBytes = 30000;
// The picture for screens of twice the density, at a quality that keeps the credit line's small
// letters crisp.
constexpr int kDenseSplashScale = 2;
constexpr int kDenseSplashQuality = 92;
// The y of the ground line. Wall, pile, builders and their shadows are all placed from it, so they
// move together when it changes.
constexpr double kGround = 312;

// Both families must be installed under exactly these names; fontsPresent checks that before
// anything is drawn.
const QString kTitleFamily = QStringLiteral("Liberation Serif");
const QString kTextFamily = QStringLiteral("Liberation Sans");

const QColor kInk(30, 12, 48);
const QColor kBrickMortar(104, 64, 0);

// Sizes are in pixels, not points, so the lettering doesn't depend on the screen's dots per inch.
QFont splashFont(const QString& family, int pixelSize, bool bold, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Three box blurs in a row come close to a Gaussian, which is all a soft shadow needs.
QImage blurred(const QImage& source, int radius) {
    // Premultiplied colours can be averaged directly, without transparent pixels tinting the
    // edges. The caller's image stays as it was even if it already has this format, since scanLine
    // detaches a shared copy.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const int span = 2 * radius + 1;
    std::vector<QRgb> line;
    // Blurs one row or column with a sliding sum, so the cost per pixel doesn't grow with the
    // radius. The pixel function gives the address of the i-th pixel, which lets the same code run
    // in both directions. It reads from a copy, because the results overwrite the pixels that
    // later sums still need.
    auto blurLine = [&](int length, auto pixel) {
        line.assign(static_cast<std::size_t>(length), 0);
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = *pixel(i);
        std::array<int, 4> sum{};
        // Pixels beyond the ends count as transparent, while the divisor stays at the full span,
        // so the blur fades out towards the border.
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length) return;
            const QRgb value = line[static_cast<std::size_t>(i)];
            sum[0] += sign * qAlpha(value);
            sum[1] += sign * qRed(value);
            sum[2] += sign * qGreen(value);
            sum[3] += sign * qBlue(value);
        };
        // Loads the window of pixel 0 except for its right end, which the loop below adds first.
        // With radius 3 this takes in pixels 0 to 2, and the first step adds pixel 3.
        for (int i = -radius; i < radius; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            *pixel(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            // Leaves the window only after the pixel is written, so each average covers the full
            // span from i - radius to i + radius.
            add(i - radius, -1);
        }
    };
    // Each pass spreads the image by one radius, so a radius of 3 reaches 9 pixels in all.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            blurLine(width, [row](int x) { return row + x; });
        }
        // The columns work on the rows' result; together the two directions make a square box.
        for (int x = 0; x < width; ++x) {
            blurLine(height, [&image, x](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)) + x; });
        }
    }
    return image;
}

// The shadow is blurred in the picture's own pixels, whatever its density.
void drawShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int blur, const QColor& colour) {
    // The painter may carry only a whole-number scale, equal in both directions, as drawSplash
    // sets it. At scale 2 the layer is 924 by 690 pixels and a blur of 3 becomes 6.
    const QTransform toPixels = painter.transform();
    const int scale = static_cast<int>(toPixels.m11());
    QImage layer(kSplashWidth * scale, kSplashHeight * scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    layerPainter.setTransform(toPixels);
    layerPainter.setPen(Qt::NoPen);
    layerPainter.setBrush(colour);
    layerPainter.drawPath(shape.translated(offset));
    layerPainter.end();
    painter.save();
    // The layer is already in the picture's pixels; with the transform still on, it would be
    // scaled a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, blurred(layer, blur * scale));
    painter.restore();
}

// The outline of a text on the given baseline, its ink centred on centreX.
QPainterPath textPath(const QString& text, const QFont& font, double centreX, double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring uses the box of the outlines, not the advance width, so the blank margins beside
    // the first and last letters don't shift the text. Ink from 2 to 102 centred on 231 moves
    // right by 179.
    const QRectF ink = path.boundingRect();
    return path.translated(centreX - ink.center().x(), baseline);
}

// Bold lettering: a soft drop shadow, a dark outline, a gradient face and a gloss on its upper half.
void drawLettering(QPainter& painter, const QPainterPath& letters, const QColor& top, const QColor& middle,
                   const QColor& bottom, double outline) {
    drawShadow(painter, letters, QPointF(4, 5), 3, QColor(16, 0, 32, 190));

    // The outline is stroked before the face is filled, so the face hides its inner half. Of a
    // width of 7, about 3.5 stays visible around the letters.
    painter.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letters);

    const QRectF box = letters.boundingRect();
    // The gradient spans the box of the whole text, so all its letters share one run of colour.
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, top);
    face.setColorAt(0.5, middle);
    face.setColorAt(1.0, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawPath(letters);

    painter.save();
    // The gloss is a plain rectangle, and the clip keeps it inside the letters. It fades to
    // nothing at mid-height, where the rectangle ends, so no edge shows. The restore below also
    // lifts the clip.
    painter.setClipPath(letters);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2), gloss);
    painter.restore();
}

// Fills the whole picture and so has to come first. The gradient ends at the ground line, because
// drawGround covers what lies below.
void drawSky(QPainter& painter) {
    const QRectF picture(0, 0, kSplashWidth, kSplashHeight);
    QLinearGradient sky(0, 0, 0, kGround);
    sky.setColorAt(0.0, QColor(40, 8, 76));
    sky.setColorAt(0.6, QColor(102, 34, 150));
    sky.setColorAt(1.0, QColor(138, 64, 180));
    painter.fillRect(picture, sky);

    // The glow sits behind the title. Its outer stop has the same colour at zero alpha, so it
    // fades out without a rim.
    QRadialGradient glow(QPointF(kSplashWidth / 2.0, 70), 230);
    glow.setColorAt(0.0, QColor(214, 140, 255, 110));
    glow.setColorAt(1.0, QColor(214, 140, 255, 0));
    painter.fillRect(picture, glow);
}

// A four-pointed star: each curve between two tips is pulled in by a control point near the
// centre. At size 6 the control points lie 1.32 from the centre on each axis, and a curve passes
// about 2.16 from it at its middle.
void drawSparkle(QPainter& painter, QPointF centre, double size, int alpha) {
    QPainterPath star;
    const double waist = size * 0.22;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(size, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, size));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-size, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 255, alpha));
    painter.drawPath(star);
}

// Positions are in the 462 by 345 drawing. The sparkles come before the scene and the titles,
// which may cover them.
void drawSparkles(QPainter& painter) {
    struct Sparkle {
        double x, y, size;
        int alpha;
    };
    constexpr std::array<Sparkle, 9> sparkles = {{{22, 24, 6, 200},
                                                  {440, 20, 5, 190},
                                                  {30, 140, 4, 150},
                                                  {178, 150, 3.5, 140},
                                                  {430, 140, 4.5, 160},
                                                  {450, 205, 3, 120},
                                                  {300, 122, 3, 130},
                                                  {12, 228, 3, 110},
                                                  {86, 190, 3, 110}}};
    for (const Sparkle& sparkle : sparkles) {
        drawSparkle(painter, QPointF(sparkle.x, sparkle.y), sparkle.size, sparkle.alpha);
    }
}

void drawGround(QPainter& painter) {
    QLinearGradient ground(0, kGround, 0, kSplashHeight);
    ground.setColorAt(0.0, QColor(74, 22, 112));
    ground.setColorAt(1.0, QColor(36, 8, 62));
    painter.fillRect(QRectF(0, kGround, kSplashWidth, kSplashHeight - kGround), ground);
    // The pen is centred on the ground line, so this edge reaches one unit above and one below it.
    painter.setPen(QPen(QColor(176, 112, 220), 2));
    painter.drawLine(QPointF(0, kGround), QPointF(kSplashWidth, kGround));
}

// A flat ellipse from 2 above the ground line to 8 below it. Call it before drawing whatever
// stands there, or it lies on top.
void drawGroundShadow(QPainter& painter, double x, double halfWidth) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 0, 40, 110));
    painter.drawEllipse(QPointF(x, kGround + 3), halfWidth, 5);
}

// ---- Bricks and the wall.

constexpr double kBrickWidth = 34;
// Bricks in the wall, in the pile and in the builders' hands share this size, so a carried brick
// fits a free slot.
constexpr double kBrickHeight = 16;

void drawBrick(QPainter& painter, const QRectF& brick) {
    QLinearGradient face(brick.topLeft(), brick.bottomLeft());
    face.setColorAt(0.0, QColor(255, 234, 110));
    face.setColorAt(0.45, QColor(250, 200, 24));
    face.setColorAt(1.0, QColor(212, 150, 0));
    painter.setPen(QPen(kBrickMortar, 1.5));
    painter.setBrush(face);
    // The inset is half the pen's width, which keeps the mortar line inside the brick's own
    // rectangle. Neighbouring bricks touch without painting over each other.
    painter.drawRoundedRect(brick.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    painter.setPen(QPen(QColor(255, 246, 190), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(brick.topLeft() + QPointF(3, 2.6), brick.topRight() + QPointF(-3, 2.6));
}

// A wall in running bond: the odd courses begin and end with half a brick.
struct Wall {
    // Courses count from 0 at the ground upwards, and bricks from 0 at the left. The top course
    // may be unfinished, with only its first bricksInTopCourse slots filled.
    double left;
    int bricksPerCourse;
    int courses;
    int bricksInTopCourse;

    double right() const { return left + bricksPerCourse * kBrickWidth; }
    // Course 0 starts at y 296 and course 4 at y 232.
    double courseTop(int course) const { return kGround - (course + 1) * kBrickHeight; }
    // Odd courses are shifted left by half a brick and then cut to the wall's ends. With left 200
    // and 5 bricks, brick 0 of course 1 would start at 183, so it is cut to 200 with width 17;
    // brick 5 starts at 353 and is cut to 17 as well.
    QRectF slot(int course, int brick) const {
        const bool offset = course % 2 == 1;
        double x = left + brick * kBrickWidth - (offset ? kBrickWidth / 2 : 0);
        double width = kBrickWidth;
        if (x < left) {
            width -= left - x;
            x = left;
        }
        width = std::min(width, right() - x);
        return QRectF(x, courseTop(course), width, kBrickHeight);
    }
    // The shift cuts one brick into two halves, so an odd course has one slot more: 6 where an
    // even one has 5.
    int slotsInCourse(int course) const { return bricksPerCourse + (course % 2); }
};

void drawWall(QPainter& painter, const Wall& wall) {
    for (int course = 0; course < wall.courses; ++course) {
        const bool top = course == wall.courses - 1;
        // bricksInTopCourse must not exceed the top course's slots; a slot past the end has no
        // width left.
        const int bricks = top ? wall.bricksInTopCourse : wall.slotsInCourse(course);
        for (int brick = 0; brick < bricks; ++brick) drawBrick(painter, wall.slot(course, brick));
    }
}

// Three, two and one bricks, each course set in by half a brick. The x values count from the
// pile's left edge.
void drawBrickPile(QPainter& painter, double left) {
    struct PiledBrick {
        double x;
        int course;
    };
    constexpr std::array<PiledBrick, 6> pile = {{{0, 0},
                                                 {kBrickWidth, 0},
                                                 {2 * kBrickWidth, 0},
                                                 {kBrickWidth / 2, 1},
                                                 {1.5 * kBrickWidth, 1},
                                                 {kBrickWidth, 2}}};
    // The pile is 3 bricks wide, so the shadow reaches 0.2 of a brick, or 6.8, past either side.
    drawGroundShadow(painter, left + 1.5 * kBrickWidth, 1.7 * kBrickWidth);
    for (const PiledBrick& brick : pile) {
        drawBrick(painter,
                  QRectF(left + brick.x, kGround - (brick.course + 1) * kBrickHeight, kBrickWidth, kBrickHeight));
    }
}

// ---- The builders, drawn facing right around their feet; a mirrored one faces left.

constexpr double kBuilderScale = 1.3;

// A bent line of two segments: hip, knee and foot, or shoulder, elbow and hand.
struct Limb {
    QPointF root, joint, end;
};

// The limbs are in figure units, with the origin at the feet, up negative, and facing right. x and
// brick are in the picture's coordinates, because the brick is drawn without the figure's scale
// and mirroring.
struct Builder {
    double x;
    bool facesLeft;
    QColor skin, shirt, trousers, helmet;
    Limb backLeg, frontLeg, backArm, frontArm;
    QRectF brick;  // held in both hands
};

// Makes the far limbs darker than the near ones, and gives the shirt and helmet their dark side.
QColor shaded(const QColor& colour) { return colour.darker(135); }

// A wide dark stroke under a narrower coloured one leaves an outline of 1.5 on each side. Both
// segments are in one path, so no outline crosses the joint.
void drawLimb(QPainter& painter, const Limb& limb, const QColor& colour, double thickness) {
    QPainterPath path(limb.root);
    path.lineTo(limb.joint);
    path.lineTo(limb.end);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, thickness + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void drawOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill) {
    painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// The boot covers the end of the leg and reaches 5 behind the foot but 9 ahead, so it points the
// way the figure faces. With a foot at y -3 the sole lies at 1, just over the ground line.
void drawLeg(QPainter& painter, const Limb& leg, const QColor& trousers) {
    drawLimb(painter, leg, trousers, 9);
    QPainterPath boot;
    boot.addRoundedRect(QRectF(leg.end.x() - 5, leg.end.y() - 3, 14, 7), 3, 3);
    drawOutlined(painter, boot, QColor(58, 40, 30));
}

void drawArm(QPainter& painter, const Limb& arm, const Builder& builder, const QColor& sleeve) {
    // Repeating the joint makes a limb of one straight segment. The arm is drawn as two such
    // limbs, so that sleeve and forearm can differ in colour and width.
    drawLimb(painter, {arm.root, arm.joint, arm.joint}, sleeve, 8);
    drawLimb(painter, {arm.joint, arm.joint, arm.end}, builder.skin, 6);
    QPainterPath hand;
    hand.addEllipse(arm.end, 4, 4);
    drawOutlined(painter, hand, builder.skin);
}

// Drawn after the legs, whose upper ends at y -44 disappear under the shirt and belt. The cloth's
// gradient is in figure units, so it mirrors along with the figure.
void drawBody(QPainter& painter, const Builder& builder) {
    QPainterPath shirt;
    shirt.moveTo(-11, -80);
    shirt.lineTo(11, -80);
    shirt.quadTo(14, -62, 11, -42);
    shirt.lineTo(-11, -42);
    shirt.quadTo(-14, -62, -11, -80);
    QLinearGradient cloth(-12, 0, 12, 0);
    cloth.setColorAt(0.0, builder.shirt.lighter(120));
    cloth.setColorAt(1.0, shaded(builder.shirt));
    drawOutlined(painter, shirt, cloth);

    QPainterPath belt;
    belt.addRect(QRectF(-11, -47, 22, 5));
    drawOutlined(painter, belt, QColor(70, 44, 26));
}

// The parts overlap on purpose, each hiding the edge of the one before: the head covers the top of
// the neck, and the helmet the crown.
void drawHead(QPainter& painter, const Builder& builder) {
    QPainterPath neck;
    neck.addRect(QRectF(-3, -86, 6, 7));
    drawOutlined(painter, neck, builder.skin);

    QPainterPath head;
    head.addEllipse(QPointF(1, -96), 11, 12);
    drawOutlined(painter, head, builder.skin);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(6, -97), 1.6, 2);
    painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
    // from 200 to 340 degrees, through the bottom, which makes a smile.
    painter.drawArc(QRectF(3, -94, 7, 5), 200 * 16, 140 * 16);

    QPainterPath helmet;
    helmet.moveTo(-11, -99);
    // The control points at y -114 lift the dome to about -110, just clear of the head's top at
    // -108. The brim then runs on to x 19, ahead of the face.
    helmet.cubicTo(-11, -114, 13, -114, 13, -99);
    helmet.lineTo(18, -99);
    helmet.quadTo(19, -96, 16, -96);
    helmet.lineTo(-11, -96);
    helmet.closeSubpath();
    QLinearGradient shell(0, -112, 0, -96);
    shell.setColorAt(0.0, builder.helmet.lighter(125));
    shell.setColorAt(1.0, shaded(builder.helmet));
    drawOutlined(painter, helmet, shell);
}

void drawBuilder(QPainter& painter, const Builder& builder) {
    drawGroundShadow(painter, builder.x, 22 * kBuilderScale);
    // Maps the feet to (x, kGround); a negative x scale mirrors the figure about them. The
    // carrier's hand at (22, -60) lands at 130 + 28.6 = 158.6 and 312 - 78 = 234.
    const QTransform figure = QTransform::fromTranslate(builder.x, kGround)
                                  .scale(builder.facesLeft ? -kBuilderScale : kBuilderScale, kBuilderScale);
    painter.save();
    // The true combines this with the painter's own transform. Replacing it would lose the scale
    // of the dense picture.
    painter.setTransform(figure, true);
    // From here the parts go from back to front; the front arm waits until the brick is drawn.
    drawLeg(painter, builder.backLeg, shaded(builder.trousers));
    drawArm(painter, builder.backArm, builder, shaded(builder.shirt));
    drawLeg(painter, builder.frontLeg, builder.trousers);
    drawBody(painter, builder);
    drawHead(painter, builder);
    painter.restore();

    // The brick is drawn unscaled, to match the wall's, between the two arms that hold it.
    drawBrick(painter, builder.brick);
    painter.save();
    painter.setTransform(figure, true);
    drawArm(painter, builder.frontArm, builder, builder.shirt);
    painter.restore();
}

void drawScene(QPainter& painter) {
    // The wall runs from x 200 to 370 in 5 courses, with 4 bricks laid in the top one.
    const Wall wall{200, 5, 5, 4};
    drawGroundShadow(painter, (wall.left + wall.right()) / 2, wall.right() - wall.left);
    drawBrickPile(painter, 14);
    drawWall(painter, wall);

    const QColor skinLight(241, 194, 140);
    const QColor skinDark(176, 116, 70);
    const QColor denim(52, 78, 160);

    const double carrierX = 130;
    // The brick spans x 143 to 177 and ends at y 230.5, just above the hands at about y 233 and
    // 234, so it seems to rest on them. Changing the arms means moving the brick too.
    const Builder carrier{
        carrierX,
        false,
        skinLight,
        QColor(52, 196, 64),
        denim,
        QColor(244, 244, 250),
        {{-2, -44}, {-7, -23}, {-14, -3}},
        {{2, -44}, {10, -24}, {14, -3}},
        {{4, -76}, {16, -62}, {30, -61}},
        {{-2, -76}, {8, -58}, {22, -60}},
        QRectF(carrierX + 10 * kBuilderScale, kGround - 75 * kBuilderScale, kBrickWidth, kBrickHeight)};
    drawBuilder(painter, carrier);

    // The first free slot of the top course, at x 336 and y 232; drawWall stops just before it.
    const QRectF slot = wall.slot(wall.courses - 1, wall.bricksInTopCourse);
    // The placer stands 23.4 to the right of the slot, at 393.4. Mirrored, the hands reach x 346.6
    // and 364.8, within the brick, which hovers 6 above its place.
    const double placerX = slot.right() + 18 * kBuilderScale;
    const Builder placer{placerX,
                         true,
                         skinDark,
                         QColor(226, 58, 52),
                         denim.darker(115),
                         QColor(255, 150, 30),
                         {{-3, -44}, {-6, -23}, {-9, -3}},
                         {{3, -44}, {6, -23}, {10, -3}},
                         {{4, -77}, {16, -62}, {36, -55}},
                         {{-2, -77}, {8, -60}, {22, -55}},
                         slot.translated(0, -6)};
    drawBuilder(painter, placer);
}

void drawTitles(QPainter& painter) {
    const QPainterPath title =
        textPath(QStringLiteral("Dotrune"), splashFont(kTitleFamily, 100, true), kSplashWidth / 2.0, 100);
    drawLettering(painter, title, QColor(255, 244, 130), QColor(255, 212, 0), QColor(255, 158, 0), 7);

    // The version is centred on 285, the middle of the wall below it, not on the picture.
    const QPainterPath version = textPath(QStringLiteral("2.0"), splashFont(kTextFamily, 80, true), 285, 190);
    drawLettering(painter, version, QColor(255, 214, 240), QColor(255, 100, 190), QColor(222, 30, 140), 6);
}

void drawCredit(QPainter& painter) {
    const QFont font = splashFont(kTextFamily, 12, false, true);
    const QString credit = QStringLiteral("by the Dotrune authors");
    // Measured from the visible height, so the line ends 4 rows above the window's lower edge, and
    // 10 from the right.
    const QRectF line(0, kVisibleHeight - 22, kSplashWidth - 10, 18);
    painter.setFont(font);
    painter.setPen(QColor(20, 0, 40, 200));
    // A dark copy one unit down and to the right goes first, so the white text stays legible on
    // the ground.
    painter.drawText(line.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter, credit);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, credit);
}

QImage drawSplash(int scale) {
    // The new image's pixels are undefined, but drawSky paints all of them.
    QImage splash(kSplashWidth * scale, kSplashHeight * scale, QImage::Format_RGB32);
    QPainter painter(&splash);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // All the drawing below uses the 462 by 345 coordinates; this scale alone makes the dense
    // picture, with shapes and text redrawn at full sharpness.
    painter.scale(scale, scale);
    drawSky(painter);
    drawSparkles(painter);
    drawGround(painter);
    drawScene(painter);
    drawTitles(painter);
    drawCredit(painter);
    return splash;
}

// An empty array stands for failure, here and in encodePng; writeFile turns it into an error
// message.
QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// The JPEG quality whose file comes closest to the size we aim for.
QByteArray encodeJpegNear(const QImage& image) {
    QByteArray best;
    // Tries all 61 qualities from the best down and keeps the closest. On a tie the earlier,
    // higher quality wins. 28000 bytes beats 33000, being 2000 off rather than 3000.
    for (int quality = 100; quality >= 40; --quality) {
        const QByteArray bytes = encodeJpeg(image, quality);
        if (bytes.isEmpty()) return {};
        if (best.isEmpty() || std::abs(bytes.size() - kSplashBytes) < std::abs(best.size() - kSplashBytes)) {
            best = bytes;
        }
    }
    return best;
}

// ---- Writing the files.

bool fontsPresent() {
    for (const QString& family : {kTitleFamily, kTextFamily}) {
        // Qt quietly substitutes another font for a missing one. QFontInfo names the font really
        // used, so the comparison shows the swap.
        if (QFontInfo(QFont(family)).family() != family) {
            std::fprintf(stderr, "The font %s is missing (it comes with fonts-liberation).\n", qPrintable(family));
            return false;
        }
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The empty check comes before the open, which would truncate the file: a failed encoding
    // leaves an existing picture untouched.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Lets the tool run without a display, unless the caller has chosen a platform. It must be set
    // before the application object, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    // Font lookup needs the application object, so this can't come earlier.
    if (!fontsPresent()) return 1;

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = writeFile(folder.filePath(QStringLiteral("dotrune.png")), encodePng(drawIcon()));
    written = written && writeFile(folder.filePath(QStringLiteral("splash.jpg")), encodeJpegNear(drawSplash(1))) &&
              writeFile(folder.filePath(QStringLiteral("splash@%1x.jpg").arg(kDenseSplashScale)),
                        encodeJpeg(drawSplash(kDenseSplashScale), kDenseSplashQuality));
    return written ? 0 : 1;
}
