// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPushButton>
#include <QString>
#include <functional>

#include "engine/table_view.h"
#include "engine/trick.h"
#include "platform/caption_label.h"
#include "platform/form_window.h"
#include "platform/picture_box_array.h"
#include "table/card_slots.h"

namespace quindle {

// The main window: the green card table on which the trick is played, with the prompt, the
// question, the Deal and column buttons and the Game and Help menus.
class Form1 : public FormWindow, public TableView {
    Q_OBJECT

public:
    Form1();

    // Sends the four buttons' clicks to the trick. The trick must outlive the window.
    void RouteEventsTo(Trick& trick);
    // What Help, About runs: shows the About box modally and returns when it is closed.
    void OnHelpAbout(std::function<void()> showAboutBox) {
        showAboutBox_ = std::move(showAboutBox);
    }

    // The version text, "1.00" once the window has loaded, empty before.
    const QString& AppVersion() const { return appVersion_; }

    QPushButton& ButtonControl(Button button) const;
    CaptionLabel& Label1() const { return label1_; }
    CaptionLabel& Label2() const { return label2_; }
    const PictureBoxArray& Picture1() const { return picture1_; }
    PictureBox& Picture2() const { return picture2_; }

    // TableView
    void ShowTable() override;
    void DealCards(const Arrangement& deck, bool slotsLoaded) override;
    void ShowDeck(const Arrangement& deck) override;
    void ShowDisplayDeck(const Arrangement& displayDeck) override;
    void SetPrompt(std::string_view text) override;
    void SetQuestion(std::string_view text) override;
    void ShowReveal(CardNumber card) override;
    void ClearReveal() override;
    void SetButtonEnabled(Button button, bool enabled) override;

private:
    void Form_Load();
    void Form_Unload();
    void GameExit_Click();
    void HelpAbout_Click();
    void BuildMenus();
    void DescribeToScreenReaders();
    // The names of the cards in a column (0..2), top to bottom.
    QString CardsInColumn(int column) const;
    // A screen reader hears the new prompt and question once the running handler has set them.
    void TellNewTextsLater();

    CaptionLabel& label1_;
    CaptionLabel& label2_;
    PictureBox& picture2_;
    PictureBoxArray picture1_;
    CardSlots slots_;
    bool loaded_ = false;
    QString appVersion_;
    std::function<void()> showAboutBox_;
    bool noticePending_ = false;
};

}  // namespace quindle
