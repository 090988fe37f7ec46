// Draws every built-in image of the tool and lists them in a .qrc for rcc:
// drawimages OUTDIR SETTING.db
// Paths in the .qrc are those the program asks for (":/images/..."). The catalogue names
// the panel sizes, folders, image counts and sizes, so a model added there gets its images
// here without a change of code.

#include "art.h"
#include "catalogue.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace Art;

namespace {

// Writes PNGs under the output root and records each resource path once for the .qrc. m_ok stays
// false after any refused or failed save, while drawing goes on, so main can still reject the
// whole run at the end.
class ImageSink
{
public:
    explicit ImageSink(const QString &root) : m_root(root) {}

    // resourcePath as the program asks for it: ":/images/..." (or "images/...").
    bool save(QString resourcePath, const QImage &image)
    {
        // ":/images/a/0.png" becomes "images/a/0.png", which is then written to
        // "<root>/images/a/0.png".
        if (resourcePath.startsWith(QLatin1String(":/")))
            resourcePath.remove(0, 2);
        // Only paths under "images/" and non-null images are accepted; anything else marks the run
        // as failed.
        if (!resourcePath.startsWith(QLatin1String("images/")) || image.isNull()) {
            std::fprintf(stderr, "drawimages: refusing %s\n", qPrintable(resourcePath));
            m_ok = false;
            return false;
        }
        // The first image saved under a path is kept. Later saves to the same path are skipped and
        // still count as success, so the order of drawing decides which picture wins.
        if (m_paths.contains(resourcePath))
            return true;
        const QString file = m_root + QLatin1Char('/') + resourcePath;
        // The folder chain of the file is created on demand, because catalogue folders can be
        // nested at any depth.
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "drawimages: cannot write %s\n", qPrintable(file));
            m_ok = false;
            return false;
        }
        m_paths.insert(resourcePath);
        return true;
    }

    bool writeQrc(const QString &qrcPath) const
    {
        QFile qrc(qrcPath);
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        QTextStream out(&qrc);
        out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        // Sorting gives the same .qrc for the same set of images. The paths are relative to the
        // .qrc, which sits in the root, and with prefix "/" they resolve as ":/images/...".
        QStringList sorted(m_paths.cbegin(), m_paths.cend());
        sorted.sort();
        for (const QString &path : sorted)
            out << "  <file>" << path << "</file>\n";
        out << "</qresource>\n</RCC>\n";
        return true;
    }

    bool ok() const { return m_ok; }

private:
    QString m_root;
    QSet<QString> m_paths;
    bool m_ok = true;
};

QImage applicationIcon()
{
    QImage image = blank(QSize(64, 64));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.setBrush(QColor(0xf2, 0xf5, 0xf8));
    p.drawRoundedRect(QRectF(14, 13, 36, 26), 4, 4);
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    p.drawRoundedRect(QRectF(18, 17, 12, 8), 2, 2);
    p.drawRoundedRect(QRectF(34, 17, 12, 8), 2, 2);
    p.drawRoundedRect(QRectF(18, 28, 28, 7), 2, 2);
    p.setBrush(QColor(0xf2, 0xf5, 0xf8));
    p.drawEllipse(QRectF(27, 44, 10, 10));
    return image;
}

