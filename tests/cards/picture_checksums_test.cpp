// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// Every picture the program shows, held pixel for pixel: a change of the art, the palette or
// the way the pictures are built fails here and names the picture. After a deliberate change
// of the art, look at the new pictures (scripts/screenshots) and write their sums here.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "about/about_icon.h"
#include "platform/run_length_icon.h"
#include "table/card_images.h"
#include "table/program_icon.h"
#include "tests/cards/picture_checksum.h"

namespace quindle {
namespace {

QIcon ProgramIcon() {
    return RunLengthIcon(ProgramIconPictures());
}

struct CardSum {
    CardNumber number;
    const char* name;
    const char* checksum;
};

// clang-format off
const CardSum kCardSums[] = {
    {1, "ring marker", "a1ae4a1f5f5f8409"},
    {2, "ace of spades", "8eb85802827dcf42"},
    {3, "two of spades", "7de05a8a08988128"},
    {4, "three of spades", "dcaaf8be072cc850"},
    {5, "four of spades", "6b43e4fb886775d7"},
    {6, "five of spades", "cee32157b57e22a2"},
    {7, "six of spades", "a5a93f628e62b5d9"},
    {8, "seven of spades", "d46fcac205c73e00"},
    {9, "eight of spades", "0276c0286fe85227"},
    {10, "nine of spades", "11095bf9d3b19136"},
    {11, "ten of spades", "1e9b0db6603d41ac"},
    {12, "jack of spades", "fcba58c1a16e2457"},
    {13, "queen of spades", "0a98fa9896fbcb1e"},
    {14, "king of spades", "0247291c2e320539"},
    {15, "ace of hearts", "71bbe4c10286e249"},
    {16, "two of hearts", "f4ddbaff83f4c436"},
    {17, "three of hearts", "4d8fcdeb603669b6"},
    {18, "four of hearts", "60a10aa907f69a85"},
    {19, "five of hearts", "f4f7326a92552388"},
    {20, "six of hearts", "1236703b76624a8d"},
    {21, "seven of hearts", "6000f930905e1ec1"},
    {22, "eight of hearts", "9b0098751e94e0fa"},
    {23, "nine of hearts", "45343cee2d4a5187"},
    {24, "ten of hearts", "20ca042fd5c9a029"},
    {25, "jack of hearts", "3f1eb45a22be5669"},
    {26, "queen of hearts", "15697384f5d4665d"},
    {27, "king of hearts", "8e2c6dd2e474bae7"},
    {28, "ace of clubs", "a3d378f20fb9ac09"},
    {29, "two of clubs", "540860daed1721ca"},
    {30, "three of clubs", "b3f720a9c77b419e"},
    {31, "four of clubs", "d75fc7fa6bd9c85b"},
    {32, "five of clubs", "7157429987d427d0"},
    {33, "six of clubs", "e48eb55040a87edd"},
    {34, "seven of clubs", "06ab976109383e95"},
    {35, "eight of clubs", "cbd64998857701c4"},
    {36, "nine of clubs", "c35394d3d9060dba"},
    {37, "ten of clubs", "f6eabd366e279ae8"},
    {38, "jack of clubs", "513b6a89957b0dd9"},
    {39, "queen of clubs", "18a218c7217b865a"},
    {40, "king of clubs", "965267d6ac2eb15e"},
    {41, "ace of diamonds", "4ef52ccbed4d2409"},
    {42, "two of diamonds", "d3774a7e5617b15c"},
    {43, "three of diamonds", "d5eea98e19c7e4fb"},
    {44, "four of diamonds", "31c6f4faed10d647"},
    {45, "five of diamonds", "4d8354873631418c"},
    {46, "six of diamonds", "43ecda88fe5b5059"},
    {47, "seven of diamonds", "1e1b36d3ddb27748"},
    {48, "eight of diamonds", "a4bcf011d95eb95c"},
    {49, "nine of diamonds", "ee7c8c6af919cc2d"},
    {50, "ten of diamonds", "5d99fca9fc5b747c"},
    {51, "jack of diamonds", "1a1e3d5bd9dab240"},
    {52, "queen of diamonds", "82f1c7a0decf8a35"},
    {53, "king of diamonds", "95f08b81cad08daa"},
    {54, "joker", "59f82b4fa119b0b5"},
    {55, "crown card", "10641dea18b15b23"},
    {56, "butterfly back", "46cab83e817cacb1"},
    {57, "portrait back", "370bb75fc7e1be3f"},
    {58, "fractal back", "c10310abf73f7f9e"},
    {59, "smiling face back", "ff85d245f23b758b"},
    {60, "grey dither back", "e725520a9257b90d"},
    {61, "lattice back", "5cfeaff82cb47403"},
    {62, "cross marker", "59000cc24da822d7"},
};
// clang-format on

TEST(CardPictureChecksums, EveryPictureIsTheOneDrawn) {
    for (const CardSum& card : kCardSums) {
        EXPECT_EQ(PictureChecksum(CardPicture(card.number)), card.checksum)
            << "picture " << card.number << ", " << card.name << ", has changed";
    }
}

struct IconSum {
    const char* name;
    QIcon (*icon)();
    int size;
    const char* checksum;
};

// The window icons at every size that is drawn pixel by pixel, one picture a line.
// clang-format off
const IconSum kIconSums[] = {
    {"program", ProgramIcon, 16, "0d3e8f905901ad03"},
    {"program", ProgramIcon, 24, "4d2e8de96c6db923"},
    {"program", ProgramIcon, 32, "6ee13c1ebe6aad5b"},
    {"About box", AboutIcon, 16, "627956ed449a1f3a"},
};
// clang-format on

TEST(IconPictureChecksums, EveryPictureIsTheOneDrawn) {
    for (const IconSum& icon : kIconSums) {
        const QImage picture = icon.icon().pixmap(QSize(icon.size, icon.size)).toImage();
        ASSERT_EQ(picture.size(), QSize(icon.size, icon.size)) << icon.name;
        EXPECT_EQ(PictureChecksum(picture), icon.checksum)
            << "the " << icon.name << " icon's picture of " << icon.size << " pixels has changed";
    }
}

// The program icon's larger pictures are its scalable drawing, rendered by Qt SVG when the
// program is built; the last bits of their pixels differ between Qt SVG's versions. So the
// drawing itself is held by its checksum, and each of those pictures must be the drawing as
// this machine's Qt SVG renders it.
TEST(IconPictureChecksums, TheLargerPicturesAreTheScalableDrawing) {
    QFile file(QStringLiteral(QUINDLE_ICON_DRAWING));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QUINDLE_ICON_DRAWING;
    const QByteArray drawing = file.readAll();
    EXPECT_EQ(QCryptographicHash::hash(drawing, QCryptographicHash::Sha256).toHex().left(16),
              QByteArray("fa5b5c28ce8ed46a"))
        << "the scalable drawing desktop/quindle.svg has changed";
    QSvgRenderer renderer(drawing);
    ASSERT_TRUE(renderer.isValid());
    for (const int size : {48, 64, 128, 256}) {
        QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        EXPECT_EQ(PictureChecksum(ProgramIcon().pixmap(QSize(size, size)).toImage()),
                  PictureChecksum(rendered))
            << "the program icon's picture of " << size << " pixels is not the drawing";
    }
}

}  // namespace
}  // namespace quindle
