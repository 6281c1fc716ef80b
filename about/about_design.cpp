// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "about/about_design.h"

#include <array>

#include "product_info.h"

namespace quindle {
namespace {

constexpr DesignColour kLinkBlue = DesignColour::Rgb(0, 0, 192);

// A fixed-size label inside the frame.
constexpr ControlDesign Label(std::string_view name, int left, int top, int width, int height,
                              std::string_view caption, int tabIndex) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .container = "Frame1",
            .tabIndex = tabIndex};
}

constexpr ControlDesign WithFont(ControlDesign design, FontDesign font) {
    design.font = font;
    return design;
}

constexpr ControlDesign Link(ControlDesign design) {
    design.foreColour = kLinkBlue;
    return design;
}

constexpr ControlDesign RightAligned(ControlDesign design) {
    design.alignment = TextAlignment::Right;
    return design;
}

// The frame comes first: the labels are built into it.
const std::array kControls{
    ControlDesign{.name = "Frame1",
                  .kind = ControlKind::Frame,
                  .left = 240,
                  .top = 120,
                  .width = 4455,
                  .height = 2535,
                  .tabIndex = 0},
    ControlDesign{.name = "cmdOK",
                  .kind = ControlKind::Button,
                  .left = 1680,
                  .top = 2880,
                  .width = 1575,
                  .height = 375,
                  .caption = "OK",
                  .isDefault = true,
                  .tabIndex = 1},
    WithFont(Label("Label8", 1200, 240, 2532, 612, product::kName, 2),
             FontDesign{"MS Sans Serif", 23.4, false}),
    // The version line is composed when the box loads.
    Label("Label3", 1080, 960, 2172, 252, "", 3),
    WithFont(Label("Label1", 1080, 1320, 2175, 255, product::kCopyright, 4),
             FontDesign{"MS Sans Serif", 9.6, false}),
    Label("Label2", 840, 1800, 615, 255, "Website:", 5),
    Link(Label("Label9", 1560, 1800, 2415, 255, product::kSiteText, 6)),
    RightAligned(Label("Label6", 960, 2040, 495, 255, "Email:", 7)),
    Link(Label("Label10", 1560, 2040, 1335, 255, product::kEmail, 8)),
};

}  // namespace

const WindowDesign kAboutMLWindow{
    .caption = " About",
    .clientWidth = 4968,
    .clientHeight = 3396,
};

std::span<const ControlDesign> AboutMLControls() {
    return kControls;
}

}  // namespace quindle
