// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/crown_cards.h"

#include "cards/card_frame.h"
#include "cards/sprite.h"

namespace quindle {
namespace {

// Builds two white cards that share an inner black line and a crown, one of them with a word above
// it. The art is parsed once into constant sprites, and each call paints a fresh canvas.
// FramedCard fills the whole ground inside its line, so it has to run before the word and the
// crown are drawn.
const Sprite kJokerWord(R"(
    ......######.........##....................
    .......##...........##.....................
    .......##...........##.....................
    .......##...........##.....................
    ......##.....###...##...##...###...##.###..
    ......##....##.##..##..##...##.##..####.#..
    ......##...##...##.##.##...##...##.###.....
    .....##...##...##.####....##...##.##.......
    .....##...##...##.#####...#######.##.......
    .....##...##...##.##.##...##......##.......
    ##..##...##...##.##..##..##......##........
    ##..##....##.##..##...##..##..##.##........
    .####......###...##...##...####..##........
)");

const Sprite kCrown(R"(
    ................KKK................
    ...............KbbbK...............
    ...............KbbbK...............
    ..KKK...........KbK...........KKK..
    .KbbbK.........KbbbK.........KbbbK.
    .KbbbK........KbbbbbK........KbbbK.
    ..KbK........KbbbbbbbK........KbK..
    ..KbbK......KbbbbbbbbbK......KbbK..
    ..KbbbK....KbbbbbbbbbbbK....KbbbK..
    ..KbbbbK..KbbbbbbbbbbbbbK..KbbbbK..
    ..KbbbbbKKbbbbbbbbbbbbbbbKKbbbbbK..
    ..KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK..
    ..KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK..
    ..KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..
    ..KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK..
    ..KbbKKKbbbbbbbKKKKKbbbbbbbKKKbbK..
    ..KbKMMMKbbbbbKRRRRRKbbbbbKMMMKbK..
    ..KbKMMMKbbbbbKRRRRRKbbbbbKMMMKbK..
    ..KbbKKKbbbbbbbKKKKKbbbbbbbKKKbbK..
    ..KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK..
    ..KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..
)");

// A white card with a second, thin line a little inside its outline.
PixelCanvas FramedCard() {
    constexpr int inset = 3;
    PixelCanvas card = BlankCard(Colour::White, Colour::White);
    // The black block starts at 3 and the white one at 4, two pixels smaller each way, so a line
    // one pixel thick is left. Swapping the two fills would leave the inside black.
    card.FillRect(inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, Colour::Black);
    card.FillRect(inset + 1, inset + 1, kCardWidth - 2 * inset - 2, kCardHeight - 2 * inset - 2,
                  Colour::White);
    return card;
}

void DrawCrown(PixelCanvas& card, int top) {
    // The crown's art has no '#', so the ink passed here colours nothing.
    kCrown.DrawOn(card, (kCardWidth - kCrown.Width()) / 2, top, Colour::Black);
}

}  // namespace

PixelCanvas DrawJoker() {
    PixelCanvas card = FramedCard();
    const int left = (kCardWidth - kJokerWord.Width()) / 2;
    constexpr int top = 18;
    // The grey copy goes first, one pixel right and down, so that the blue one covers most of it
    // and the rest shows as a shadow.
    kJokerWord.DrawOn(card, left + 1, top + 1, Colour::DarkGrey);
    kJokerWord.DrawOn(card, left, top, Colour::Blue);
    // The word's 13 rows end at row 31 with their shadow, clear of the crown.
    DrawCrown(card, 44);
    return card;
}

PixelCanvas DrawCrownCard() {
    PixelCanvas card = FramedCard();
    DrawCrown(card, 26);
    return card;
}

}  // namespace quindle
