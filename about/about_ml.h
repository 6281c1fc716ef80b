// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>
#include <QWidget>

#include "platform/caption_label.h"
#include "platform/dialog_form.h"
#include "platform/link_opener.h"

namespace quindle {

// The About box, loaded from its design: the program's title, the version line, the copyright
// line and two links, the maker's site and e-mail address. A link is underlined while the
// pointer is over it; a click hands its target to opener. "OK", Enter or the close button
// unloads the box; Esc does not.
class AboutML : public DialogForm {
    Q_OBJECT

public:
    // appVersion is the version text that the main window set ("1.00"). opener must outlive
    // the box.
    AboutML(QWidget& owner, const QString& appVersion, LinkOpener& opener);

    CaptionLabel& Label(std::string_view name) const { return Control<CaptionLabel>(name); }

private:
    void Form_Load(const QString& appVersion);
    // Links, relations and the box's description for screen readers.
    void DescribeToScreenReaders();
    void Form_MouseMove();
    void Frame1_MouseMove();
    void Label9_MouseMove();
    void Label10_MouseMove();
    void Label9_Click();
    void Label10_Click();
    void cmdOK_Click();

    // Sets both links' underlines, the web link's first.
    void SetUnderlines(bool web, bool mail);
    void OpenLink(const QString& target);

    LinkOpener& opener_;
    CaptionLabel& label9_;
    CaptionLabel& label10_;
};

// Help, About: loads the About box afresh from its design, shows it modally, centred on owner,
// and returns when the user has closed it. Meanwhile the program's other windows take no
// input. appVersion is the version text that the main window set ("1.00"); the box shows
// "Version " and that text. The links go to opener, by default the user's browser and mail
// program.
void ShowAboutBox(QWidget& owner, const QString& appVersion,
                  LinkOpener& opener = SystemLinkOpener());

}  // namespace quindle
