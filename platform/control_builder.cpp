// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/control_builder.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "platform/accessible_interfaces.h"
#include "platform/caption_label.h"
#include "platform/design_button.h"
#include "platform/twips.h"

namespace quindle {
namespace {

void SetColours(QWidget& widget, const std::optional<DesignColour>& back,
                const std::optional<DesignColour>& fore) {
    QPalette palette = widget.palette();
    if (back) {
        palette.setColor(QPalette::Window, back->Resolve(palette));
    }
    if (fore) {
        palette.setColor(QPalette::WindowText, fore->Resolve(palette));
    }
    widget.setPalette(palette);
}

Qt::Alignment ToQt(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return Qt::AlignLeft | Qt::AlignTop;
        case TextAlignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlignment::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* BuildLabel(const ControlDesign& design, QWidget* parent) {
    auto* label = new CaptionLabel(design.autoSize, parent);
    label->setAlignment(ToQt(design.alignment));
    // A label's own colours default to the button face and the button text, whatever its
    // container's colours.
    SetColours(*label,
               design.backColour.value_or(DesignColour::Named(DesignColour::System::ButtonFace)),
               design.foreColour.value_or(DesignColour::Named(DesignColour::System::ButtonText)));
    return label;
}

QWidget* BuildButton(const ControlDesign& design, QWidget* parent) {
    auto* button = new DesignButton(QString::fromUtf8(design.caption), parent);
    button->setEnabled(design.enabled);
    button->setDefault(design.isDefault);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget* BuildFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QWidget* BuildControl(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
        case ControlKind::PictureBox:
            return new PictureBox(PictureBoxSettings(design), parent);
        case ControlKind::Label:
            return BuildLabel(design, parent);
        case ControlKind::Button:
            return BuildButton(design, parent);
        case ControlKind::Frame:
            return BuildFrame(parent);
    }
    FatalError();
}

}  // namespace

void PlaceControl(QWidget& widget, const ControlDesign& design) {
    widget.setGeometry(TwipsToPixels(design.left), TwipsToPixels(design.top),
                       TwipsToPixels(design.width), TwipsToPixels(design.height));
}

PictureBox::Settings PictureBoxSettings(const ControlDesign& design) {
    return {.backColour = design.backColour.value_or(DesignColour::Rgb(255, 255, 255)),
            .autoSize = design.autoSize,
            .dragMode = design.dragMode};
}

void BuildControls(QWidget& client, const WindowDesign& window,
                   std::span<const ControlDesign> controls) {
    // Before the first control exists: Qt keeps the interface it makes at a control's first event.
    InstallAccessibleInterfaces();
    client.setAutoFillBackground(true);
    SetColours(client, window.backColour, window.foreColour);
    client.setFont(DesignFont(window.font));

    std::vector<std::pair<int, QWidget*>> keyboardOrder;
    for (const ControlDesign& design : controls) {
        QWidget* parent =
            design.container.empty() ? &client : &FindControl<QWidget>(client, design.container);
        // A design name stands for one control.
        const QString name = QString::fromUtf8(design.name.data(), std::ssize(design.name));
        FatalCheck(client.findChild<QWidget*>(name) == nullptr);
        QWidget* widget = BuildControl(design, parent);
        widget->setObjectName(name);
        PlaceControl(*widget, design);
        if (design.font) {
            widget->setFont(DesignFont(*design.font));
        }
        if (auto* label = qobject_cast<CaptionLabel*>(widget)) {
            label->SetCaption(design.caption);
        }
        if (widget->focusPolicy() != Qt::NoFocus) {
            keyboardOrder.emplace_back(design.tabIndex, widget);
        }
    }
    std::stable_sort(keyboardOrder.begin(), keyboardOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < keyboardOrder.size(); ++i) {
        QWidget::setTabOrder(keyboardOrder[i - 1].second, keyboardOrder[i].second);
    }
}

}  // namespace quindle
