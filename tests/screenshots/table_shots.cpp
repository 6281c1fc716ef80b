// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <array>

#include "engine/trick.h"
#include "table/form1.h"
#include "tests/screenshots/screenshot_subjects.h"
#include "tests/support/column_buttons.h"
#include "tests/support/scripted_random.h"
#include "tests/support/seeded_sequence.h"

namespace quindle {
namespace {

// The remembered card is whatever lies in this slot at the deal.
constexpr int kRememberedSlot = 9;

// The view of the window that also keeps, by slot, what it shows, so that the shots can answer
// as a person who remembered one card would.
class ShownTable final : public TableView {
public:
    explicit ShownTable(Form1& form1) : form1_(form1) {}

    Column ColumnOf(CardNumber card) const {
        for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
            if (shown_[slot] == card) {
                return static_cast<Column>(slot / 7 + 1);
            }
        }
        return Column::None;
    }
    CardNumber At(int slot) const { return shown_[static_cast<std::size_t>(slot)]; }

    void ShowTable() override { form1_.ShowTable(); }
    void DealCards(const Arrangement& deck, bool slotsLoaded) override {
        Remember(deck);
        form1_.DealCards(deck, slotsLoaded);
    }
    void ShowDeck(const Arrangement& deck) override {
        Remember(deck);
        form1_.ShowDeck(deck);
    }
    void ShowDisplayDeck(const Arrangement& displayDeck) override {
        Remember(displayDeck);
        form1_.ShowDisplayDeck(displayDeck);
    }
    void SetPrompt(std::string_view text) override { form1_.SetPrompt(text); }
    void SetQuestion(std::string_view text) override { form1_.SetQuestion(text); }
    void ShowReveal(CardNumber card) override { form1_.ShowReveal(card); }
    void ClearReveal() override { form1_.ClearReveal(); }
    void SetButtonEnabled(Button button, bool enabled) override {
        form1_.SetButtonEnabled(button, enabled);
    }

private:
    void Remember(const Arrangement& arrangement) {
        for (std::int16_t slot = 0; slot < 21; ++slot) {
            shown_[static_cast<std::size_t>(slot)] =
                arrangement[static_cast<std::int16_t>(slot + 2)];
        }
    }

    Form1& form1_;
    std::array<CardNumber, 21> shown_{};
};

bool Save(Form1& form1, const QDir& outDir, const char* name) {
    // Let the window paint what the last click changed, as a person would see it.
    QTest::qWait(30);
    return form1.grab().toImage().save(outDir.filePath(QString::fromLatin1(name)));
}

}  // namespace

bool WriteTableShots(const QDir& outDir) {
    ScriptedRandom random;
    random.Append(SeededSequence(12345.5f, 115 * 3));
    Form1 form1;
    ShownTable table(form1);
    Trick trick(table, random);
    form1.RouteEventsTo(trick);
    trick.Main();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        return false;
    }
    const CardNumber remembered = table.At(kRememberedSlot);
    bool ok = Save(form1, outDir, "table-start.png");
    const char* answers[] = {"table-answer1.png", "table-answer2.png", "table-revealed.png"};
    for (const char* shot : answers) {
        form1.ButtonControl(ButtonOf(table.ColumnOf(remembered)).button).click();
        ok = Save(form1, outDir, shot) && ok;
    }
    form1.ButtonControl(Button::Command1).click();
    return Save(form1, outDir, "table-dealt-again.png") && ok;
}

}  // namespace quindle
