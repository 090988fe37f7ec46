#pragma once

#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QToolBar;
class QWidget;
class ScreenWid;

// The layout box of the main tool bar, the divide-line tool bar, and the three controls of
// the divide overlays: the auxiliary-line switch, the divide style and the option number
// of that style. The overlay controls are never placed on screen: the page shown sets them,
// and a save reads them. Every change acts on the page scene shown last.
class LayoutDivideControls : public QObject
{
    Q_OBJECT

public:
    // The window is the parent of the layout box and of the divide-line tool bar; the main
    // window places both.
    explicit LayoutDivideControls(QWidget *window);
    ~LayoutDivideControls() override;

    // The catalogue's option numbers of one divide style for one layout pattern.
    static QStringList optionList(int style, int layout);

    QComboBox *layoutBox() const { return m_layout_box; }
    QToolBar *dividerBar() const { return m_divider_bar; }
    QCheckBox *auxLineBox() const { return m_aux_line_box; }
    QComboBox *styleBox() const { return m_style_box; }
    QComboBox *optionBox() const { return m_option_box; }

    // A layout index reaches the layout grid first, then the view (which may refuse the
    // pattern and set the box back), then the options here; a page the view shows sets the
    // boxes to its own layout and options.
    void connectView(ScreenWid *view);

    // Refills the layout box with the patterns of the current panel model.
    void setLayoutNames(const QStringList &names);
    // A new project: KNX pages may show auxiliary lines, off at first; RS485 pages none.
    void startProject(bool knx);
    // An opened project: its auxiliary lines (never on an RS485 panel) and its style.
    void openProject(bool knx, bool auxLines, int style);
    // Without a project the divide-line bar is hidden and no page has been seen.
    void setNoProjectState();

    // What a save writes: the divide style and the auxiliary-line switch.
    int divideMode() const;
    bool auxLinesOn() const;

signals:
    // The user chose a new layout for the page shown, which reset its divide options.
    void eLayoutChosen();

public slots:
    void updateCurrentDivideParaFromProject(int sty, int opt);
    void sCurrentDivideOptionChanged(int index);
    void sPanelLayoutChanged(int index);
    void sPanelDivideModeChanged(int index);

private slots:
    void sLayoutChosen(int index);

private:
    void fillDivideOptions();

    QComboBox *m_layout_box = nullptr;
    QToolBar *m_divider_bar = nullptr;
    QCheckBox *m_aux_line_box = nullptr;
    QComboBox *m_style_box = nullptr;
    QComboBox *m_option_box = nullptr;
    // The page whose layout was last seen, to tell a user's new layout from a page being
    // shown again.
    const void *m_layoutSeenScene = nullptr;
    int m_layoutSeen = -1;
};