// Symbols of the numbered icons of each control kind; icon N takes symbol N modulo the list
// and accent colour N, so neighbouring icons differ in both.
QList<Symbol> symbolsOf(const QString &key)
{
    // These keys are compared with Kind::key, the part of the kind name before '/'. An unknown key
    // falls back to Grid, so the list is never empty and the modulo in onTile is safe.
    if (key == QLatin1String("switch"))
        return {Symbol::Bulb, Symbol::Power, Symbol::CeilingLamp, Symbol::Socket, Symbol::Fan};
    if (key == QLatin1String("dimming"))
        return {Symbol::DimBulb, Symbol::Sun, Symbol::Slider};
    if (key == QLatin1String("curtain"))
        return {Symbol::Blind, Symbol::Drapes};
    if (key == QLatin1String("scene"))
        return {Symbol::Star, Symbol::Moon, Symbol::Sun, Symbol::House, Symbol::Sofa, Symbol::Note,
                Symbol::Bolt, Symbol::Leaf};
    if (key == QLatin1String("customize"))
        return {Symbol::Gear, Symbol::Tune, Symbol::Bolt, Symbol::Power};
    if (key == QLatin1String("HVAC"))
        return {Symbol::Thermometer};
    if (key == QLatin1String("aircondiction"))
        return {Symbol::Snowflake};
    if (key == QLatin1String("bgMusic"))
        return {Symbol::Note};
    if (key == QLatin1String("airMeter"))
        return {Symbol::Leaf};
    if (key == QLatin1String("RGB"))
        return {Symbol::Palette};
    return {Symbol::Grid};
}

// The accent base is the key's index in this list. For example, "curtain" gives 2, matching the n
// + 2 used by curtainButton. An unknown key gives 7.
int accentOf(const QString &key)
{
    static const QStringList keys = {"switch", "dimming", "curtain", "scene", "customize",
                                     "HVAC", "aircondiction", "bgMusic", "airMeter", "RGB"};
    const qsizetype i = keys.indexOf(key);
    return i < 0 ? 7 : int(i);
}

QImage onTile(const QSize &size, const QList<Symbol> &symbols, int n, int firstAccent)
{
    // For dimming (3 symbols, accent base 1), n = 4 takes symbol 4 % 3 = 1 (Sun) and accent(5).
    return tile(size, symbols.at(n % symbols.size()), accent(n + firstAccent), Qt::white);
}

QImage offTile(const QSize &size, const QList<Symbol> &symbols, int n)
{
    // The inactive state shows the same symbol as the active icon, but on the grey tile with grey
    // ink.
    return tile(size, symbols.at(n % symbols.size()), tileOff(), inkOff());
}

