// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "product_info.h"
#include "tests/about/about_box_fixture.h"

namespace quindle {
namespace {

// The pointer's way over the box, and the underlines it leaves.
struct HoverCase {
    const char* name;
    std::vector<AboutPlace> path;
    bool web;
    bool mail;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }
};

class AboutHoverTest : public AboutBoxTest, public testing::WithParamInterface<HoverCase> {};

TEST_P(AboutHoverTest, UnderlinesFollowThePointer) {
    const HoverCase& hover = GetParam();
    std::string way;
    for (const AboutPlace place : hover.path) {
        MoveTo(place);
        way += std::string(" ") + NameOf(place);
    }
    EXPECT_EQ(Underlined("Label9"), hover.web) << "after" << way;
    EXPECT_EQ(Underlined("Label10"), hover.mail) << "after" << way;
}

using P = AboutPlace;
INSTANTIATE_TEST_SUITE_P(
    Moves, AboutHoverTest,
    testing::Values(
        HoverCase{"NothingWhenTheBoxOpens", {}, false, false},
        HoverCase{"BackgroundOntoWebLink", {P::Background, P::Label9}, true, false},
        HoverCase{"StraightOnToMailLink", {P::Background, P::Label9, P::Label10}, false, true},
        HoverCase{"BackOntoTheFrame", {P::Label9, P::Label10, P::Frame1}, false, false},
        HoverCase{"MailBackToWeb", {P::Label10, P::Label9}, true, false},
        HoverCase{"WebThenBackground", {P::Label9, P::Background}, false, false},
        HoverCase{"MailThenFrame", {P::Label10, P::Frame1}, false, false},
        // Labels without a handler of their own change nothing, and do not pass the move on
        // to the frame either.
        HoverCase{"WebThenOtherLabels",
                  {P::Label9, P::Label1, P::Label2, P::Label3, P::Label6, P::Label8},
                  true,
                  false},
        HoverCase{"MailThenOk", {P::Label10, P::cmdOK}, false, true},
        HoverCase{"OkTurnsNothingOn", {P::Frame1, P::cmdOK}, false, false},
        // Leaving the box straight from a link, with no move over the frame or the background
        // on the way, leaves that link underlined...
        HoverCase{"FastExitFromWebLink", {P::Label9, P::Owner}, true, false},
        HoverCase{"FastExitFromMailLink", {P::Label10, P::Owner}, false, true},
        // ... until the pointer comes back over the background, the frame or the other link.
        HoverCase{"FastExitThenBackground", {P::Label9, P::Owner, P::Background}, false, false},
        HoverCase{"FastExitThenFrame", {P::Label10, P::Owner, P::Frame1}, false, false},
        HoverCase{"FastExitThenOtherLink", {P::Label9, P::Owner, P::Label10}, false, true},
        HoverCase{"FastExitThenOk", {P::Label9, P::Owner, P::cmdOK}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the order in which labels take a new font.
class FontChanges : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            order.push_back(watched->objectName().toStdString());
        }
        return false;
    }
    std::vector<std::string> order;
};

using AboutUnderlineOrderTest = AboutBoxTest;

TEST_F(AboutUnderlineOrderTest, EveryMoveSetsTheWebLinkFirst) {
    MoveTo(AboutPlace::Label10);
    FontChanges changes;
    Label("Label9").installEventFilter(&changes);
    Label("Label10").installEventFilter(&changes);
    MoveTo(AboutPlace::Label9);
    EXPECT_EQ(changes.order, (std::vector<std::string>{"Label9", "Label10"}));
}

// A click on a link, and what reaches the opener.
struct ClickCase {
    const char* name;
    AboutPlace link;
    const char* target;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class AboutClickTest : public AboutBoxTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(AboutClickTest, HandsTheTargetToTheSystemOnce) {
    MoveTo(GetParam().link);
    ClickHere();
    ASSERT_EQ(Opener().requests.size(), 1u);
    const OpenRequest& request = Opener().requests.front();
    EXPECT_EQ(request.operation, QStringLiteral("open"));
    EXPECT_EQ(request.target, QString::fromUtf8(GetParam().target));
}

TEST_P(AboutClickTest, TakesTheUnderlineOffUntilThePointerMovesOverTheLinkAgain) {
    const char* link = NameOf(GetParam().link);
    MoveTo(GetParam().link);
    ASSERT_TRUE(Underlined(link));
    ClickHere();
    EXPECT_FALSE(Underlined(link)) << "the pointer is still on the link";
    EXPECT_TRUE(Box().isVisible());
    Nudge();
    EXPECT_TRUE(Underlined(link));
}

TEST_P(AboutClickTest, LeavesTheOtherLinkAlone) {
    MoveTo(GetParam().link);
    const char* other = GetParam().link == AboutPlace::Label9 ? "Label10" : "Label9";
    // Not a state the pointer can make: it shows whether the click touches the other link.
    QFont underlined = Label(other).font();
    underlined.setUnderline(true);
    Label(other).setFont(underlined);
    ClickHere();
    EXPECT_TRUE(Underlined(other));
}

TEST_P(AboutClickTest, AFailureOfTheSystemShowsNothingAndKeepsTheBoxOpen) {
    Opener().result = false;
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    MoveTo(GetParam().link);
    ClickHere();
    QApplication::processEvents();
    EXPECT_EQ(Opener().requests.size(), 1u);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(Box().isVisible());
    EXPECT_FALSE(Underlined(NameOf(GetParam().link)));
}

TEST_P(AboutClickTest, ReleasingOffTheLinkIsNoClick) {
    MoveTo(GetParam().link);
    const QPoint onLink = Label(NameOf(GetParam().link))
                              .mapTo(&Box(), Label(NameOf(GetParam().link)).rect().center());
    QTest::mousePress(Box().windowHandle(), Qt::LeftButton, {}, onLink);
    QTest::mouseRelease(Box().windowHandle(), Qt::LeftButton, {}, QPoint(4, Box().height() - 4));
    EXPECT_TRUE(Opener().requests.empty());
}

TEST_P(AboutClickTest, ADoubleClickOpensTheTargetOnceAndTwoClicksTwice) {
    MoveTo(GetParam().link);
    const QPoint onLink = Label(NameOf(GetParam().link))
                              .mapTo(&Box(), Label(NameOf(GetParam().link)).rect().center());
    QTest::mouseDClick(Box().windowHandle(), Qt::LeftButton, {}, onLink);
    EXPECT_EQ(Opener().requests.size(), 1u) << "after a double-click";
    // QTest spaces single clicks further apart than a double-click.
    ClickHere();
    ClickHere();
    EXPECT_EQ(Opener().requests.size(), 3u) << "after two more single clicks";
}

TEST_P(AboutClickTest, TheRightButtonIsNoClick) {
    MoveTo(GetParam().link);
    const QPoint onLink = Label(NameOf(GetParam().link))
                              .mapTo(&Box(), Label(NameOf(GetParam().link)).rect().center());
    QTest::mouseClick(Box().windowHandle(), Qt::RightButton, {}, onLink);
    EXPECT_TRUE(Opener().requests.empty());
}

const std::string kMailTarget = std::string("mailto:") + product::kEmail;

INSTANTIATE_TEST_SUITE_P(Links, AboutClickTest,
                         testing::Values(ClickCase{"Web", AboutPlace::Label9, product::kPageUrl},
                                         ClickCase{"Mail", AboutPlace::Label10,
                                                   kMailTarget.c_str()}),
                         [](const auto& info) { return std::string(info.param.name); });

using AboutTargetsTest = AboutBoxTest;

TEST_F(AboutTargetsTest, MailOpensTheShownAddressAndWebAPageOfTheShownSite) {
    MoveTo(AboutPlace::Label10);
    ClickHere();
    MoveTo(AboutPlace::Label9);
    ClickHere();
    ASSERT_EQ(Opener().requests.size(), 2u);
    EXPECT_EQ(Opener().requests[0].target, QStringLiteral("mailto:") + Label("Label10").text());
    const QString page = Opener().requests[1].target;
    EXPECT_NE(page, Label("Label9").text());
    EXPECT_TRUE(page.contains(Label("Label9").text())) << page.toStdString();
}

TEST_F(AboutTargetsTest, ClicksOnOtherControlsOpenNothing) {
    for (const AboutPlace place :
         {AboutPlace::Background, AboutPlace::Frame1, AboutPlace::Label1, AboutPlace::Label2,
          AboutPlace::Label3, AboutPlace::Label6, AboutPlace::Label8}) {
        MoveTo(place);
        ClickHere();
    }
    EXPECT_TRUE(Opener().requests.empty());
    EXPECT_TRUE(Box().isVisible());
}

}  // namespace
}  // namespace quindle
