// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>

#include "about/about_ml.h"
#include "product_info.h"
#include "tests/about/recording_link_opener.h"
#include "tests/support/url_recorder.h"

namespace quindle {
namespace {

// The main window's stand-in: a plain window with one button that counts its clicks.
class AboutModalTest : public testing::Test {
protected:
    void SetUp() override {
        owner_.setFixedSize(640, 480);
        button_ = new QPushButton(QStringLiteral("Deal"), &owner_);
        button_->setGeometry(20, 20, 100, 30);
        QObject::connect(button_, &QPushButton::clicked, [this] { ++ownerClicks_; });
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    }

    // Opens the box as Help, About does and runs step inside its modal loop once the box is up.
    // Returns when the box has been closed; if step leaves it open, that is a failure and the
    // box is closed so that the test can go on.
    void OpenAboutBox(const std::function<void(AboutML&)>& step, LinkOpener& opener,
                      const QString& appVersion = QStringLiteral("1.00")) {
        bool stepRan = false;
        QTimer poll;
        const QDeadlineTimer giveUp(10000);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<AboutML*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                if (giveUp.hasExpired()) {
                    poll.stop();
                    ADD_FAILURE() << "the About box never came up";
                    QApplication::closeAllWindows();
                }
                return;
            }
            poll.stop();
            // The window system activates the box a little before the application moves the
            // keyboard focus over to it.
            if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; })) {
                ADD_FAILURE() << "the About box never became the active window";
            }
            const QPointer<AboutML> open(box);
            step(*box);
            stepRan = true;
            QApplication::processEvents();
            if (open != nullptr && open->isVisible()) {
                ADD_FAILURE() << "the About box is still open";
                open->Unload();
            }
        });
        poll.start(5);
        ShowAboutBox(owner_, appVersion, opener);
        EXPECT_TRUE(stepRan);
    }

    void OpenAboutBox(const std::function<void(AboutML&)>& step) { OpenAboutBox(step, opener_); }

    void ClickOwnerButton() {
        QTest::mouseClick(owner_.windowHandle(), Qt::LeftButton, {}, button_->geometry().center());
    }

    QWidget owner_;
    QPushButton* button_ = nullptr;
    int ownerClicks_ = 0;
    RecordingLinkOpener opener_;
};

QPushButton& OkOf(AboutML& box) {
    return box.Control<QPushButton>("cmdOK");
}

TEST_F(AboutModalTest, OpensWithOkFocusedAndTheVersionLine) {
    OpenAboutBox([](AboutML& box) {
        EXPECT_EQ(QApplication::focusWidget(), &OkOf(box));
        EXPECT_EQ(box.Label("Label3").text(), QStringLiteral("Version 1.00"));
        OkOf(box).click();
    });
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool closes;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class AboutKeysTest : public AboutModalTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AboutKeysTest, OnlyEnterClosesTheBox) {
    OpenAboutBox([](AboutML& box) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
        QApplication::processEvents();
        EXPECT_EQ(box.isVisible(), !GetParam().closes);
        if (box.isVisible()) {
            OkOf(box).click();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeysTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, true},
                                         KeyCase{"KeypadEnter", Qt::Key_Enter, true},
                                         KeyCase{"Space", Qt::Key_Space, true},
                                         KeyCase{"Escape", Qt::Key_Escape, false},
                                         KeyCase{"Letter", Qt::Key_A, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutModalTest, TheCloseButtonUnloadsTheBox) {
    OpenAboutBox([](AboutML& box) { box.windowHandle()->close(); });
}

TEST_F(AboutModalTest, OkUnloadsTheBoxAndDiscardsItsControls) {
    QPointer<AboutML> opened;
    OpenAboutBox([&](AboutML& box) {
        opened = &box;
        QTest::mouseClick(&OkOf(box), Qt::LeftButton);
    });
    EXPECT_EQ(opened, nullptr);
}

TEST_F(AboutModalTest, TheOwnerTakesNoInputWhileTheBoxIsOpen) {
    OpenAboutBox([this](AboutML& box) {
        ClickOwnerButton();
        QTest::keyClick(owner_.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(ownerClicks_, 0);
        EXPECT_TRUE(box.isVisible());
        OkOf(box).click();
    });
    // The same click reaches the owner once the box is closed.
    ClickOwnerButton();
    EXPECT_EQ(ownerClicks_, 1);
}

TEST_F(AboutModalTest, ASecondOpeningStartsFromTheDesign) {
    OpenAboutBox([](AboutML& box) {
        QTest::mouseMove(box.windowHandle(),
                         box.Label("Label9").mapTo(&box, box.Label("Label9").rect().center()));
        ASSERT_TRUE(box.Label("Label9").font().underline());
        box.Label("Label3").SetCaption(QStringLiteral("changed"));
        box.windowHandle()->close();
    });
    OpenAboutBox(
        [](AboutML& box) {
            EXPECT_FALSE(box.Label("Label9").font().underline());
            EXPECT_FALSE(box.Label("Label10").font().underline());
            EXPECT_EQ(box.Label("Label3").text(), QStringLiteral("Version 1.01"));
            EXPECT_EQ(QApplication::focusWidget(), &OkOf(box));
            OkOf(box).click();
        },
        opener_, QStringLiteral("1.01"));
}

TEST_F(AboutModalTest, LinkClicksReachTheDesktopWithExactlyTheTwoTargets) {
    UrlRecorder urls;
    OpenAboutBox(
        [](AboutML& box) {
            for (const char* link : {"Label9", "Label10"}) {
                const CaptionLabel& label = box.Label(link);
                QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {},
                                  label.mapTo(&box, label.rect().center()));
            }
            EXPECT_TRUE(box.isVisible());
            OkOf(box).click();
        },
        SystemLinkOpener());
    ASSERT_EQ(urls.Urls().size(), 2);
    EXPECT_EQ(urls.Urls()[0], QUrl(QString::fromUtf8(product::kPageUrl)));
    EXPECT_EQ(urls.Urls()[1], QUrl(QStringLiteral("mailto:") + QString::fromUtf8(product::kEmail)));
}

}  // namespace
}  // namespace quindle
