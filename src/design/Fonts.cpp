/*
 * Registers the bundled font files and builds QFont objects from them by PostScript name. Each
 * file is read as bytes, given to Qt, and parsed here for its name and weight, which go into a
 * process-wide table. bodyFont and displayFont pick a PostScript name and look it up through
 * faceOrSystem, which triggers registration on first use and falls back to the system font. The
 * remaining helpers set sizes and letter spacing and measure text.
 */
#include "design/Fonts.h"

#include "model/Log.h"
#include "model/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QRawFont>
#include <QResource>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

struct Face {
    QString family;
    QString style;
    int weight = QFont::Normal;
};

// PostScript name → family and weight of the faces registered in this process.
QHash<QString, Face> &registeredFaces()
{
    static QHash<QString, Face> faces;
    return faces;
}

// Neither this nor be32 checks bounds: the caller has to make sure that two or four bytes exist at
// the offset.
quint16 be16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(data.constData() + at));
}

quint32 be32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData() + at));
}

// Reads record 6 of a 'name' table (only the table itself, no file header).
QString postScriptNameFromNameTable(const QByteArray &table)
{
    if (table.size() < 6)
        return {};
    const quint16 count = be16(table, 2);
    const quint16 stringsAt = be16(table, 4);
    for (quint16 i = 0; i < count; ++i) {
        // The header takes 6 bytes and each record 12, so record 2 starts at byte 30.
        const qsizetype rec = 6 + qsizetype(i) * 12;
        if (rec + 12 > table.size())
            return {};
        const quint16 platform = be16(table, rec), nameId = be16(table, rec + 6);
        const quint16 length = be16(table, rec + 8), offset = be16(table, rec + 10);
        const qsizetype start = qsizetype(stringsAt) + offset;
        // A name record whose string runs past the table is skipped, not treated as fatal, so a
        // later record for another platform can still supply the name.
        if (nameId != 6 || start + length > table.size())
            continue;
        const QByteArray bytes = table.mid(start, length);
        if (platform == 1)  // Macintosh Roman; PostScript names are ASCII
            return QString::fromLatin1(bytes);
        if (platform == 0 || platform == 3) {  // UTF-16BE
            QString out;
            // The k + 1 test drops an odd last byte instead of reading beyond the string.
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                out.append(QChar(be16(bytes, k)));
            return out;
        }
    }
    return {};
}

// One table of a TrueType/OpenType file: offset table, then 16-byte records
// of tag, checksum, offset and length. Empty when absent or out of bounds.
QByteArray fontTable(const QByteArray &fontData, const char *tag)
{
    if (fontData.size() < 12)
        return {};
    const quint16 tables = be16(fontData, 4);
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype rec = 12 + qsizetype(i) * 16;
        if (rec + 16 > fontData.size())
            return {};
        if (fontData.mid(rec, 4) != tag)
            continue;
        const quint32 offset = be32(fontData, rec + 8), length = be32(fontData, rec + 12);
        // The sum is made in 64 bits; two large 32-bit values could wrap round and pass the test.
        if (qint64(offset) + length > fontData.size())
            return {};
        return fontData.mid(offset, length);
    }
    return {};
}

// usWeightClass of the OS/2 table (QRawFont reads only the bold bit).
int weightClass(const QByteArray &fontData)
{
    const QByteArray os2 = fontTable(fontData, "OS/2");
    // The weight lies at bytes 4 and 5, hence the minimum of six. The clamp keeps a damaged value
    // within the 1 to 1000 that QFont accepts.
    return os2.size() >= 6 ? qBound(1, int(be16(os2, 4)), 1000) : int(QFont::Normal);
}

qreal logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// The face for a PostScript name, or the system font when it is not here.
QFont faceOrSystem(const QString &postScript, qreal pixels, QFont::Weight fallbackWeight)
{
    // Has to come before the lookup, as the table is empty until the files are registered.
    registerBundledFontsOnce();
    QFont font;
    const auto it = registeredFaces().constFind(postScript);
    if (it != registeredFaces().constEnd()) {
        font.setFamilies({it->family});
        font.setStyleName(it->style);
        font.setWeight(QFont::Weight(it->weight));
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setWeight(fallbackWeight);
    }
    font.setStyle(QFont::StyleNormal);
    setFontPixelSize(font, pixels);
    return font;
}

