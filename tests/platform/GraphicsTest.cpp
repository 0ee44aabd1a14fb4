// Drawing through Graphics: what a paint draws, recorded or on pixels.

#include "platform/Graphics.h"

#include "platform/MaskedImage.h"
#include "platform/Picture.h"
#include "tests/support/FilledPicture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;
using Kind = Graphics::Draw::Kind;

namespace {

// A 240 x 240 picture with a red left half and a blue right half.
std::shared_ptr<const Picture> RedBlue() {
    // Red covers columns 0 to 119 and blue columns 120 to 239.
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(120, 0, 120, 240, Qt::blue);
    return std::make_shared<const Picture>(image);
}

// Paints on a transparent w x h image through a Graphics.
template <typename Paint> QImage Painted(int width, int height, Paint paint) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent so any pixel not drawn keeps alpha 0.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Graphics g(painter, width, height);
        paint(g);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(Graphics, RecordsEachDrawWithTheStateItWasDrawnIn) {
    const auto slice = Filled(1, 20, Qt::gray);
    // Built without a painter, Graphics only records its draws, which the test reads back through
    // Draws().
    Graphics g(120, 20);
    EXPECT_EQ(g.Width(), 120);
    EXPECT_EQ(g.Height(), 20);

    g.DrawPicture(slice, 6, 0);
    g.SetTransparency(60);
    g.SetForeColor(Color(0, 0, 0));
    // The last two arguments, the corner arcs, are kept in the record's source width and height
    // fields.
    g.FillRoundRect(9, 10, 109, 110, 45, 45);
    g.SetTransparency(0);
    // Setting state such as colour, transparency or text size is not a draw; only the four drawing
    // calls appear in Draws().
    g.DrawPicture(nullptr, 101, 0, 21, 22, 0, 0, 37, 38);
    g.SetForeColor(Color::Hex(0xF0F0F0));
    g.SetTextSize(10);
    g.DrawString(U"Basic Info", 10, 13);

    const auto& draws = g.Draws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].kind, Kind::Picture);
    EXPECT_EQ(draws[0].picture, slice);
    EXPECT_EQ(draws[0].x, 6);
    EXPECT_EQ(draws[0].width, -1); // left at the picture's own size
    EXPECT_EQ(draws[0].sourceWidth, -1);

    EXPECT_EQ(draws[1].kind, Kind::RoundRect);
    EXPECT_EQ(draws[1].transparency, 60);
    EXPECT_EQ(draws[1].color, Color(0, 0, 0));
    EXPECT_EQ(draws[1].width, 109);
    EXPECT_EQ(draws[1].sourceWidth, 45);

    // A missing picture is drawn all the same: the paint does not check it.
    EXPECT_EQ(draws[2].picture, nullptr);
    EXPECT_EQ(draws[2].transparency, 0);
    EXPECT_EQ(draws[2].sourceHeight, 38);

    EXPECT_EQ(draws[3].kind, Kind::String);
    EXPECT_EQ(draws[3].text, U"Basic Info");
    EXPECT_EQ(draws[3].color, Color(240, 240, 240));
    EXPECT_EQ(draws[3].textSize, 10);
    EXPECT_EQ(draws[3].y, 13);
    // Without a wrap width the record holds width 0 and no condensing.
    EXPECT_EQ(draws[3].width, 0);
    EXPECT_FALSE(draws[3].condense);
}

TEST(Graphics, TransparencyIsAPercentageOfSeeThrough) {
    // Alpha is 255 times the share that is not see-through: 60 percent gives 255 × 40 / 100 = 102,
    // and anything at or above 100 gives 0.
    for (const auto& [percent, alpha] : {std::pair{0, 255}, {60, 102}, {100, 0}, {150, 0}}) {
        SCOPED_TRACE(percent);
        const QImage image = Painted(40, 40, [&](Graphics& g) {
            g.SetTransparency(percent);
            g.FillRoundRect(0, 0, 40, 40, 10, 10);
        });
        EXPECT_NEAR(qAlpha(image.pixel(20, 20)), alpha, 1);
    }
}

TEST(Graphics, RoundRectArcsAreTheCornerEllipsesDiameters) {
    const QImage image = Painted(100, 100, [](Graphics& g) {
        g.SetForeColor(Color(255, 0, 0));
        // Arcs of 40 are diameters, so each corner is a circle of radius 20 centred 20 points in.
        // Pixel (2, 2) lies about 25.5 from that centre, outside the corner, while (7, 7) lies
        // about 18.4 from it, inside.
        g.FillRoundRect(0, 0, 100, 100, 40, 40);
    });
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);    // cut off by the corner arc
    EXPECT_EQ(qAlpha(image.pixel(50, 1)), 255); // the straight edge between arcs
    EXPECT_GT(qAlpha(image.pixel(7, 7)), 0);    // inside a 20-point radius
}

