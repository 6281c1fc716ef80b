// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/form1.h"

#include <QMenuBar>

#include "platform/program_end.h"
#include "product_info.h"
#include "table/form1_design.h"
#include "table/program_icon.h"

namespace quindle {
namespace {

const ControlDesign& DesignOf(std::string_view name) {
    for (const ControlDesign& design : Form1Controls()) {
        if (design.name == name) {
            return design;
        }
    }
    FatalError();
}

}  // namespace

Form1::Form1()
    : FormWindow(kForm1Window, Form1Controls()),
      label1_(Controls().Get<CaptionLabel>("Label1")),
      label2_(Controls().Get<CaptionLabel>("Label2")),
      picture2_(Controls().Get<PictureBox>("Picture2")),
      picture1_(DesignOf("Picture1"), &Controls().Get<PictureBox>("Picture1")),
      slots_(picture1_, picture2_) {
    setWindowIcon(ProgramIcon());
    SetDefaultButton(ButtonControl(Button::Command4));
    BuildMenus();
    OnUnload([this] { Form_Unload(); });
}

void Form1::BuildMenus() {
    QMenu* gameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    gameMenu->setObjectName(QStringLiteral("GameMenu"));
    QAction* gameExit =
        gameMenu->addAction(QStringLiteral("E&xit"), this, [this] { GameExit_Click(); });
    gameExit->setObjectName(QStringLiteral("GameExit"));

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction* helpAbout =
        helpMenu->addAction(QStringLiteral("&About"), this, [this] { HelpAbout_Click(); });
    helpAbout->setObjectName(QStringLiteral("HelpAbout"));
}

void Form1::RouteEventsTo(Trick& trick) {
    const auto route = [this](Button button, void (Trick::*handler)(), Trick& target) {
        connect(&ButtonControl(button), &QPushButton::clicked, this,
                [&target, handler] { (target.*handler)(); });
    };
    route(Button::Command1, &Trick::Command1_Click, trick);
    route(Button::Command2, &Trick::Command2_Click, trick);
    route(Button::Command3, &Trick::Command3_Click, trick);
    route(Button::Command4, &Trick::Command4_Click, trick);
}

QPushButton& Form1::ButtonControl(Button button) const {
    return Controls().Get<QPushButton>(ButtonName(button));
}

void Form1::Form_Load() {
    appVersion_ = QString::fromUtf8(product::kVersionText);
}

void Form1::Form_Unload() {
    End();
}

void Form1::GameExit_Click() {
    End();
}

void Form1::HelpAbout_Click() {
    if (showAboutBox_) {
        showAboutBox_();
    }
}

void Form1::ShowTable() {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    ShowCentred();
}

void Form1::DealCards(const Arrangement& deck, bool slotsLoaded) {
    slots_.DealCards(deck, slotsLoaded);
}

void Form1::ShowDeck(const Arrangement& deck) {
    slots_.ShowDeck(deck);
}

void Form1::ShowDisplayDeck(const Arrangement& displayDeck) {
    slots_.ShowDisplayDeck(displayDeck);
}

void Form1::SetPrompt(std::string_view text) {
    label1_.SetCaption(text);
}

void Form1::SetQuestion(std::string_view text) {
    label2_.SetCaption(text);
}

void Form1::ShowReveal(CardNumber card) {
    slots_.ShowReveal(card);
}

void Form1::ClearReveal() {
    slots_.ClearReveal();
}

void Form1::SetButtonEnabled(Button button, bool enabled) {
    ButtonControl(button).setEnabled(enabled);
}

}  // namespace quindle
