#pragma once

#include "countdown/CountdownScene.h"

#include <QImage>
#include <QPainter>

// Paints one frame of a scene over magenta, so unpainted pixels stand out.
inline QImage paint(ScreenScene &scene, const SceneFrame &frame)
{
    QImage img(frame.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::magenta);
    QPainter p(&img);
    scene.paint(p, frame);
    return img;
}