// A curtain sub-page button: the blind with the arrow of its action.
QImage curtainButton(const QSize &size, char action, int n)
{
    QImage image = tile(size, Symbol::Blind, accent(n + 2).darker(110), Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The badge is 36% of the width and sits 3 px from the bottom-right corner. For a 72 px tile
    // it is 25.92 px wide at x = 43.08.
    const double badge = size.width() * 0.36;
    const QRectF corner(size.width() - badge - 3, size.height() - badge - 3, badge, badge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(corner);
    const Symbol symbol = action == 'o' ? Symbol::Up : action == 'c' ? Symbol::Down : Symbol::Minus;
    // Stop ('s') draws a filled square inset 30% on each side. 'o' and 'c' draw an up or down
    // arrow inset 18%, and any other action draws a minus.
    if (action == 's') {
        p.setBrush(accent(n + 2).darker(110));
        p.drawRect(corner.adjusted(badge * 0.3, badge * 0.3, -badge * 0.3, -badge * 0.3));
    } else {
        drawSymbol(p, symbol, corner.adjusted(badge * 0.18, badge * 0.18, -badge * 0.18, -badge * 0.18),
                   accent(n + 2).darker(110));
    }
    return image;
}

QImage backButton(const QSize &size)
{
    return roundButton(size, Symbol::Back, QColor(0x3c, 0x4a, 0x5a), Qt::white);
}

QImage windowIcon(Symbol symbol, const QColor &fill)
{
    return tile(QSize(32, 32), symbol, fill, Qt::white);
}

// This returns the first item of that name, as a pointer into kind.items, or null if there is
// none.
const SubItem *itemNamed(const Kind &kind, const QString &name)
{
    for (const SubItem &item : kind.items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

void drawCurtainImages(ImageSink &sink, const QString &dir, const Kind &kind, const QSize &panel,
                       int headerHeight)
{
    const SubItem *open = itemNamed(kind, QStringLiteral("open"));
    const SubItem *back = itemNamed(kind, QStringLiteral("back"));
    // The buttons take the "open" item's size when it is valid and non-empty, otherwise the kind's
    // size. The back button falls back to 40 x 40.
    const QSize buttonSize = open && open->size.isValid() && !open->size.isEmpty() ? open->size : kind.size;
    // Each index n gets three files: o_n, c_n and s_n.
    for (int n = 0; n < kind.count; ++n) {
        sink.save(QStringLiteral("%1/o_%2.png").arg(dir).arg(n), curtainButton(buttonSize, 'o', n));
        sink.save(QStringLiteral("%1/c_%2.png").arg(dir).arg(n), curtainButton(buttonSize, 'c', n));
        sink.save(QStringLiteral("%1/s_%2.png").arg(dir).arg(n), curtainButton(buttonSize, 's', n));
    }
    const QSize backSize = back && !back->size.isEmpty() ? back->size : QSize(40, 40);
    sink.save(dir + QStringLiteral("/back.png"), backButton(backSize));
    sink.save(dir + QStringLiteral("/bg.png"), curtainBackground(panel, headerHeight));
}

void drawKind(ImageSink &sink, const Screen &screen, const Kind &kind)
{
    const QList<Symbol> symbols = symbolsOf(kind.key);
    const QString &key = kind.key;
    // A kind without its own size uses the screen's control size.
    const QSize size = kind.size.isEmpty() ? screen.controlSize : kind.size;
    for (int n = 0; n < kind.count; ++n) {
        const QString path = QStringLiteral("%1/%2.png").arg(kind.dir).arg(n);
        // These picture kinds do not take n, so each numbered file of the kind is drawn by the
        // same call with the same arguments.
        if (key == QLatin1String("HVAC"))
            sink.save(path, thermostatPicture(size, screen.size));
        else if (key == QLatin1String("aircondiction"))
            sink.save(path, airConditionPicture(size, screen.size));
        else if (key == QLatin1String("bgMusic"))
            sink.save(path, musicPicture(size, screen.size));
        else if (key == QLatin1String("airMeter"))
            sink.save(path, airMeterPicture(size));
        else if (key == QLatin1String("RGB"))
            sink.save(path, rgbPicture(size));
        else
            sink.save(path, onTile(size, symbols, n, accentOf(key)));

        // The further states the icon picker shows beside an icon.
        if (key == QLatin1String("switch") || key == QLatin1String("dimming") || key == QLatin1String("scene"))
            sink.save(QStringLiteral("%1/s_%2.png").arg(kind.dir).arg(n), offTile(size, symbols, n));
    }
    // Curtain kinds also get the sub-page buttons, back key and background in their own folder.
    if (key == QLatin1String("curtain"))
        drawCurtainImages(sink, kind.dir, kind, screen.size, screen.headerHeight);
    // A "bgMusic_second" item adds second.png, sized to the item or, if the item has no size, to
    // the whole panel.
    if (const SubItem *second = itemNamed(kind, QStringLiteral("bgMusic_second"))) {
        const QSize secondSize = second->size.isEmpty() ? screen.size : second->size;
        sink.save(kind.dir + QStringLiteral("/second.png"), musicListPicture(secondSize, screen.size));
    }
    // The palette icon path is saved as given, so it must lie under "images/" or the sink refuses
    // it and the run fails.
    if (!kind.paletteIcon.isEmpty())
        sink.save(kind.paletteIcon, tile(QSize(32, 32), symbols.first(), accent(accentOf(key)), Qt::white));
}

void drawScreen(ImageSink &sink, const Screen &screen)
{
    const QSize panel = screen.size;
    // Kinds are drawn before anything else, so their files win over later drawings of the same
    // path.
    for (const Kind &kind : screen.kinds)
        drawKind(sink, screen, kind);

    // Page backgrounds, their status bar, drop-down backgrounds, for both families.
    const QList<QPair<QString, int>> mainDirs = {{screen.mainBgDir, screen.mainBgCount},
                                                 {screen.rs485MainBgDir, screen.rs485MainBgCount}};
    for (const auto &dir : mainDirs) {
        // A family the size does not use has an empty folder, and nothing is drawn for it.
        if (dir.first.isEmpty())
            continue;
        for (int n = 0; n < dir.second; ++n)
            sink.save(QStringLiteral("%1/%2.png").arg(dir.first).arg(n), pageBackground(panel, n));
        // The status bar spans the panel width and is as tall as the header.
        sink.save(dir.first + QStringLiteral("/status.png"), statusBar(QSize(panel.width(), screen.headerHeight)));
    }
    const QList<QPair<QString, int>> onekeyDirs = {{screen.onekeyBgDir, screen.onekeyBgCount},
                                                   {screen.rs485OnekeyBgDir, screen.rs485OnekeyBgCount}};
    for (const auto &dir : onekeyDirs) {
        for (int n = 0; !dir.first.isEmpty() && n < dir.second; ++n)
            sink.save(QStringLiteral("%1/%2.png").arg(dir.first).arg(n), dropDownBackground(panel, n));
    }

    // One-key button: active and inactive state.
    const QList<Symbol> onekeySymbols = {Symbol::Star, Symbol::House, Symbol::Moon, Symbol::Sun, Symbol::Bolt,
                                         Symbol::Sofa};
    // The six symbols repeat cyclically. Active icons use accent n + 3, and the s_ files are the
    // grey inactive state.
    for (int n = 0; !screen.onekeyDir.isEmpty() && n < screen.onekeyCount; ++n) {
        const Symbol symbol = onekeySymbols.at(n % onekeySymbols.size());
        sink.save(QStringLiteral("%1/%2.png").arg(screen.onekeyDir).arg(n),
                  roundButton(screen.onekeySize, symbol, accent(n + 3), Qt::white));
        sink.save(QStringLiteral("%1/s_%2.png").arg(screen.onekeyDir).arg(n),
                  roundButton(screen.onekeySize, symbol, tileOff(), inkOff()));
    }

    // RS485 quick navigation: "1.png" to "7.png"; 3 stands for climate, 7 for music.
    if (!screen.catalogueIconDir.isEmpty()) {
        const Symbol symbols[] = {Symbol::Bulb, Symbol::Blind, Symbol::Thermometer, Symbol::Star,
                                  Symbol::Lock, Symbol::Gear, Symbol::Note};
        // The files are numbered 1 to 7, so symbol and accent use n - 1.
        for (int n = 1; n <= 7; ++n) {
            sink.save(QStringLiteral("%1/%2.png").arg(screen.catalogueIconDir).arg(n),
                      roundButton(screen.catalogueItemSize, symbols[n - 1], accent(n - 1), Qt::white));
        }
    }

    // Header setting icon and footer bar of the drop-down page.
    if (!screen.headerSetDir.isEmpty()) {
        QImage gear = blank(QSize(18, 18));
        QPainter p(&gear);
        drawSymbol(p, Symbol::Gear, QRectF(0, 0, 18, 18), Qt::white);
        // The painter is ended before the image is handed to the sink.
        p.end();
        sink.save(screen.headerSetDir + QStringLiteral("/setting.png"), gear);
    }
    if (!screen.pageBottomDir.isEmpty()) {
        QImage bar = blank(QSize(52, 3));
        QPainter p(&bar);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(QRectF(0, 0, 52, 3), 1.5, 1.5);
        p.end();
        sink.save(screen.pageBottomDir + QStringLiteral("/bottom.png"), bar);
    }

    // Divide overlays, named by option number; the layout rows say which pattern each serves.
    const char *styleDirs[] = {"divideLine", "divideGrid", "divideCycle", "divideBlock", "divideColorBlock"};
    for (const Layout &layout : screen.layouts) {
        for (int style = 0; style < 5; ++style) {
            const QStringList &options = layout.options[style];
            for (qsizetype v = 0; v < options.size(); ++v) {
                bool ok = false;
                const int number = options.at(v).toInt(&ok);
                // Entries that are not numbers, including the empty entry from an empty column,
                // are skipped.
                if (!ok)
                    continue;
                // The path is "<prefix>/background/<style dir>/<number>.png", and the variant
                // alternates with the entry's position. For options "3/7", 3.png gets variant 0
                // and 7.png variant 1. If another layout repeats a number, the first one drawn is
                // kept.
                sink.save(QStringLiteral("%1/background/%2/%3.png")
                              .arg(screen.prefix(), QLatin1String(styleDirs[style])).arg(number),
                          divideOverlay(screen, layout, style, int(v % 2)));
            }
        }
    }

    // KNX catalogue (home) page: twelve icons per mode, and the backdrop of "win8".
    const QList<Symbol> homeSymbols = {Symbol::House, Symbol::Bulb, Symbol::Blind, Symbol::Thermometer,
                                       Symbol::Star, Symbol::Note, Symbol::Gear, Symbol::Moon,
                                       Symbol::Sun, Symbol::Lock, Symbol::Fan, Symbol::Socket};
    for (const CatalogueMode &mode : screen.catalogueModes) {
        // Mode 0 gives tiles and mode 1 round buttons. Every other value goes to the "win8" folder
        // with flat squares.
        const QString word = mode.mode == 0 ? QStringLiteral("mode0")
            : mode.mode == 1               ? QStringLiteral("mode1")
                                           : QStringLiteral("win8");
        const QString dir = QStringLiteral("%1/catalog_ui/%2").arg(screen.prefix(), word);
        const QSize size = mode.iconSize.isEmpty() ? screen.controlSize : mode.iconSize;
        for (int n = 0; n < 12; ++n) {
            QImage icon;
            if (mode.mode == 0) {
                icon = tile(size, homeSymbols.at(n), accent(n), Qt::white);
            } else if (mode.mode == 1) {
                icon = roundButton(size, homeSymbols.at(n), accent(n), Qt::white);
            } else {
                icon = blank(size);
                QPainter p(&icon);
                p.fillRect(icon.rect(), accent(n));
                // The symbol is half the shorter side, centred. For example, 120 x 90 gives a 45
                // px symbol at (37.5, 22.5).
                const double side = qMin(size.width(), size.height()) * 0.5;
                drawSymbol(p, homeSymbols.at(n),
                           QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side), Qt::white);
            }
            sink.save(QStringLiteral("%1/%2.png").arg(dir).arg(n), icon);
        }
        // The backdrop is drawn only for mode 2, not for other values that also fall into "win8".
        if (mode.mode == 2)
            sink.save(dir + QStringLiteral("/b.png"), catalogueBackdrop(panel));
    }

    // The curtain sub-page images also under the size's own "curtain" folder.
    for (const Kind &kind : screen.kinds) {
        if (kind.key == QLatin1String("curtain"))
            drawCurtainImages(sink, screen.prefix() + QStringLiteral("/curtain"), kind, panel, screen.headerHeight);
    }
}

// This runs before any screen, so these fixed paths win over any screen image drawn later under
// the same path.
void drawShared(ImageSink &sink)
{
    sink.save(QStringLiteral("images/icons/app.png"), applicationIcon());

    // Page-index dots (stretched to the box size), page arrows, tool button.
    QImage current = blank(QSize(16, 16));
    QImage other = blank(QSize(16, 16));
    for (QImage *dot : {&current, &other}) {
        QPainter p(dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The current page dot is opaque white, and the other dots are white at alpha 90.
        p.setBrush(dot == &current ? QColor(255, 255, 255) : QColor(255, 255, 255, 90));
        p.drawEllipse(QRectF(1, 1, 14, 14));
    }
    sink.save(QStringLiteral("images/general/A.png"), current);
    sink.save(QStringLiteral("images/general/B.png"), other);
    sink.save(QStringLiteral("images/general/former.png"),
              roundButton(QSize(32, 32), Symbol::Left, QColor(255, 255, 255, 70), Qt::white));
    sink.save(QStringLiteral("images/general/next.png"),
              roundButton(QSize(32, 32), Symbol::Right, QColor(255, 255, 255, 70), Qt::white));
    QImage gear = blank(QSize(24, 24));
    {
        // The block ends the painter before the image is saved.
        QPainter p(&gear);
        drawSymbol(p, Symbol::Gear, QRectF(1, 1, 22, 22), QColor(0x1f, 0x6f, 0xb2));
    }
    sink.save(QStringLiteral("images/general/setting.png"), gear);

    // Dimming sub-page: up and down keys and the absolute slider.
    sink.save(QStringLiteral("images/slider/up.png"),
              roundButton(QSize(64, 64), Symbol::Up, QColor(0xe2, 0xb9, 0x3b), Qt::white));
    sink.save(QStringLiteral("images/slider/down.png"),
              roundButton(QSize(64, 64), Symbol::Down, QColor(0x3c, 0x4a, 0x5a), Qt::white));
    QImage slider = blank(QSize(220, 28));
    {
        QPainter p(&slider);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 220, 0);
        g.setColorAt(0, QColor(0x3c, 0x4a, 0x5a));
        g.setColorAt(1, QColor(0xf2, 0xc9, 0x4c));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2, 9, 216, 10), 5, 5);
        p.setBrush(Qt::white);
        // The knob sits at x = 150 of 220, so the picture shows the slider partly open.
        p.drawEllipse(QPointF(150, 14), 12, 12);
    }
    sink.save(QStringLiteral("images/slider/slider.png"), slider);

    // Fixed sub-page images of the 3.5 inch panel that dialogs name directly.
    sink.save(QStringLiteral("images/3.5_inch_h/curtain_back/back.png"), backButton(QSize(40, 40)));
    sink.save(QStringLiteral("images/3.5_inch/curtain_back/back.png"), backButton(QSize(40, 40)));
    for (int n = 0; n < 4; ++n) {
        sink.save(QStringLiteral("images/3.5_inch/curtain/o_%1.png").arg(n), curtainButton(QSize(72, 72), 'o', n));
        sink.save(QStringLiteral("images/3.5_inch/curtain/c_%1.png").arg(n), curtainButton(QSize(72, 72), 'c', n));
        sink.save(QStringLiteral("images/3.5_inch/curtain/s_%1.png").arg(n), curtainButton(QSize(72, 72), 's', n));
    }

    // Window icons.
    const QColor blue(0x1f, 0x6f, 0xb2);
    const QList<QPair<const char *, Symbol>> icons = {
        {"button_set", Symbol::Tune},          {"icon_select", Symbol::Picture},
        {"common_setting", Symbol::Gear},      {"general_setting", Symbol::Tune},
        {"onescene_setting", Symbol::Star},    {"quick_navigation", Symbol::Grid},
        {"time_setting", Symbol::Clock},       {"time_switch", Symbol::Calendar},
        {"save", Symbol::Save},                {"time_part", Symbol::Clock}};
    for (const auto &icon : icons)
        sink.save(QStringLiteral("images/icons/%1.png").arg(QLatin1String(icon.first)), windowIcon(icon.second, blue));
}

} // namespace

// Painting and the font-based text in the pictures need a QGuiApplication to exist first.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 means wrong usage, and 1 means a catalogue or output failure.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: drawimages OUTDIR SETTING.db\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QList<Screen> screens;
    QString error;
    if (!readCatalogue(args.at(2), &screens, &error)) {
        std::fprintf(stderr, "drawimages: %s\n", qPrintable(error));
        return 1;
    }
    // The old output is deleted only after the catalogue has been read without error, so a bad
    // catalogue leaves the previous images in place.
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);

    ImageSink sink(outDir);
    drawShared(sink);
    for (const Screen &screen : std::as_const(screens))
        drawScreen(sink, screen);

    // The .qrc is written only if every save succeeded. Otherwise the run exits with 1 and leaves
    // no .qrc.
    if (!sink.ok() || !sink.writeQrc(outDir + QStringLiteral("/sources.qrc")))
        return 1;
    return 0;
}
