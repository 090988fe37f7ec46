#pragma once

// The frame both general-settings windows share: the page entries on the left, the pages on
// the right, Ok and Cancel below, the record being edited. Ok runs the field check of every
// page (fields/fieldcheck.h). The main window builds the variant of the panel's bus family, hands it a copy of the
// project's General_S with importParameter and takes the edited record from eSaveParameter;
// nothing else leaves the window.
//
// A page is filled from the record the first time it is shown, so the window opens with only
// its first page filled. A page never shown gives back exactly what the record holds; Ok
// still checks every page, filling those not yet filled, so a refused value on a page never
// shown is named, its page chosen and the field focused as on any other.

#include "model/generalrecords.h"
#include "model/panelrecord.h"
#include "model/switchrecords.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

class GeneralConfig : public QWidget
{
    Q_OBJECT

public:
    GeneralConfig(QWidget *parent, const Panel_S &panel);

    virtual void importParameter(General_S setting);

    General_S setting() const { return m_setting; }
    QListWidget *pageList() const { return m_pageList; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void eSaveParameter(General_S setting);

public slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    virtual void sSaveAndQuit();
    virtual void sSetTimePageHidden(bool state);
    virtual void sChangeTimeswitchEnable(int value);
    virtual void catalogueBgChanged(QString image);
    virtual void catalogueIconChanged(CataloguePage_Icon icons);

protected:
    // Escape leaves the window as Cancel does, as in any dialog.
    void keyPressEvent(QKeyEvent *event) override;
    virtual void buildPageList();
    // One page entry as both windows make them: centred, selectable, at least 100 x 80 (the
    // finished window widens all entries to the widest caption).
    QListWidgetItem *addPageEntry(const QString &text, const QString &icon);
    // What both variants do once their pages are on the stack: the entries, the first page
    // current, the fixed-size layout and the Ok and Cancel buttons.
    void finishWindow();

    // Puts a page on the stack, in the order of its entry; fill shows m_setting on it.
    void addPage(QWidget *page, std::function<void()> fill);
    // What importParameter does once m_setting holds the record: every page waits to be
    // filled again, and the page on show is filled now.
    void pagesImported();
    // The page filled if it is not yet, and its values are the window's from now on, as
    // when it is shown: what a caller that works with a page needs.
    void usePage(QWidget *page);
    bool isPageFilled(const QWidget *page) const;
    // Whether the page was shown (or used): Ok takes its values, else the record's.
    bool isPageUsed(const QWidget *page) const;
    // Every page filled, so that Ok's field check sees what each page holds; a page filled
    // for that alone still gives back the record's values.
    void fillEveryPage();

    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    Panel_S m_panel;
    General_S m_setting;
    QListWidget *m_pageList;
    QStackedWidget *m_pageStack;

private:
    struct Page
    {
        QWidget *widget = nullptr;
        std::function<void()> fill;
        bool filled = false;
        bool used = false;
    };
    Page *pageOf(const QWidget *widget);
    void fill(Page &page);

    QList<Page> m_pages;
    bool m_imported = false;
};
