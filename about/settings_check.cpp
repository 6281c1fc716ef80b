// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// quindle-settings-check FILE: the part of the product settings' check that needs the toolkit,
// run by the build. FILE holds one setting a line, its name, a blank and its value, as
// cmake/ProductInfo.cmake writes them. Each text must be valid UTF-8 of printable characters; a
// text that the About box shows must have every character in the built-in font and fit its
// label, measured as the box measures it; the page address must be one that the toolkit takes,
// in strict mode, for an absolute http or https address with a host. Prints one line naming
// the first setting that breaks its rule, and the rule, and exits with 1; exits with 0 when
// all hold, and with 2 when FILE cannot be read or names an unknown setting.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "about/about_ml.h"
#include "platform/fonts.h"

namespace quindle {
namespace {

struct Setting {
    std::string_view name;
    // The About box's label that shows it; empty: not shown.
    std::string_view label = {};
    bool pageUrl = false;
};

constexpr Setting kSettings[] = {
    {.name = "QUINDLE_COMPANY_NAME"},
    {.name = "QUINDLE_MAINTAINER"},
    {.name = "QUINDLE_COPYRIGHT", .label = "Label1"},
    {.name = "QUINDLE_SITE_TEXT", .label = "Label9"},
    {.name = "QUINDLE_EMAIL", .label = "Label10"},
    {.name = "QUINDLE_PAGE_URL", .pageUrl = true},
};

bool IsPrintable(const QByteArray& bytes, const QString& text) {
    // Invalid UTF-8 comes back with replacement characters, which encode differently.
    if (text.toUtf8() != bytes) {
        return false;
    }
    for (const char32_t character : text.toUcs4()) {
        if (!QChar::isPrint(character)) {
            return false;
        }
    }
    return true;
}

bool IsPageUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http"));
}

// The rule that the text breaks in the label's place, if any.
std::optional<std::string> MisfitIn(const CaptionLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    for (const char32_t character : text.toUcs4()) {
        if (!metrics.inFontUcs4(character)) {
            return "must hold only characters that the built-in font has";
        }
    }
    const int width =
        std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    if (width > label.width() || metrics.height() > label.height()) {
        return "must fit its label in the About box, " + std::to_string(label.width()) + " x " +
               std::to_string(label.height()) + " pixels: in the built-in font it takes " +
               std::to_string(width) + " x " + std::to_string(metrics.height());
    }
    return std::nullopt;
}

std::optional<std::string> Misfit(const Setting& setting, const QByteArray& value,
                                  const AboutML& box) {
    const QString text = QString::fromUtf8(value);
    if (!IsPrintable(value, text)) {
        return "must be UTF-8 text of printable characters only (no control, format or private "
               "use characters)";
    }
    if (setting.pageUrl && !IsPageUrl(text)) {
        return "must be an absolute https:// or http:// address that Qt's QUrl accepts in strict "
               "mode";
    }
    if (!setting.label.empty()) {
        return MisfitIn(box.Label(setting.label), text);
    }
    return std::nullopt;
}

const Setting* FindSetting(std::string_view name) {
    for (const Setting& setting : kSettings) {
        if (setting.name == name) {
            return &setting;
        }
    }
    return nullptr;
}

int Check(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quindle-settings-check: cannot read %s\n", path);
        return 2;
    }
    QWidget owner;
    AboutML box(owner, QStringLiteral("1.00"), SystemLinkOpener());
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype blank = line.indexOf(' ');
        const QByteArray name = line.left(blank);
        const Setting* setting = FindSetting(name.toStdString());
        if (blank < 0 || setting == nullptr) {
            std::fprintf(stderr, "quindle-settings-check: %s names no setting\n", path);
            return 2;
        }
        if (const auto misfit = Misfit(*setting, line.mid(blank + 1), box)) {
            std::fprintf(stderr, "%s %s\n", name.constData(), misfit->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quindle::LoadBuiltInFonts();
    return quindle::Check(argv[1]);
}