// A font file's bytes. One stored uncompressed among the resources is used
// where it lies in the program's image: no copy on the heap, and only the
// pages the glyphs in use need are ever read.
QByteArray fontFileData(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        // fromRawData neither copies nor owns the bytes, so the array is valid only while the
        // resource stays registered. Compressed resources are unpacked into an array of their own.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
        return resource.uncompressedData();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void setTracking(QFont &font, qreal pixels)
{
    const QString table = installedTranslationTable();
    // With no translation table installed the text counts as Latin and gets its spacing.
    const QLocale::Script script = table.isEmpty() ? QLocale::LatinScript : QLocale(table).script();
    if (script == QLocale::ArabicScript || script == QLocale::DevanagariScript)
        return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
}

void setFontPixelSize(QFont &font, qreal pixels)
{
    if (pixels <= 0)
        return;
    // setPixelSize takes whole numbers only, so fractions go through points: 12.5 px at 96 DPI
    // becomes 9.375 pt. The tolerance lets a size such as 13.0000001 still count as whole.
    if (std::abs(pixels - std::round(pixels)) < 1e-6)
        font.setPixelSize(int(std::round(pixels)));
    else
        font.setPointSizeF(pixels * 72.0 / logicalDpi());
}

qreal lineWidth(const QFontMetricsF &metrics, const QString &text)
{
    // The huge rectangle only gives the text room; the single-line flag keeps it from being
    // broken.
    return metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text).width();
}

qreal widestWordWidth(const QFontMetricsF &metrics, const QString &text)
{
    qreal widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, lineWidth(metrics, word));
    return std::ceil(widest);
}

QFont bodyFont(qreal pixels, QFont::Weight weight)
{
    const char *face = weight >= QFont::Bold       ? "DMSans-Bold"
                       : weight >= QFont::DemiBold ? "DMSans-SemiBold"
                       : weight >= QFont::Medium   ? "DMSans-Medium"
                                                   : "DMSans-Regular";
    return faceOrSystem(QLatin1String(face), pixels, weight);
}

// Anything lighter than ExtraBold comes out as Bold, even when Normal is asked for.
QFont displayFont(qreal pixels, QFont::Weight weight)
{
    const bool heavy = weight >= QFont::ExtraBold;
    return faceOrSystem(heavy ? QStringLiteral("BricolageGrotesque-ExtraBold") : QStringLiteral("BricolageGrotesque-Bold"),
                        pixels, heavy ? QFont::ExtraBold : QFont::Bold);
}

bool registerBundledFontsOnce()
{
    static bool done = false;  // main thread only
    if (done)
        return false;
    // Set before the work starts, so a call made during registration returns at once instead of
    // starting it again.
    done = true;
    registerBundledFonts();
    return true;
}

QStringList registerBundledFonts(const QStringList &folders)
{
    QStringList paths;
    for (const char *ext : {"*.ttf", "*.otf"}) {
        for (const QString &folder : folders) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QLatin1String(ext)}, QDir::Files, QDir::Name)) {
                const QString path = QFileInfo(dir.filePath(name)).absoluteFilePath();
                // Folders may overlap or be listed twice; comparing absolute paths keeps a file
                // from being registered more than once.
                if (!paths.contains(path))
                    paths.append(path);
            }
        }
    }
    QStringList registered;
    for (const QString &path : paths) {
        const QByteArray data = fontFileData(path);
        // -1 is also what Qt returns for data it rejects, so unreadable and unusable files take
        // the same way out below.
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        const QString psName = postScriptName(data);
        if (families.isEmpty() || psName.isEmpty()) {
            // Qt may accept a font that has no readable PostScript name. It could never be looked
            // up here, so it is taken out of Qt's database again.
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
            Log::line(QStringLiteral("[Mivora] font not registered: ") + QFileInfo(path).fileName());
            continue;
        }
        // The size of 12 has no influence on the result, as only the style name is read from this
        // object.
        const QRawFont raw(data, 12);
        // A later file with the same PostScript name replaces the earlier entry, although both
        // names appear in the returned list.
        registeredFaces().insert(psName, {families.first(), raw.styleName(), weightClass(data)});
        registered.append(psName);
    }
    return registered;
}

QString postScriptName(const QByteArray &fontData)
{
    return postScriptNameFromNameTable(fontTable(fontData, "name"));
}

QString postScriptName(const QFont &font)
{
    // QRawFont returns the bare table, so the search through the file's table directory is not
    // needed here.
    return postScriptNameFromNameTable(QRawFont::fromFont(font).fontTable("name"));
}
