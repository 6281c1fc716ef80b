// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace quindle {

// What a control's face depends on beyond its own look: its size, the screen's pixel ratio, its
// style, font and colours.
struct FaceSetting {
    QSize size;
    qreal pixelRatio = 1;
    const QStyle* style = nullptr;
    QFont font;
    qint64 palette = 0;

    bool operator==(const FaceSetting&) const = default;

    // The control's setting; none where a picture could differ from painting the control in
    // place: at a fractional pixel ratio, where a control's edges fall between device pixels.
    static std::optional<FaceSetting> Of(const QWidget& control);
};

// Paints a control's face but its background, which is filled already as autoFillBackground
// fills it, onto a painter that starts as the painter of the control's paint event starts.
using PaintFace = std::function<void(QPainter& painter)>;

// Paints a picture of the control's face, or gives a null picture where one could differ from
// the face painted in place (a font of another resolution on a second screen).
QPixmap PaintFacePicture(const QWidget& control, const FaceSetting& setting,
                         const PaintFace& paintFace);
// Paints the face straight onto the control; Qt has filled the background.
void PaintFaceInPlace(QWidget& control, const PaintFace& paintFace);
void DrawFacePicture(QWidget& control, const QPixmap& picture);

// Pictures of an opaque control's face in the few looks it showed last (a caption, a pressed
// button): showing a look again copies its picture, where painting it afresh would lay its text
// out, shape it and blend every glyph once more. Look holds what the control's own state adds to
// the face and compares with ==; the control fills its background (autoFillBackground with an
// opaque brush), so that a picture holds every pixel.
template <class Look>
class FaceCache {
public:
    // In the control's paint event: draws the face for look, from the kept picture, or from a
    // new one that paintFace paints first when the look comes back, or with paintFace in place
    // when it is new.
    void Paint(QWidget& control, const Look& look, const PaintFace& paintFace) {
        const std::optional<FaceSetting> setting = FaceSetting::Of(control);
        if (!setting) {
            PaintFaceInPlace(control, paintFace);
            return;
        }
        auto face = std::find_if(faces_.begin(), faces_.end(), [&](const Face& kept) {
            return kept.look == look && kept.setting == *setting;
        });
        if (face == faces_.end()) {
            // A look shown for the first time is painted in place and remembered without a
            // picture: many looks are shown once only (the About box's, a caption a trick does
            // not come back to), and a picture of each would cost memory and, in the window's
            // first frame, a detour through the picture.
            if (faces_.size() == kKeptFaces) {
                faces_.pop_back();
            }
            faces_.insert(faces_.begin(), Face{look, *setting, QPixmap()});
            PaintFaceInPlace(control, paintFace);
            return;
        }
        // The most recently shown first, so that the least recently shown goes first.
        std::rotate(faces_.begin(), face, face + 1);
        face = faces_.begin();
        if (face->picture.isNull()) {
            face->picture = PaintFacePicture(control, *setting, paintFace);
            if (face->picture.isNull()) {
                PaintFaceInPlace(control, paintFace);
                return;
            }
        }
        DrawFacePicture(control, face->picture);
    }

    // Drops every picture, as a change of style must: a new style may sit where the old one
    // was.
    void Forget() { faces_.clear(); }

private:
    // A trick shows each button in a handful of looks and each label with a handful of captions.
    static constexpr std::size_t kKeptFaces = 8;

    struct Face {
        Look look;
        FaceSetting setting;
        QPixmap picture;
    };
    std::vector<Face> faces_;
};

}  // namespace quindle
