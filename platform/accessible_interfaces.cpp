// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/accessible_traits.h"
#include "platform/dialog_form.h"
#include "platform/notice.h"
#include "platform/picture_box.h"

namespace quindle {
namespace {

// A caption's text as read aloud: "&&" is an ampersand, a single "&" marks the access key.
QString WithoutAccessKeyMarks(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

QAccessible::Role RoleOf(const QWidget& widget);

class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override { return RoleOf(*widget()); }

    QString text(QAccessible::Text kind) const override {
        const AccessibleTraits* traits = Traits();
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text();
            }
            if (const auto* button = qobject_cast<const QPushButton*>(widget())) {
                return WithoutAccessKeyMarks(button->text());
            }
        }
        if (kind == QAccessible::Description && traits != nullptr && traits->describe) {
            return traits->describe();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QPushButton*>(widget())) {
            state.defaultButton = button->isDefault();
            state.pressed = button->isDown();
        }
        if (role() == QAccessible::Dialog) {
            state.modal = widget()->isModal();
        }
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        const AccessibleTraits* traits = Traits();
        if (traits == nullptr) {
            return related;
        }
        const auto add = [&related](const std::vector<QPointer<QWidget>>& others,
                                    QAccessible::Relation relation) {
            for (const QPointer<QWidget>& other : others) {
                if (QAccessibleInterface* accessible =
                        other != nullptr ? QAccessible::queryAccessibleInterface(other) : nullptr) {
                    related.append({accessible, relation});
                }
            }
        };
        if (match & QAccessible::Label) {
            add(traits->labelledBy, QAccessible::Label);
        }
        if (match & QAccessible::Labelled) {
            add(traits->labelFor, QAccessible::Labelled);
        }
        return related;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        // A modal window blocks the mouse and the keyboard; it blocks an assistive press too.
        if (IsBlockedByModal(*widget())) {
            return;
        }
        if (action != pressAction() || !Pressable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The press runs from the event loop, so the caller gets its answer at once even when
        // the handler opens a modal window; by then a modal window may block it after all.
        const QPointer<QWidget> control(widget());
        QMetaObject::invokeMethod(
            widget(),
            [control] {
                if (control == nullptr || IsBlockedByModal(*control)) {
                    return;
                }
                if (auto* button = qobject_cast<QPushButton*>(control)) {
                    button->click();
                } else if (const AccessibleTraits* traits = FindAccessibleTraits(*control);
                           traits != nullptr && traits->openLink) {
                    traits->openLink();
                }
            },
            Qt::QueuedConnection);
    }

private:
    const AccessibleTraits* Traits() const { return FindAccessibleTraits(*widget()); }

    bool Pressable() const {
        if (qobject_cast<const QPushButton*>(widget()) != nullptr) {
            return true;
        }
        const AccessibleTraits* traits = Traits();
        return traits != nullptr && static_cast<bool>(traits->openLink);
    }
};

// The role follows the control's traits at the time of asking: Qt keeps an interface from the
// first event of a control, which may come before its traits are set.
QAccessible::Role RoleOf(const QWidget& widget) {
    if (dynamic_cast<const PictureBox*>(&widget) != nullptr) {
        return QAccessible::Graphic;
    }
    if (dynamic_cast<const Notice*>(&widget) != nullptr) {
        return QAccessible::Notification;
    }
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return QAccessible::Button;
    }
    if (dynamic_cast<const DialogForm*>(&widget) != nullptr) {
        return QAccessible::Dialog;
    }
    if (qobject_cast<const QGroupBox*>(&widget) != nullptr) {
        return QAccessible::Grouping;
    }
    const AccessibleTraits* traits = FindAccessibleTraits(widget);
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        return traits != nullptr && traits->openLink ? QAccessible::Link : QAccessible::StaticText;
    }
    // A plain container, such as a form's client area: a pane once something labels it.
    return traits != nullptr && !traits->labelledBy.empty() ? QAccessible::Pane
                                                            : QAccessible::Client;
}

bool IsOurs(const QWidget& widget) {
    return widget.metaObject() == &QWidget::staticMetaObject ||
           qobject_cast<const QPushButton*>(&widget) != nullptr ||
           qobject_cast<const QLabel*>(&widget) != nullptr ||
           qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           dynamic_cast<const DialogForm*>(&widget) != nullptr;
}

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    return IsOurs(*widget) ? new ControlAccessible(widget) : nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    static_cast<void>(installed);
}

bool IsBlockedByModal(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != control.window() && !modal->isAncestorOf(&control);
}

}  // namespace quindle
