// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// quindle-card-art OUTPUT: draws every card picture and both window icons and writes them as
// a C++ source of palette-indexed pixels that implements cards/card_art.h.
#include <cstdio>
#include <fstream>
#include <string>

#include "cards/card_pictures.h"
#include "cards/pixel_canvas.h"
#include "cards/window_icons.h"

namespace quindle {
namespace {

// One picture as a constant array and the ArtImage that refers to it.
void WriteArt(std::ofstream& out, const std::string& name, const PixelCanvas& canvas) {
    out << "constexpr std::uint8_t " << name << "Pixels[] = {\n";
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            out << static_cast<int>(canvas.At(x, y)) << ',';
        }
        out << '\n';
    }
    out << "};\nconstexpr ArtImage " << name << "{" << canvas.Width() << ", " << canvas.Height()
        << ", " << name << "Pixels};\n\n";
}

std::string CardName(int n) {
    return "kCard" + std::to_string(n);
}

bool WriteArtSource(const char* path) {
    std::ofstream out(path);
    out << "// SPDX-License-Identifier: MIT\n"
           "// Copyright (c) 2026 The Quindle developers\n"
           "// Written by quindle-card-art from the drawing code in cards/.\n"
           "#include <array>\n"
           "#include <cstddef>\n\n"
           "#include \"base/fatal_check.h\"\n"
           "#include \"cards/card_art.h\"\n\n"
           "namespace quindle {\nnamespace {\n\n";
    for (int n = 1; n <= kCardPictureCount; ++n) {
        WriteArt(out, CardName(n), DrawCardPicture(n));
    }
    WriteArt(out, "kProgramIcon", DrawProgramIcon());
    WriteArt(out, "kAboutIcon", DrawAboutIcon());
    out << "constexpr std::array<const ArtImage*, kCardPictureCount> kCards = {\n";
    for (int n = 1; n <= kCardPictureCount; ++n) {
        out << "    &" << CardName(n) << ",\n";
    }
    out << "};\n\n"
           "}  // namespace\n\n"
           "const ArtImage& CardArt(int n) {\n"
           "    FatalCheck(n >= 1 && n <= kCardPictureCount);\n"
           "    return *kCards[static_cast<std::size_t>(n - 1)];\n"
           "}\n\n"
           "const ArtImage& ProgramIconArt() { return kProgramIcon; }\n\n"
           "const ArtImage& AboutIconArt() { return kAboutIcon; }\n\n"
           "}  // namespace quindle\n";
    return static_cast<bool>(out);
}

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindle-card-art OUTPUT.cpp\n");
        return 2;
    }
    if (!quindle::WriteArtSource(argv[1])) {
        std::fprintf(stderr, "quindle-card-art: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
