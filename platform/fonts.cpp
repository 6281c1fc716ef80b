// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QtGlobal>

#include "base/fatal_check.h"

namespace quindle {
namespace {

// Liberation Sans has the metrics of Arial, which is what the designs' sans-serif faces were
// laid out against. The built-in cut of it has a family name of its own, so that an installed
// Liberation Sans of another version never stands in for it.
constexpr const char* kBuiltInFamily = "Quindle Sans";
constexpr const char* kBuiltInFontFiles[] = {":/fonts/QuindleSans-Regular.ttf",
                                             ":/fonts/QuindleSans-Bold.ttf"};

}  // namespace

void LoadBuiltInFonts() {
    for (const char* path : kBuiltInFontFiles) {
        // The resource is stored uncompressed, so the font database can read it in place.
        const QResource resource(QString::fromLatin1(path));
        FatalCheck(resource.isValid() &&
                   resource.compressionAlgorithm() == QResource::NoCompression);
        const QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size()));
        FatalCheck(QFontDatabase::addApplicationFontFromData(data) >= 0);
    }
}

QFont DesignFont(const FontDesign& design) {
    QFont font(QString::fromLatin1(kBuiltInFamily));
    font.setPixelSize(qRound(design.points * 96.0 / 72.0));
    font.setBold(design.bold);
    // No synthesis from other faces: a missing glyph should not change a text's width.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace quindle
