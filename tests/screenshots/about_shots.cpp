// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "about/about_ml.h"
#include "tests/screenshots/screenshot_subjects.h"

namespace quindle {
namespace {

// Opens nothing: the shots only look.
class NoLinkOpener final : public LinkOpener {
public:
    bool Open(const OpenRequest&) override { return false; }
};

bool Save(AboutML& box, const QDir& outDir, const char* name) {
    QTest::qWait(30);
    return box.grab().toImage().save(outDir.filePath(QString::fromLatin1(name)));
}

}  // namespace

bool WriteAboutShots(const QDir& outDir) {
    QWidget owner;
    owner.setFixedSize(610, 640);
    owner.show();
    NoLinkOpener opener;
    AboutML box(owner, QStringLiteral("1.00"), opener);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        return false;
    }
    bool ok = Save(box, outDir, "about.png");
    const CaptionLabel& webLink = box.Label("Label9");
    QTest::mouseMove(box.windowHandle(), webLink.mapTo(&box, webLink.rect().center()));
    return Save(box, outDir, "about-hover-web.png") && ok;
}

}  // namespace quindle
