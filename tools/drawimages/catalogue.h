#pragma once

// What the image generator needs of "setting.db": per panel size the geometry and the image
// folders, per control kind its folder, size and count. The tables are read through the
// tool's own description of them (model/cataloguetables.h).

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Art {

struct SubItem
{
    QString name;
    QSize size;
    QList<QPointF> positions;
};

struct Kind
{
    QString key;      // first part of the kind's name
    QString dir;      // ":/images/..."
    QString paletteIcon;
    QSize size;
    int count = 0;
    QList<SubItem> items;
};

struct Layout
{
    QString name;
    int rows = 0;
    int columns = 0;
    QStringList options[5]; // option numbers per divide style
};

struct CatalogueMode
{
    int mode = 0;
    QSize iconSize;
};

struct Screen
{
    QSize size;
    QString inch;
    bool hasRs485 = false;
    // generalSetting
    QSize controlSize;
    int headerHeight = 0;
    int captionHeight = 0;
    QPointF pageBottomPos;
    QPointF statusImagePos;
    QString pageBottomDir;
    QString headerSetDir;
    // knx_project
    QSize onekeySize;
    QString onekeyDir;
    int onekeyCount = 0;
    QString mainBgDir;
    int mainBgCount = 0;
    QString onekeyBgDir;
    int onekeyBgCount = 0;
    // rs485_project
    QSize catalogueItemSize;
    QString catalogueIconDir;
    QString rs485MainBgDir;
    int rs485MainBgCount = 0;
    QString rs485OnekeyBgDir;
    int rs485OnekeyBgCount = 0;

    QList<Layout> layouts;
    QList<CatalogueMode> catalogueModes;
    QList<Kind> kinds; // every folder of the size once, KNX kinds first

    QString prefix() const; // ":/images/<inch>_inch<suffix>"
    // The page area between header and page-index dots, where layout cells lie.
    int gridTop() const { return headerHeight + 2; }
    int gridBottom() const { return int(pageBottomPos.y() - 4.0); }
};

QPointF parsePoint(const QString &text);
QSize parseSize(const QString &text);

// Reads every panel size the models of the catalogue use; false with a message on error.
bool readCatalogue(const QString &path, QList<Screen> *screens, QString *error);

} // namespace Art
