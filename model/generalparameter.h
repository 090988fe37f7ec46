#pragma once

#include "model/generalrecords.h"
#include "model/panelrecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Holds the open project's general settings, gives them their defaults and keeps the
// per-page parts (page count, home-page names and icons, quick-navigation icons) in step
// with the page list. Pages are addressed by their row in the page list.
class GeneralParameter : public QObject
{
    Q_OBJECT

public:
    explicit GeneralParameter(QObject *parent = nullptr);

    // Defaults for a new project; nothing of the previous project survives.
    void init();
    void reset();
    // The model-dependent defaults for the project's panel.
    void setPanel(const Panel_S &panel);
    void setParameter(General_S para);

    void setPageName(int index, const QString &text);
    void setPageNameList(const QStringList &list);
    void pageAdd();
    void pageDelete(int index);

    int currentPage() const { return m_current_page; }
    Panel_S panel() const { return m_panel; }

public slots:
    void setCurrentPageNum(int num);
    void setGeneralCataloguePageIcon(const QString &icon);

private:
    // The quick-navigation page always has an icon for each of the ten pages it can show;
    // a project saved with fewer is grown with the model's default icon.
    void growCatalogueIcons(int count);
    // The writer reads one home-page icon per page name.
    void growHomePageIcons();

    int m_current_page = 0;
    Panel_S m_panel;

public:
    General_S m_general_s;
};
