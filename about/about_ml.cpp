// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "about/about_ml.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

#include "about/about_design.h"
#include "platform/accessible_traits.h"
#include "product_info.h"

namespace quindle {
namespace {

// The lines at the top of the frame: the title, the version and the copyright.
constexpr const char* kHeadings[] = {"Label8", "Label3", "Label1"};

// The row captions were laid out for a narrower face than the built-in one; "Website:" comes
// out two pixels wider than its label. Closing the letters up by a fraction of a pixel keeps
// the whole text inside without changing the label.
void CloseUpToFit(CaptionLabel& label) {
    QFont font = label.font();
    const int excess = QFontMetrics(font).horizontalAdvance(label.text()) - (label.width() - 1);
    if (excess > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -static_cast<qreal>(excess) /
                                                          static_cast<qreal>(label.text().size()));
        label.setFont(font);
    }
}

void SetUnderline(CaptionLabel& label, bool underline) {
    QFont font = label.font();
    font.setUnderline(underline);
    label.setFont(font);
}

}  // namespace

AboutML::AboutML(QWidget& owner, const QString& appVersion, LinkOpener& opener)
    : DialogForm(owner, kAboutMLWindow, AboutMLControls()),
      opener_(opener),
      label9_(Label("Label9")),
      label10_(Label("Label10")) {
    auto& cmdOK = Control<QPushButton>("cmdOK");
    OnMouseMove(*this, [this] { Form_MouseMove(); });
    OnMouseMove(Control<QGroupBox>("Frame1"), [this] { Frame1_MouseMove(); });
    OnMouseMove(label9_, [this] { Label9_MouseMove(); });
    OnMouseMove(label10_, [this] { Label10_MouseMove(); });
    OnClick(label9_, [this] { Label9_Click(); });
    OnClick(label10_, [this] { Label10_Click(); });
    connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    CloseUpToFit(Label("Label2"));
    CloseUpToFit(Label("Label6"));
    Form_Load(appVersion);
    DescribeToScreenReaders();
    // The only control that can take the focus.
    cmdOK.setFocus(Qt::OtherFocusReason);
}

void AboutML::DescribeToScreenReaders() {
    ActAsLink(label9_, [this] { Label9_Click(); });
    ActAsLink(label10_, [this] { Label10_Click(); });
    SetLabelFor(Label("Label2"), {&label9_});
    SetLabelFor(Label("Label6"), {&label10_});
    // The lines at the top head the frame; with every label tied to what it names, a screen
    // reader opening the box reads the box's description, which holds all of its text.
    auto& frame = Control<QGroupBox>("Frame1");
    for (const char* heading : kHeadings) {
        SetLabelFor(Label(heading), {&frame});
    }
    DescribeBy(*this, [this] {
        QStringList lines;
        for (const char* line : kHeadings) {
            lines.append(Label(line).text().trimmed());
        }
        lines.append(Label("Label2").text() + QLatin1Char(' ') + label9_.text());
        lines.append(Label("Label6").text() + QLatin1Char(' ') + label10_.text());
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('.'))) {
                line.chop(1);
            }
        }
        return lines.join(QStringLiteral(". ")) + QLatin1Char('.');
    });
}

void AboutML::Form_Load(const QString& appVersion) {
    Label("Label3").SetCaption(QStringLiteral("Version ") + appVersion);
}

void AboutML::Form_MouseMove() {
    SetUnderlines(false, false);
}

void AboutML::Frame1_MouseMove() {
    SetUnderlines(false, false);
}

void AboutML::Label9_MouseMove() {
    SetUnderlines(true, false);
}

void AboutML::Label10_MouseMove() {
    SetUnderlines(false, true);
}

void AboutML::Label9_Click() {
    OpenLink(QString::fromUtf8(product::kPageUrl));
    SetUnderline(label9_, false);
}

void AboutML::Label10_Click() {
    OpenLink(QStringLiteral("mailto:") + QString::fromUtf8(product::kEmail));
    SetUnderline(label10_, false);
}

void AboutML::cmdOK_Click() {
    Unload();
}

void AboutML::SetUnderlines(bool web, bool mail) {
    SetUnderline(label9_, web);
    SetUnderline(label10_, mail);
}

void AboutML::OpenLink(const QString& target) {
    // Whether the system could open the target makes no difference: nothing is reported.
    opener_.Open({.target = target});
}

void ShowAboutBox(QWidget& owner, const QString& appVersion, LinkOpener& opener) {
    // Unloading discards the box with its controls, so every opening starts from the design.
    AboutML box(owner, appVersion, opener);
    box.ShowModal();
}

}  // namespace quindle