TEST(Graphics, DrawsTheSourceRectangleScaledIntoTheDestination) {
    const auto art = RedBlue();
    // A 240 square source drawn into 120 is halved, so red fills x 0 to 59 and blue x 60 to 119.
    const QImage half =
        Painted(120, 120, [&](Graphics& g) { g.DrawPicture(art, 0, 0, 120, 120, 0, 0, 240, 240); });
    EXPECT_EQ(half.pixel(30, 60), qRgb(255, 0, 0));
    EXPECT_EQ(half.pixel(90, 60), qRgb(0, 0, 255));

    // The right half only, at its own size, set off by 10 points.
    const QImage part = Painted(
        140, 140, [&](Graphics& g) { g.DrawPicture(art, 10, 10, -1, -1, 120, 0, 120, 120); });
    EXPECT_EQ(qAlpha(part.pixel(5, 5)), 0);
    EXPECT_EQ(part.pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(part.pixel(125, 125), qRgb(0, 0, 255));
}

TEST(Graphics, MissingPictureDrawsNothing) {
    const QImage image = Painted(20, 20, [](Graphics& g) { g.DrawPicture(nullptr, 0, 0); });
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}

TEST(Graphics, TextStandsOnItsBaselineInTheForeColour) {
    const QImage image = Painted(100, 40, [](Graphics& g) {
        g.SetForeColor(Color(255, 255, 255));
        g.SetTextSize(20);
        g.DrawString(U"HH", 10, 25);
    });
    // Records the inked bounds of the opaque pixels, and every such pixel must be near-white.
    int top = image.height(), bottom = -1, left = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                EXPECT_GE(qRed(image.pixel(x, y)), 250);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    // Capital letters sit on the baseline and rise about the text size's worth.
    EXPECT_GE(bottom, 22);
    EXPECT_LE(bottom, 25);
    EXPECT_LT(top, 15);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 13);
}

TEST(Graphics, WrapWidthWrapsOrWithCondenseShortensToOneLine) {
    const String words = U"one two three four five six seven eight nine ten";
    auto rowsInked = [&](bool condense) {
        const QImage image = Painted(200, 200, [&](Graphics& g) {
            g.SetTextSize(12);
            // A wrap width of 60 at text size 12 makes the ten words span several lines unless
            // condense is set.
            g.DrawString(words, 0, 12, 60, condense);
        });
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    ++rows;
                    break;
                }
        int right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    right = std::max(right, x);
        // Either way no ink goes past the wrap width, with 2 points of slack.
        EXPECT_LE(right, 62);
        return rows;
    };
    // More than 30 inked rows means several wrapped lines, and fewer than 18 means the condensed
    // text stayed on one line.
    EXPECT_GT(rowsInked(false), 30); // several lines
    EXPECT_LT(rowsInked(true), 18);  // one line
}

TEST(MaskedImage, MaskBrightnessBecomesThePicturesOpacity) {
    QImage shades(3, 1, QImage::Format_ARGB32);
    shades.setPixel(0, 0, qRgb(255, 255, 255));
    shades.setPixel(1, 0, qRgb(0, 0, 0));
    shades.setPixel(2, 0, qRgb(128, 128, 128));
    // The mask's brightness sets each pixel's opacity: white is opaque, black is clear and
    // mid-grey is about half. The picture's colour is kept, as the green of 200 shows.
    const auto masked =
        CGCreateImageMBS(Filled(3, 1, QColor(10, 200, 30)), std::make_shared<Picture>(shades));
    ASSERT_NE(masked, nullptr);
    const QImage image = masked->Image().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 200, 30, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
    EXPECT_NEAR(qAlpha(image.pixel(2, 0)), 128, 1);
    EXPECT_EQ(qGreen(image.pixel(2, 0)), 200);
}

TEST(MaskedImage, MaskIsStretchedToThePicture) {
    QImage shades(2, 1, QImage::Format_ARGB32);
    shades.setPixel(0, 0, qRgb(0, 0, 0));
    shades.setPixel(1, 0, qRgb(255, 255, 255));
    const auto masked =
        CGCreateImageMBS(Filled(40, 10, Qt::red), std::make_shared<Picture>(shades));
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->Width(), 40);
    EXPECT_EQ(qAlpha(masked->Image().pixel(1, 5)), 0);
    EXPECT_EQ(qAlpha(masked->Image().pixel(38, 5)), 255);
}

TEST(MaskedImage, MissingPictureOrMaskGivesNoImage) {
    const auto picture = Filled(2, 2, Qt::red);
    // Either input missing gives a null result rather than an image.
    EXPECT_EQ(CGCreateImageMBS(nullptr, picture), nullptr);
    EXPECT_EQ(CGCreateImageMBS(picture, nullptr), nullptr);
}

} // namespace
