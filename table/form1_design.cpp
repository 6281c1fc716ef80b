// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/form1_design.h"

#include <array>

#include "engine/prompts.h"
#include "table/table_green.h"

namespace quindle {
namespace {

constexpr FontDesign kButtonFont{"MS Sans Serif", 9.6, false};

enum class Role { Plain, Default, Disabled };

constexpr ControlDesign Button(std::string_view name, int left, int top, std::string_view caption,
                               int tabIndex, Role role = Role::Plain) {
    return {.name = name,
            .kind = ControlKind::Button,
            .left = left,
            .top = top,
            .width = 1065,
            .height = 435,
            .caption = caption,
            .font = kButtonFont,
            .enabled = role != Role::Disabled,
            .isDefault = role == Role::Default,
            .tabIndex = tabIndex};
}

const std::array kControls{
    ControlDesign{.name = "Picture1",
                  .kind = ControlKind::PictureBox,
                  .left = 120,
                  .top = 120,
                  .width = 1095,
                  .height = 1455,
                  .backColour = DesignColour::Rgb(255, 255, 255),
                  .autoSize = true,
                  .dragMode = DragMode::Automatic,
                  .tabIndex = 0},
    ControlDesign{.name = "Picture2",
                  .kind = ControlKind::PictureBox,
                  .left = 4920,
                  .top = 1080,
                  .width = 1095,
                  .height = 1455,
                  .backColour = kTableGreen,
                  .autoSize = true,
                  .dragMode = DragMode::Automatic,
                  .tabIndex = 7},
    ControlDesign{.name = "Label1",
                  .kind = ControlKind::Label,
                  .left = 4080,
                  .top = 480,
                  .width = 4740,
                  .height = 312,
                  .caption = kPickPrompt,
                  .font = FontDesign{"MS Sans Serif", 13.2, true},
                  .backColour = kTableGreen,
                  .foreColour = DesignColour::Rgb(0, 0, 0),
                  .autoSize = true,
                  .tabIndex = 5},
    ControlDesign{.name = "Label2",
                  .kind = ControlKind::Label,
                  .left = 4200,
                  .top = 2880,
                  .width = 2400,
                  .height = 192,
                  .caption = kFirstQuestion,
                  .backColour = kTableGreen,
                  .autoSize = true,
                  .tabIndex = 6},
    Button("Command2", 4200, 3360, "Column 1", 2),
    Button("Command3", 5400, 3360, "Column 2", 3),
    Button("Command4", 6600, 3360, "Column 3", 4, Role::Default),
    Button("Command1", 4200, 4200, "Deal", 1, Role::Disabled),
};

}  // namespace

const WindowDesign kForm1Window{
    .caption = "Quindle",
    .clientWidth = 9144,
    .clientHeight = 9348,
    .backColour = kTableGreen,
    .foreColour = DesignColour::Named(DesignColour::System::WindowText),
    .font = {"MS Sans Serif", 7.8, true},
};

std::span<const ControlDesign> Form1Controls() {
    return kControls;
}

}  // namespace quindle
