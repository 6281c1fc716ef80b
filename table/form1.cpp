// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/form1.h"

#include <QAccessible>
#include <QMenuBar>
#include <QStringList>
#include <array>

#include "engine/column.h"
#include "platform/accessible_traits.h"
#include "platform/notice.h"
#include "platform/program_end.h"
#include "product_info.h"
#include "table/button_names.h"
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

constexpr std::array kColumnButtons{Button::Command2, Button::Command3, Button::Command4};

}  // namespace

Form1::Form1()
    : FormWindow(kForm1Window, Form1Controls()),
      label1_(Control<CaptionLabel>("Label1")),
      label2_(Control<CaptionLabel>("Label2")),
      picture2_(Control<PictureBox>("Picture2")),
      picture1_(DesignOf("Picture1"), &Control<PictureBox>("Picture1")),
      slots_(picture1_, picture2_) {
    SetFrameIcon(ProgramIconPictures());
    SetDefaultButton(ButtonControl(Button::Command4));
    BuildMenus();
    OnUnload([this] { Form_Unload(); });
    DescribeToScreenReaders();
}

void Form1::DescribeToScreenReaders() {
    // With the keyboard focus on the bare table, as at the start, a screen reader reads the
    // prompt and then the question; on a column button, the question, the button and its
    // cards. Both texts change through the trick, so they are read as part of the names.
    for (std::size_t column = 0; column < kColumnButtons.size(); ++column) {
        QPushButton& button = ButtonControl(kColumnButtons[column]);
        DescribeBy(button, [this, column] { return CardsInColumn(static_cast<int>(column)); });
        NameBy(button, [this, &button] {
            const QString question = label2_.text().trimmed();
            return question.isEmpty() ? button.text() : question + QLatin1Char(' ') + button.text();
        });
    }
    NameBy(Client(), [this] { return label1_.text() + label2_.text(); });
    // The revealed card is read with the prompt above it, "This was your card!".
    SetLabelFor(label1_, {&picture2_});
}

QString Form1::CardsInColumn(int column) const {
    QStringList names;
    for (int row = 0; row < kCardsPerColumn; ++row) {
        const int slot = column * kCardsPerColumn + row;
        if (picture1_.Exists(slot)) {
            names.append(picture1_[slot].accessibleName());
        }
    }
    return names.join(QStringLiteral(", "));
}

void Form1::TellNewTextsLater() {
    if (!QAccessible::isActive() || noticePending_) {
        return;
    }
    // Told once the running handler has set both texts. The focus stays on the button that
    // answered, so nothing else would say them.
    noticePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!noticePending_) {
                return;
            }
            noticePending_ = false;
            Notice::Tell(
                Client(),
                (label1_.text().trimmed() + QLatin1Char(' ') + label2_.text().trimmed()).trimmed());
        },
        Qt::QueuedConnection);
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
    return Control<QPushButton>(ButtonName(button));
}

// The version text is the main window's to set, at its load; the About box shows whatever text
// the window that opens it set (Program hands it over), and reads no product info for it. So a
// window that set another text, as the About box's tests do, gets that text shown.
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
    AnnounceNameChange(Client());
    TellNewTextsLater();
}

void Form1::SetQuestion(std::string_view text) {
    label2_.SetCaption(text);
    AnnounceNameChange(Client());
    for (const Button column : kColumnButtons) {
        AnnounceNameChange(ButtonControl(column));
    }
    TellNewTextsLater();
}

void Form1::ShowReveal(CardNumber card) {
    slots_.ShowReveal(card);
    // The column buttons are about to be disabled and lose the focus; the revealed card takes
    // it, so a screen reader reads the card with its label, the prompt, once. It draws no focus
    // mark, and Tab leaves it for "Deal".
    picture2_.setFocusPolicy(Qt::TabFocus);
    picture2_.setFocus(Qt::OtherFocusReason);
    noticePending_ = false;
}

void Form1::ClearReveal() {
    slots_.ClearReveal();
    // Back to the start's state, nothing focused, should the emptied box hold the focus.
    if (focusWidget() == &picture2_) {
        Client().setFocus(Qt::OtherFocusReason);
    }
    picture2_.setFocusPolicy(Qt::NoFocus);
}

void Form1::SetButtonEnabled(Button button, bool enabled) {
    ButtonControl(button).setEnabled(enabled);
}

}  // namespace quindle
