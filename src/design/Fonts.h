#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

class QFontMetricsF;

// Sizes are Qt logical pixels everywhere in the UI. QFont point sizes are
// scaled by the screen's DPI, so every font size goes through this helper.
void setFontPixelSize(QFont &font, qreal pixels);

// Letter spacing in pixels, left out when the interface language's letters
// join up (Arabic, Hindi): spaced apart, its words fall to pieces.
void setTracking(QFont &font, qreal pixels);

// The width of text laid out on one line as it is drawn. horizontalAdvance
// falls a few pixels short where letters join (Arabic, Hindi), and a label
// given only that much wraps its last word.
qreal lineWidth(const QFontMetricsF &metrics, const QString &text);
// The widest word's line width, rounded up: the narrowest a text wrapped at
// spaces can be.
qreal widestWordWidth(const QFontMetricsF &metrics, const QString &text);

// DM Sans by weight (Bold for bold and heavier, SemiBold, Medium, else
// Regular); the system font of that size and weight when the face is missing.
QFont bodyFont(qreal pixels, QFont::Weight weight = QFont::Normal);
// Bricolage Grotesque ExtraBold for ExtraBold/Black, else Bold; the system
// font in bold (extra-bold for ExtraBold/Black) when the face is missing.
QFont displayFont(qreal pixels, QFont::Weight weight = QFont::Bold);

// Registers the font files among the resources (":/" and ":/fonts", .ttf then
// .otf) the first time it is called; later calls do nothing. Returns whether
// this call did the work. Needs a QGuiApplication.
bool registerBundledFontsOnce();

// The registration itself, over the given resource or file folders. A file
// that cannot be registered is logged and skipped. Returns the PostScript
// names of the faces it registered.
QStringList registerBundledFonts(const QStringList &folders = {QStringLiteral(":/"), QStringLiteral(":/fonts")});

// The PostScript name (name record 6) of a font file's data or of the face
// a QFont resolves to; empty when it has none or the data is damaged.
QString postScriptName(const QByteArray &fontData);
QString postScriptName(const QFont &font);
